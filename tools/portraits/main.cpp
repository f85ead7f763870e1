/*
 * Paints a portrait of each model listed in a content folder and saves it as a PNG in another
 * folder. An engine is set up for the content to be found and read, but no frame is run.
 */
#include <cstdlib>

#include <fmt/format.h>

#include "Portrait.h"
#include "engine/content/Content.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/BuildPaths.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/render/model/ModelReader.h"

namespace {

void PaintAll(const std::string& modelFolder, const std::filesystem::path& pictureFolder) {
    // Not named again below, but the content is read from the roots given here, so it has to
    // outlive the loop.
    const Engine engine({.clock = std::make_shared<SteppedClock>(DateTime{}),
                         .store = std::make_shared<KeyValueStore>(),
                         .dataFolder = pictureFolder,
                         .contentRoots = {BuildPaths::Content()}});
    for (const std::string& model : Content::List(modelFolder)) {
        // Folders are dropped from the name: "people/guard" is saved as "guard.png".
        const std::filesystem::path file = std::filesystem::path(model + ".png").filename();
        PaintPortrait(ReadModel(Content::LoadJson(model))).SavePng(pictureFolder / file);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        fmt::print(stderr, "Usage: portraitpainter MODEL_FOLDER PICTURE_FOLDER\n");
        return EXIT_FAILURE;
    }
    return Log::Guard(nullptr, [&] { PaintAll(argv[1], argv[2]); }) ? EXIT_SUCCESS : EXIT_FAILURE;
}
