#pragma once

#include "game/meta/homebase/Cutscene.h"

/// The camera flies past an upgraded area, and rests a moment at the end of its track.
class CutsceneUpgrade : public Cutscene {
public:
    static void Describe(TypeBuilder<CutsceneUpgrade>& type);

    void Begin(std::function<void()> onComplete) override;

private:
    void OnFrame() override;

    float _completeDelay = 1;
    float _timer = 0;
};
