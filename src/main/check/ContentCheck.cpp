#include "main/check/ContentCheck.h"

#include "engine/core/Errors.h"
#include "main/Boot.h"
#include "main/check/Inspection.h"
#include "main/check/Rules.h"

std::vector<std::string> CheckContent() {
    RegisterAllTypes();
    Inspection inspection;
    // A file that failed leaves half-read assets behind, which would break rules that its author has kept.
    if (!inspection.Mistakes().empty()) return inspection.Mistakes();

    using namespace Rules;
    for (const auto check : {CheckIds, CheckMissions, CheckRoutes, CheckWorld, CheckCharacters, CheckData, CheckEconomy,
                             CheckHomeBase, CheckDialogue, CheckScreens, CheckSound}) {
        try {
            check(inspection);
        } catch (const ContentError& error) {
            inspection.Note(error.what());
        }
    }
    return inspection.Mistakes();
}
