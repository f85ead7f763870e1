#pragma once

/// Lets content name the characters, their weapons and their spawners.
void RegisterCharacterTypes();
