/*
 * Turns a command line into one PNG of content pictures. main parses the options and selects SDL's
 * offscreen driver, then Run builds the engine, shoots the subjects one after another on a single
 * Stage and lays all the pictures out on a contact sheet. The options must be complete before the
 * engine is set up, because its content roots come from them. A subject that fails costs its own
 * pictures and the exit code, but not the sheet.
 */
#include <cstdlib>

#include <CLI/CLI.hpp>

#include "SceneryContent.h"
#include "Stage.h"
#include "engine/Modules.h"
#include "engine/content/Content.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/BuildPaths.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/Window.h"
#include "engine/render/Graphics.h"
#include "engine/render/Quality.h"

namespace {

// The options are bound by reference and filled only when main parses, so they must outlive the
// app.
void Declare(CLI::App& app, PreviewOptions& options) {
    app.add_option("subjects", options.subjects, "Models, templates, particles, folders of them, a scene, or JSON")
        ->required();
    app.add_option("-o,--output", options.output, "The PNG to write");
    // Lists are split at commas within one argument. Without allow_extra_args(false), `--size
    // 640,360 tree` would take the subject as one more value.
    const auto addList = [&](const char* name, auto& list, const char* help) {
        return app.add_option(name, list, help)->delimiter(',')->allow_extra_args(false);
    };
    addList("--size", options.size, "Of each picture: width,height");
    addList("--yaw", options.yaws, "Headings of the camera: 0 is the game's, 180 sees a model's front");
    addList("--time", options.times, "Seconds to run before each picture, rising");
    addList("--at", options.focus, "The point to look at: x,y,z");
    addList("--keep", options.keptComponents, "More engine components to keep, such as Animator");
    addList("--content", options.extraContent, "Content roots to search first");
    app.add_option("--pitch", options.pitch, "Degrees that the camera looks down");
    app.add_option("--distance", options.distance, "From the camera to the point it looks at");
    app.add_option("--fov", options.fieldOfView, "Vertical field of view");
    app.add_option("--map", options.mapMetres, "Look straight down on so many metres");
    app.add_option("--clip", options.clip, "Pose the subject by this clip at each time");
    app.add_option("--light", options.light, "One of templates/lighting: Day, Dusk, Storm, Night");
    app.add_option("--columns", options.columns, "Of the contact sheet");
    app.add_option("--quality", options.quality, "0 to 2");
    app.add_flag("--transparent", options.isTransparent, "No floor, background or label");
}

EngineSetup SetupFor(const PreviewOptions& options, SceneryContent& scenery) {
    std::vector<std::filesystem::path> roots(options.extraContent.begin(), options.extraContent.end());
    roots.insert(roots.end(), {BuildPaths::Content(), BuildPaths::GeneratedContent()});
    for (const std::filesystem::path& root : roots) scenery.CopyFrom(root);
    // Goes in front only after the loop, so that the scenery's own folder is not copied into
    // itself.
    roots.insert(roots.begin(), scenery.Root());
    return {.clock = std::make_shared<SteppedClock>(DateTime{}),
            .store = std::make_shared<KeyValueStore>(),
            .dataFolder = scenery.Root(),
            .contentRoots = roots};
}

std::vector<std::string> ExpandFolders(const std::vector<std::string>& subjects) {
    std::vector<std::string> expanded;
    for (const std::string& subject : subjects) {
        // Inline JSON is tested first, so it is never looked up as a path.
        const bool isSingle = subject.starts_with('{') || Content::FindFile(subject, ".json");
        const std::vector<std::string> listed = isSingle ? std::vector<std::string>() : Content::List(subject);
        // What is neither a file nor a folder with content is passed on as it stands, so that
        // Shoot sees it instead of it vanishing unnoticed.
        if (listed.empty()) expanded.push_back(subject);
        expanded.insert(expanded.end(), listed.begin(), listed.end());
    }
    return expanded;
}

/// A subject with a mistake is reported, and the others are drawn all the same.
bool Run(const PreviewOptions& options) {
    // The order matters: the engine uses the scenery's folder, and the stage keeps references to
    // both, so they must be destroyed after it.
    SceneryContent scenery(options.keptComponents);
    Engine engine(SetupFor(options, scenery));
    engine.Add<Window>(engine, WindowOptions{.width = 64, .height = 64});
    InstallModules(engine);
    Graphics::SetDrawsEveryFrame(false);
    Quality::SetLevel(options.quality);

    Stage stage(engine, scenery, options);
    std::vector<Picture> pictures;
    bool succeeded = true;
    for (const std::string& subject : ExpandFolders(options.subjects)) {
        // `&=` does not short-circuit, so subjects after a failed one still run. Pictures are
        // moved over only once Shoot has returned, so a subject that throws adds none.
        succeeded &=
            Log::Guard(nullptr, [&] { std::ranges::move(stage.Shoot(subject), std::back_inserter(pictures)); });
    }
    if (!pictures.empty()) MakeContactSheet(pictures, options.columns).SavePng(options.output);
    return succeeded;
}

}  // namespace

int main(int argc, char** argv) {
    PreviewOptions options;
    CLI::App app("Draws Tolven's content into a PNG, without a window.");
    Declare(app, options);
    CLI11_PARSE(app, argc, argv);

    // Must come before Run, since SDL reads it when video starts. The 1 replaces a value already
    // in the environment.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    bool succeeded = false;
    Log::Guard(nullptr, [&] { succeeded = Run(options); });
    return succeeded ? EXIT_SUCCESS : EXIT_FAILURE;
}
