/*
 * Enters the classes of the home base, its cutscenes, dialogue and the tutorial in the engine's
 * type registry. One call does it all, and it has to come before any content that names these
 * classes is loaded.
 */
#include "game/meta/MetaTypes.h"

#include "game/meta/dialogue/DialogueData.h"
#include "game/meta/dialogue/DialogueHandler.h"
#include "game/meta/dialogue/DialogueManager.h"
#include "game/meta/dialogue/DialogueResponse.h"
#include "game/meta/dialogue/DialogueSpeechBubble.h"
#include "game/meta/homebase/CharacterSelectManager.h"
#include "game/meta/homebase/CutsceneMissionComplete.h"
#include "game/meta/homebase/CutsceneMissionFail.h"
#include "game/meta/homebase/CutsceneUpgrade.h"
#include "game/meta/homebase/FrontEndController.h"
#include "game/meta/homebase/HomeBaseAreas.h"
#include "game/meta/homebase/HomeBaseManager.h"
#include "game/meta/tutorial/FtueController.h"
#include "game/meta/tutorial/InitialFtueSceneManager.h"

// A new class that content should name has to be added to one of these lists. The grouping by
// subject is for the reader alone.
void RegisterMetaTypes() {
    Types::Register<CharacterSelectManager, FrontEndController, HomeBaseManager>();
    Types::Register<HomeBaseBarracks, HomeBaseBlackMarket, HomeBaseMedical, HomeBaseMissionStation, HomeBasePower,
                    HomeBaseSupplies, HomeBaseWalls>();
    Types::Register<CutsceneMissionComplete, CutsceneMissionFail, CutsceneUpgrade>();
    Types::Register<DialogueData, DialogueEntry, DialogueHandler, DialogueManager, DialogueResponse,
                    DialogueSpeechBubble>();
    Types::Register<FtueController, InitialFtueSceneManager>();
}
