/*
 * Strategy objects that tell a player of sounds whether to create a new element or reuse one, and
 * what to do to the one it reuses. The base class serves both as the interface and as the default
 * strategy. Each class registers one shared instance in a static table, and callers fetch it by
 * name. The instances hold no fields, so one can serve any number of sounds.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

class AudioSource;

/// Decides what a play does when its group is already playing. This one always plays anew.
class SoundSpawnBehaviourBase {
public:
    enum class CREATION_BEHAVIOUR { CREATE_NEW, MODIFY_THEN_CREATE_IF_NONE_EXIST, ALWAYS_MODIFY };

    static constexpr std::string_view kName = "SoundSpawnBehaviourBase";

    static void Register();
    /// Throws `IndexError` for a name that is not registered.
    static const std::shared_ptr<SoundSpawnBehaviourBase>& Named(std::string_view name);

    virtual ~SoundSpawnBehaviourBase() = default;

    // Virtual, because `Add` takes the table key from the object it is given. A subclass that does
    // not override it would replace the base's entry.
    virtual std::string_view _pBehaviourName() const { return kName; }
    virtual CREATION_BEHAVIOUR _pCreationBehaviour() const { return CREATION_BEHAVIOUR::CREATE_NEW; }
    /// Whether a reused element starts again.
    virtual bool _pRetrigger() const { return true; }
    virtual void OnSoundPlay(AudioSource&) {}
    /// For a reused element that does not start again.
    virtual void OnSoundContinue(AudioSource&) {}

    // The transparent comparator lets `Named` search with a `string_view` without building a
    // string.
    static inline std::map<std::string, std::shared_ptr<SoundSpawnBehaviourBase>, std::less<>> _allBehaviours;

protected:
    static void Add(std::shared_ptr<SoundSpawnBehaviourBase> behaviour);
};

class SoundSpawnBehaviourRetrigger : public SoundSpawnBehaviourBase {
public:
    // Static, so it hides the base's version instead of overriding it. Each subclass needs its own
    // to register its own type.
    static void Register();

    std::string_view _pBehaviourName() const override { return "SoundSpawnBehaviourRetrigger"; }
    CREATION_BEHAVIOUR _pCreationBehaviour() const override {
        return CREATION_BEHAVIOUR::MODIFY_THEN_CREATE_IF_NONE_EXIST;
    }
};

class SoundSpawnBehaviourIncreaseExistingVolume : public SoundSpawnBehaviourBase {
public:
    static void Register();

    std::string_view _pBehaviourName() const override { return "SoundSpawnBehaviourIncreaseExistingVolume"; }
    CREATION_BEHAVIOUR _pCreationBehaviour() const override {
        return CREATION_BEHAVIOUR::MODIFY_THEN_CREATE_IF_NONE_EXIST;
    }
    // Has to be false for `OnSoundContinue` to apply, as that hook is for elements that do not
    // start again.
    bool _pRetrigger() const override { return false; }
    void OnSoundContinue(AudioSource& source) override;
};

class SoundSpawnBehaviourIncreasePitch : public SoundSpawnBehaviourBase {
public:
    static void Register();

    std::string_view _pBehaviourName() const override { return "SoundSpawnBehaviourIncreasePitch"; }
    CREATION_BEHAVIOUR _pCreationBehaviour() const override {
        return CREATION_BEHAVIOUR::MODIFY_THEN_CREATE_IF_NONE_EXIST;
    }
    bool _pRetrigger() const override { return false; }
    void OnSoundContinue(AudioSource& source) override;
};

namespace SoundSpawnBehaviourRegistrar {

/// Registers the four behaviours above.
void Register();

}  // namespace SoundSpawnBehaviourRegistrar
