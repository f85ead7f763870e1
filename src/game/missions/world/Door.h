#pragma once

#include "engine/render/PropertyBlock.h"
#include "game/missions/MissionController.h"
#include "game/missions/world/InteractableBase.h"

class Animation;
class Collider;
class Renderer;

/// Opens when its interaction completes, and stays open unless a `DoorCloser` shuts it for good.
class Door : public InteractableBase, public MissionController::IMissionSaveable {
public:
    static constexpr float SHIMMER_AMOUNT = 0.6f;
    static constexpr ShaderProperty SHIMMER_SHADER_PARAM = ShaderProperty::ShimmerAmount;

    static void Describe(TypeBuilder<Door>& type);

    void DoInteraction() override;
    void CompleteInteraction(bool playSfx) override;
    void DisableInteraction() override;
    void EnableInteraction() override;

    void Load() override;
    void Save() override;
    void DeleteSaveData() override;

    /// Neither does anything once the door has been closed.
    void Open();
    void Close();
    void SetShimmerAmount(float amount);

    bool _pHasBeenClosed() const { return _hasBeenClosed; }

    Event<> _OnOpen;

private:
    enum class Swing { Opening, Closing };

    void OnCreate() override;

    void PlayClip(Swing swing);

    /// Its one clip opens the door.
    Ref<Animation> _animation;
    Ref<Collider> _collider;
    std::vector<Ref<Renderer>> _doorRenderers;

    bool _hasBeenClosed = false;
    std::string _saveKey;
};
