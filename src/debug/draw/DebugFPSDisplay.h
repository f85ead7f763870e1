#pragma once

#include <optional>

#include "debug/draw/FrameRateTracker.h"
#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Anchoring.h"

class Label;

/// Shows the frames per second, through the debug GUI or in a label.
class DebugFPSDisplay : public Component {
public:
    enum class EDisplayType { NULL_, IMMEDIATE_GUI, UITEXT, RICH_TEXT_3D, RICH_TEXT_UI };

    static constexpr const char* LOG_TAG = "[DebugFPSDisplay] ";
    static constexpr float FPS_MEASURE_PERIOD_DEFAULT = 0.5f;
    static constexpr int FPS_DECIMAL_PLACES_DEFAULT = 0;

    static void Describe(TypeBuilder<DebugFPSDisplay>& type);

    /// Reads 0 until the first period has been measured.
    std::string _pCurrentFpsString() const;

private:
    void OnCreate() override;
    void OnFirstFrame() override;
    void OnFrame() override;

    Label* TargetLabel() const;
    void Draw();

    float _measurePeriod = FPS_MEASURE_PERIOD_DEFAULT;
    int _decimalPlaces = FPS_DECIMAL_PLACES_DEFAULT;
    EDisplayType _displayType = EDisplayType::IMMEDIATE_GUI;
    Alignment _guiAnchor = Alignment::Top;
    /// Fractions of the screen, to the right and down.
    Vector2 _guiAdjustment;
    int _guiFontSize = 40;
    Color _guiTextColour = Color::White();
    Ref<Label> _uiText;
    Ref<Label> _richText3D;
    Ref<Label> _richTextUI;
    /// Shown only when the readout is a label.
    Ref<SceneObject> _uiRoot;
    std::optional<KorviEngine::FrameRateTracker> _frameRateTracker;
};

void Describe(EnumBuilder<DebugFPSDisplay::EDisplayType>& type);
