/*
 * Turns the command line into an Options value, or into an exit status if there is nothing to run.
 * Declare ties each option to its member, and the parse functions for size, seed and frames throw
 * CLI11's validation error on bad text. Parse catches such errors in one place, so no half-filled
 * Options gets out.
 */
#include "main/Options.h"

#include <fmt/core.h>
#include <CLI/CLI.hpp>

#include "engine/core/NumberText.h"
#include "engine/core/Text.h"
#include "engine/platform/BuildPaths.h"

namespace {

constexpr int kUsageStatus = 2;
constexpr int kMinSide = 64;
constexpr int kMaxSide = 16384;

// Gives 0 for text that is no number as well as for a side out of range, so the caller has one
// test: 63 and 16385 both become 0, while 64 and 16384 pass.
int ParseSide(const std::string& text) {
    const int side = NumberText::ParseInt(text).value_or(0);
    return side >= kMinSide && side <= kMaxSide ? side : 0;
}

void ParseSize(const std::string& text, Options& options) {
    const std::vector<std::string> sides = Text::Split(text, 'x');
    options.width = ParseSide(sides.front());
    options.height = ParseSide(sides.back());
    // The count matters because front and back ignore what lies between: 800x600x400 would pass as
    // 800 by 400, and a lone 800 as 800 by 800.
    if (sides.size() == 2 && options.width > 0 && options.height > 0) return;
    throw CLI::ValidationError(
        "--size", fmt::format("expected WxH, such as 1280x720, with sides of {} to {}", kMinSide, kMaxSide));
}

void ParseSeed(const std::string& text, Options& options) {
    options.seed = NumberText::ParseULong(text);
    if (!options.seed) throw CLI::ValidationError("--seed", "expected a whole number of 0 or more");
}

void ParseFrames(const std::string& text, Options& options) {
    options.frames = NumberText::ParseInt(text);
    // An empty optional compares as less than any number, so this also catches text that did not
    // parse.
    if (options.frames < 1) throw CLI::ValidationError("--frames", "expected a whole number of 1 or more");
}

void Declare(CLI::App& app, Options& options) {
    const auto add = [&](const char* name, const char* value, const char* help,
                         void (*parse)(const std::string&, Options&)) {
        // `parse` is captured by value because it is a parameter of `add` and gone by the time the
        // command line is read.
        app.add_option_function<std::string>(
               name, [&options, parse](const auto& text) { parse(text, options); }, help)
            ->option_text(value);
    };
    app.set_version_flag("--version", fmt::format("Tolven {}", BuildPaths::Version()));
    // An empty name is refused because an empty `dataDir` already stands for the user's own
    // folder.
    app.add_option("--data-dir", options.dataDir, "Keep saves here instead of in the user's data folder")
        ->option_text("DIR")
        ->check(CLI::Validator(
            [](const std::string& path) { return path.empty() ? "expected a folder, not an empty name" : ""; }, ""));
    app.add_option("--content-dir", options.contentDir, "Read the content from here")
        ->option_text("DIR")
        ->check(CLI::ExistingDirectory);
    add("--size", "WxH", "The window's size", ParseSize);
    app.add_flag("--fullscreen", options.isFullscreen, "Fill the screen");
    add("--seed", "N", "Seed the random generator", ParseSeed);
    add("--frames", "N", "Run N frames of 1/60 s each, then quit", ParseFrames);
    app.add_option("--screenshot", options.screenshot, "Save the last frame as a PNG")->option_text("FILE");
    app.add_flag("--debug", options.hasDebugTools, "Add the debug menu (hold F12), a log file and error popups");
    app.add_flag("--check-content", options.checksContent, "Load all content, report its mistakes and quit");
}

}  // namespace

std::variant<Options, int> Options::Parse(int argc, const char* const* argv) {
    Options options;
    options.contentDir = BuildPaths::Content();
    CLI::App app("Tolven: rescue the survivors, build the base, outlast the dead.", "tolven");
    Declare(app, options);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // CLI11 reports --help and --version as errors with code 0, and `exit` prints their text.
        if (error.get_exit_code() == 0) return app.exit(error);
        fmt::print(stderr, "tolven: {} (see --help)\n", error.what());
        return kUsageStatus;
    }
    return options;
}
