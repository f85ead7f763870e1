#pragma once

/// Lets content name the objects of the mission world.
void RegisterWorldTypes();
