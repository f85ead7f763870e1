#pragma once

#include "engine/math/Vector3.h"
#include "engine/scene/SceneObject.h"

class Label;

/// The XP that floats over a killed zombie. What is gained at one place in one moment shows as one text, which adds up
/// the kills as they come, so that a blast's kills read as one gain and not as a screen full of labels.
class ZombieXpText : public Component {
public:
    static constexpr char DEBUG_LOG_PREFIX[] = "[ZombieXpText] ";

    static void Describe(TypeBuilder<ZombieXpText>& type);

    void Configure(int xpAmount);
    /// False while another text shows its amount with its own.
    bool IsShown() const;

private:
    /// The text that still gathers what is gained at `at`, if any.
    static ZombieXpText* Gathering(Vector3 at, const ZombieXpText& besides);
    SceneObject* Words() const;

    Ref<Label> _xpText;
    /// What it shows, with what it gathered, and when and where it began to show it.
    int _shownAmount = 0;
    float _shownSince = 0;
    Vector3 _shownAt;
};
