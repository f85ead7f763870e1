#pragma once

/// Lets content name the home base, the tutorial and dialogue.
void RegisterMetaTypes();
