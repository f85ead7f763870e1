#include "main/check/ContentCheck.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "main/Boot.h"
#include "main/check/FileChecks.h"
#include "main/check/Inspection.h"
#include "main/check/Rules.h"

namespace {

void HoldToRules(Inspection& inspection) {
    using namespace Rules;
    for (const auto check : {CheckIds, CheckMissions, CheckRoutes, CheckWorld, CheckCharacters, CheckData, CheckEconomy,
                             CheckHomeBase, CheckDialogue, CheckScreens, CheckSound}) {
        try {
            check(inspection);
        } catch (const ContentError& error) {
            inspection.Note(error.what());
        }
    }
}

/// A settings file that cannot be parsed is reported once by each check that reads it.
std::vector<std::string> Distinct(std::vector<std::string> mistakes) {
    std::vector<std::string> distinct;
    for (std::string& mistake : mistakes) {
        if (std::ranges::count(distinct, mistake) == 0) distinct.push_back(std::move(mistake));
    }
    return distinct;
}

}  // namespace

std::vector<std::string> CheckContent(const std::function<void()>& installModules) {
    RegisterAllTypes();
    std::vector<std::string> mistakes = FileChecks::CheckSettings();
    const bool canLoad = mistakes.empty() || !installModules;
    for (std::string& mistake : FileChecks::CheckFiles()) mistakes.push_back(std::move(mistake));
    if (!canLoad) return Distinct(std::move(mistakes));
    if (installModules) installModules();

    Inspection inspection;
    // A file that failed leaves half-read assets behind, which would break rules that its author has kept.
    if (inspection.Mistakes().empty()) HoldToRules(inspection);
    for (std::string& mistake : mistakes) inspection.Note(std::move(mistake));
    return inspection.Mistakes();
}
