#pragma once

class Inspection;

/// What the code expects of content, a family to a file. Each notes what it finds in the inspection.
namespace Rules {

/// Whatever saves refer to has an id of its own.
void CheckIds(Inspection& inspection);
/// Missions have steps that can complete, and scenes with what those need.
void CheckMissions(Inspection& inspection);
/// Each objective can be walked to in its step, and not be used up before.
void CheckRoutes(Inspection& inspection);
/// Spawners, doors, barrels, culling and the time of day.
void CheckWorld(Inspection& inspection);
void CheckCharacters(Inspection& inspection);
/// The game's tables are complete.
void CheckData(Inspection& inspection);
/// The missions pay for every upgrade.
void CheckEconomy(Inspection& inspection);
void CheckHomeBase(Inspection& inspection);
/// Dialogue, and the tutorial that waits for it.
void CheckDialogue(Inspection& inspection);
void CheckScreens(Inspection& inspection);
void CheckSound(Inspection& inspection);

}  // namespace Rules
