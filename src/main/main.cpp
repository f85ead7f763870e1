/*
 * Parses the command line, then runs the content check or the game, and turns an escaping
 * exception into a failure status.
 */
#include <cstdlib>

#include <fmt/core.h>

#include "main/Application.h"

int main(int argc, char** argv) {
    const std::variant<Options, int> parsed = Options::Parse(argc, argv);
    // Parsing alone has settled the exit status, so nothing runs.
    if (const int* status = std::get_if<int>(&parsed)) return *status;
    const auto& options = std::get<Options>(parsed);
    try {
        return options.checksContent ? RunContentCheck(options) : RunGame(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "tolven: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
