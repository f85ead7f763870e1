/*
 * Declares the cutscene for a completed mission, whose points, dialogue, effect and resources are
 * described fields read by the routine that Begin starts.
 */
#pragma once

#include <vector>

#include "game/meta/homebase/Cutscene.h"

class DialogueData;
class ParticleEffect;

/// The player walks in, the haul pops out and the mission giver speaks.
class CutsceneMissionComplete : public Cutscene {
public:
    static void Describe(TypeBuilder<CutsceneMissionComplete>& type);

    void Begin(std::function<void()> onComplete) override;

    SceneObject* _pPlayerStartPoint() const { return _playerStartPoint; }
    SceneObject* _pPlayerEndPoint() const { return _playerEndPoint; }

private:
    Routine Play(Ref<Player> player);
    bool HasWayIn() const;
    void PopOutResources(const SceneObject& player) const;
    Routine HearMissionGiver();
    void StowResources() const;

    // Both ends of the walk must be set and a path must be found between them, or the walk is
    // skipped.
    Ref<SceneObject> _playerStartPoint;
    Ref<SceneObject> _playerEndPoint;
    Ref<SceneObject> _resourceEndPoint;
    Ref<DialogueData> _missionGiverDialogue;
    Ref<ParticleEffect> _completePfx;
    std::vector<Ref<SceneObject>> _resources;
    // Set by the giver's completion event and polled each frame by HearMissionGiver, which clears
    // it before each speech.
    bool _isDialogueComplete = false;
};
