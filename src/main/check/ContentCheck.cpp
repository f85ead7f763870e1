#include "main/check/ContentCheck.h"

#include "engine/content/Content.h"
#include "engine/core/Errors.h"
#include "engine/scene/Scenes.h"
#include "main/Boot.h"

std::vector<std::string> CheckContent() {
    RegisterAllTypes();
    std::vector<std::string> mistakes;
    const auto attempt = [&](const auto& load) {
        try {
            load();
        } catch (const ContentError& error) {
            mistakes.emplace_back(error.what());
        }
    };
    for (const char* folder : {"data", "resources", "templates"}) {
        for (const std::string& path : Content::List(folder)) attempt([&] { Content::TryLoad<EngineObject>(path); });
    }
    for (const std::string& name : Scenes::BuildList()) attempt([&] { Scenes::Build(name); });
    return mistakes;
}
