/*
 * Puts the classes of the mission world on the engine's list of types, with one call for each
 * group: interaction, objects, time and weather, cameras, culling and see-through. Each class is a
 * template argument and must be declared by then, hence the long list of headers. A new class
 * needs both its header above and its name in one of the calls before content can name it.
 */
#include "game/missions/world/WorldTypes.h"

#include "engine/core/Types.h"
#include "game/missions/world/AmmoPickup.h"
#include "game/missions/world/CameraFocuser.h"
#include "game/missions/world/CameraManager.h"
#include "game/missions/world/CameraStackManager.h"
#include "game/missions/world/CullingGroupManager.h"
#include "game/missions/world/CullingGroupMember.h"
#include "game/missions/world/Door.h"
#include "game/missions/world/DoorCloser.h"
#include "game/missions/world/ExplosiveBarrel.h"
#include "game/missions/world/HealthPickup.h"
#include "game/missions/world/InteractionProgressDial.h"
#include "game/missions/world/InteractionTrigger.h"
#include "game/missions/world/LookatCamera.h"
#include "game/missions/world/MusicCue.h"
#include "game/missions/world/Pushable.h"
#include "game/missions/world/Rain.h"
#include "game/missions/world/RainVolume.h"
#include "game/missions/world/RendererVisibilityManager.h"
#include "game/missions/world/RequiredItemPrompt.h"
#include "game/missions/world/SeeThrough.h"
#include "game/missions/world/SeeThroughMaterialSwapper.h"
#include "game/missions/world/TimeOfDayCheckpoint.h"
#include "game/missions/world/TimeOfDayData.h"
#include "game/missions/world/TimeOfDayManager.h"

void RegisterWorldTypes() {
    Types::Register<InteractionTrigger, InteractionProgressDial, RequiredItemPrompt>();
    // Pickup has no header of its own in the list above; its declaration comes in with those of
    // other classes.
    Types::Register<Door, DoorCloser, Pickup, AmmoPickup, HealthPickup, Pushable, ExplosiveBarrel, MusicCue>();
    Types::Register<TimeOfDayData, TimeOfDayManager, TimeOfDayCheckpoint, Rain, RainVolume>();
    Types::Register<CameraManager, CameraStackManager, CameraFocuser, LookatCamera>();
    Types::Register<CullingGroupManager, CullingGroupMember, RendererVisibilityManager>();
    Types::Register<SeeThrough, SeeThroughMaterialSwapper>();
}
