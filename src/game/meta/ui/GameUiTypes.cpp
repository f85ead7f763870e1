/*
 * Registers the game's UI classes with the engine's type registry in one call, grouped as screens,
 * layers, overlays and slots. The long list of includes is there because the registration needs
 * the full definition of each class, not just its name. A new UI class therefore needs two entries
 * here, its include and its place in one of the groups.
 */
#include "game/meta/ui/GameUiTypes.h"

#include "engine/core/Types.h"
#include "game/meta/ui/layers/ScreenLayerAmmo.h"
#include "game/meta/ui/layers/ScreenLayerBaseLevel.h"
#include "game/meta/ui/layers/ScreenLayerCash.h"
#include "game/meta/ui/layers/ScreenLayerExplosiveButton.h"
#include "game/meta/ui/layers/ScreenLayerHealthBar.h"
#include "game/meta/ui/layers/ScreenLayerHomeBaseInventory.h"
#include "game/meta/ui/layers/ScreenLayerHomeBaseSurvivors.h"
#include "game/meta/ui/layers/ScreenLayerInteractButton.h"
#include "game/meta/ui/layers/ScreenLayerJoystick.h"
#include "game/meta/ui/layers/ScreenLayerKills.h"
#include "game/meta/ui/layers/ScreenLayerMatchTime.h"
#include "game/meta/ui/layers/ScreenLayerMissionInventory.h"
#include "game/meta/ui/layers/ScreenLayerMissionTasks.h"
#include "game/meta/ui/layers/ScreenLayerMissionTeam.h"
#include "game/meta/ui/layers/ScreenLayerPositionMarkers.h"
#include "game/meta/ui/layers/ScreenLayerSettingsButton.h"
#include "game/meta/ui/layers/ScreenLayerTimeOfDay.h"
#include "game/meta/ui/layers/ScreenLayerXpBar.h"
#include "game/meta/ui/overlays/ScreenOverlayBaseLevelUp.h"
#include "game/meta/ui/overlays/ScreenOverlayBloodSplat.h"
#include "game/meta/ui/overlays/ScreenOverlayFtueIntro.h"
#include "game/meta/ui/overlays/ScreenOverlayLevelUp.h"
#include "game/meta/ui/overlays/ScreenOverlayMissionLoadout.h"
#include "game/meta/ui/overlays/ScreenOverlayTakeDamage.h"
#include "game/meta/ui/overlays/ScreenOverlayUpgradeArea.h"
#include "game/meta/ui/screens/ScreenBaseUpgradeInfo.h"
#include "game/meta/ui/screens/ScreenCharacterSelect.h"
#include "game/meta/ui/screens/ScreenConnection.h"
#include "game/meta/ui/screens/ScreenDead.h"
#include "game/meta/ui/screens/ScreenGameIntro.h"
#include "game/meta/ui/screens/ScreenHomeBase.h"
#include "game/meta/ui/screens/ScreenLoading.h"
#include "game/meta/ui/screens/ScreenMission.h"
#include "game/meta/ui/screens/ScreenMissionComplete.h"
#include "game/meta/ui/screens/ScreenMissionSelect.h"
#include "game/meta/ui/screens/ScreenQuitMissionConfirm.h"
#include "game/meta/ui/screens/ScreenResults.h"
#include "game/meta/ui/screens/ScreenSettings.h"
#include "game/meta/ui/slots/AreaSelectButton.h"
#include "game/meta/ui/slots/Joystick.h"
#include "game/meta/ui/slots/MissionSlot.h"
#include "game/meta/ui/slots/MissionTeamSlot.h"
#include "game/meta/ui/slots/ObjectiveText.h"
#include "game/meta/ui/slots/PositionMarker.h"
#include "game/meta/ui/slots/ResourceSlot.h"
#include "game/meta/ui/slots/SurvivorMissionSlot.h"
#include "game/meta/ui/slots/TaskListSlot.h"
#include "game/meta/ui/slots/UIInventorySlot.h"
#include "game/meta/ui/slots/WorldSpaceUI.h"
#include "game/meta/ui/slots/ZombieXpText.h"

// Has to run before any content that names one of these classes is loaded. It only registers
// types, and neither creates nor shows a screen.
void RegisterGameUiTypes() {
    // The full screens, 13 in all, one for each include from the screens folder.
    Types::Register<ScreenBaseUpgradeInfo, ScreenCharacterSelect, ScreenConnection, ScreenDead, ScreenGameIntro,
                    ScreenHomeBase, ScreenLoading, ScreenMission, ScreenMissionComplete, ScreenMissionSelect,
                    ScreenQuitMissionConfirm, ScreenResults, ScreenSettings>();
    // The 18 layers, which are added on top of a screen. A layer and the slot class that it
    // resembles are separate types, and each needs its own entry: ScreenLayerJoystick stands here,
    // Joystick among the slots.
    Types::Register<ScreenLayerAmmo, ScreenLayerBaseLevel, ScreenLayerCash, ScreenLayerExplosiveButton,
                    ScreenLayerHealthBar, ScreenLayerHomeBaseInventory, ScreenLayerHomeBaseSurvivors,
                    ScreenLayerInteractButton, ScreenLayerJoystick, ScreenLayerKills, ScreenLayerMatchTime,
                    ScreenLayerMissionInventory, ScreenLayerMissionTasks, ScreenLayerMissionTeam,
                    ScreenLayerPositionMarkers, ScreenLayerSettingsButton, ScreenLayerTimeOfDay, ScreenLayerXpBar>();
    // The 7 overlays. ScreenOverlayFtueIntro is the one that InitialFtueSceneManager shows when
    // the tutorial scene is first entered.
    Types::Register<ScreenOverlayBaseLevelUp, ScreenOverlayBloodSplat, ScreenOverlayFtueIntro, ScreenOverlayLevelUp,
                    ScreenOverlayMissionLoadout, ScreenOverlayTakeDamage, ScreenOverlayUpgradeArea>();
    // The 12 parts from the slots folder, whatever their names end in. They are registered like
    // the screens because content refers to them too: ScreenLayerAmmo, for one, has a described
    // field that lists ResourceSlot references.
    Types::Register<AreaSelectButton, Joystick, MissionSlot, MissionTeamSlot, ObjectiveText, PositionMarker,
                    ResourceSlot, SurvivorMissionSlot, TaskListSlot, UIInventorySlot, WorldSpaceUI, ZombieXpText>();
}
