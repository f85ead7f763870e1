/*
 * Measures the frame rate and shows it through the output that `_displayType` selects.
 * `OnFirstFrame` makes the tracker and, for the immediate GUI, subscribes `Draw`; `OnFrame` then
 * feeds the tracker and writes to the label that `TargetLabel` picks, if there is one. The period
 * and the subscription are settled on the first frame, while the label is picked anew on each.
 */
#include "debug/draw/DebugFPSDisplay.h"

#include "debug/gui/Gui.h"
#include "engine/core/Display.h"
#include "engine/core/NumberText.h"
#include "engine/ui/Label.h"

namespace {

/// Around the text, in pixels.
constexpr Vector2 kPadding{12, 2};

}  // namespace

// The names stand in the order of the enumerators; `NULL_` has its underscore because `NULL` is a
// macro.
void Describe(EnumBuilder<DebugFPSDisplay::EDisplayType>& type) {
    type.Values({"NULL", "IMMEDIATE_GUI", "UITEXT", "RICH_TEXT_3D", "RICH_TEXT_UI"});
}

void DebugFPSDisplay::Describe(TypeBuilder<DebugFPSDisplay>& type) {
    type.Field("_measurePeriod", &DebugFPSDisplay::_measurePeriod)
        .Field("_decimalPlaces", &DebugFPSDisplay::_decimalPlaces)
        .Field("_displayType", &DebugFPSDisplay::_displayType)
        .Field("_guiAnchor", &DebugFPSDisplay::_guiAnchor)
        .Field("_guiAdjustment", &DebugFPSDisplay::_guiAdjustment)
        .Field("_guiFontSize", &DebugFPSDisplay::_guiFontSize)
        .Field("_guiTextColour", &DebugFPSDisplay::_guiTextColour)
        .Field("_uiText", &DebugFPSDisplay::_uiText)
        .Field("_richText3D", &DebugFPSDisplay::_richText3D)
        .Field("_richTextUI", &DebugFPSDisplay::_richTextUI)
        .Field("_uiRoot", &DebugFPSDisplay::_uiRoot);
}

std::string DebugFPSDisplay::_pCurrentFpsString() const {
    const float fps = _frameRateTracker ? _frameRateTracker->_pCurrentFps() : 0;
    // A negative setting counts as 0; 2 places give the format "F2".
    return NumberText::Format(fps, "F" + std::to_string(std::max(0, _decimalPlaces)));
}

void DebugFPSDisplay::OnCreate() {
    if (_uiRoot) _uiRoot->SetActive(false);
}

void DebugFPSDisplay::OnFirstFrame() {
    _frameRateTracker.emplace(_measurePeriod).Reset();
    // Undoes the hiding in `OnCreate` only when there is a label to show.
    if (_uiRoot && TargetLabel()) _uiRoot->SetActive(true);
    if (_displayType == EDisplayType::IMMEDIATE_GUI) {
        Gui::OnDraw(Gui::Layer::Readouts).Subscribe(this, &DebugFPSDisplay::Draw);
    }
}

void DebugFPSDisplay::OnFrame() {
    _frameRateTracker->Update();
    if (Label* label = TargetLabel()) label->SetText(_pCurrentFpsString());
}

Label* DebugFPSDisplay::TargetLabel() const {
    switch (_displayType) {
        case EDisplayType::UITEXT: return _uiText;
        case EDisplayType::RICH_TEXT_3D: return _richText3D;
        case EDisplayType::RICH_TEXT_UI: return _richTextUI;
        default: return nullptr;
    }
}

void DebugFPSDisplay::Draw() {
    // Nothing here unsubscribes on disabling, so this check does the hiding.
    if (!IsActiveAndEnabled()) return;
    const GuiStyle style{.fontSize = _guiFontSize, .textColor = _guiTextColour, .alignment = Alignment::Center};
    const std::string text = _pCurrentFpsString();
    const Vector2 size = Gui::TextSize(text, style) + kPadding;
    const Vector2 anchor{PointOf(_guiAnchor).x, 1 - PointOf(_guiAnchor).y};
    // The anchor picks the same relative point of the screen and of the box. At (0.5, 0) on 1920
    // by 1080, a box of 100 by 44 starts at (910, 0), centred along the top.
    const Vector2 min = Vector2::Scale(anchor + _guiAdjustment, Display::Size()) - Vector2::Scale(anchor, size);
    Gui::Box(Rect::FromMinMax(min, min + size), text, style);
}
