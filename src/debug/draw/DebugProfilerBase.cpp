/*
 * Runs a `DebugProfiler` in step with the drawing. `Draw` closes the tree, shows it and resets it,
 * so the sections recorded between two draws make up one picture; the recording calls are passed
 * on only while `IsRecording` holds.
 */
#include "debug/draw/DebugProfilerBase.h"

#include "debug/gui/Gui.h"
#include "engine/core/Display.h"

namespace KorviEngine {

void DebugProfilerBase::Describe(TypeBuilder<DebugProfilerBase>& type) {
    type.Field("_maxSections", &DebugProfilerBase::_maxSections)
        .Field("_outputRectNorm", &DebugProfilerBase::_outputRectNorm);
}

void DebugProfilerBase::OnCreate() { _profiler.emplace(_maxSections); }

void DebugProfilerBase::OnFirstFrame() {
    // Drops anything recorded since `OnCreate` and opens the root.
    _profiler->Reset();
    Gui::OnDraw(Gui::Layer::Readouts).Subscribe(this, &DebugProfilerBase::Draw);
}

void DebugProfilerBase::Draw() {
    if (!IsActiveAndEnabled()) return;
    _profiler->FinalizeFrame();
    // A normalised corner of (0.5, 0) lands at (960, 0) on 1920 by 1080.
    _outputRectScreen = Rect::FromMinMax(Vector2::Scale(_outputRectNorm.Min(), Display::Size()),
                                         Vector2::Scale(_outputRectNorm.Max(), Display::Size()));
    _profiler->RenderGui(_outputRectScreen);
    // Has to follow the drawing, which still reads the sections that this frees.
    _profiler->Reset();
}

void DebugProfilerBase::_pIsShowAccumulated(bool isShown) {
    // Has no effect before `OnCreate`; after that the choice outlasts each `Reset`.
    if (_profiler) _profiler->IsShowAccumulated(isShown);
}

void DebugProfilerBase::BeginSection(std::string_view label, std::string_view firstSplitLabel) {
    if (IsRecording()) _profiler->BeginSection(label, firstSplitLabel);
}

void DebugProfilerBase::SplitSection(std::string_view splitLabel) {
    if (IsRecording()) _profiler->SplitSection(splitLabel);
}

void DebugProfilerBase::EndSection(bool isDumpToConsole) {
    if (IsRecording()) _profiler->EndSection(isDumpToConsole);
}

void DebugProfilerBase::SetInt(const std::string& data, int value) {
    if (IsRecording()) _profiler->SetInt(data, value);
}

void DebugProfilerBase::Increment(const std::string& data) {
    if (IsRecording()) _profiler->Increment(data);
}

}  // namespace KorviEngine
