#pragma once

/// Lets content name missions and their managers.
void RegisterMissionTypes();
