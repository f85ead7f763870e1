/*
 * Builds a tree of timed sections with `_currSection` as the cursor: beginning one goes down to a
 * child, ending one goes back to the parent. `Reset` must come first, as it opens the root under
 * which the others hang, and `FinalizeFrame` closes that root so that a dump can show its time.
 * The sections come from a limited pool, and `_refusedDepth` keeps begins and ends paired once it
 * has run out.
 */
#include "debug/draw/DebugProfiler.h"

#include "debug/gui/Gui.h"
#include "engine/core/Display.h"
#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"

namespace {

constexpr int kIndent = 2;
constexpr float kMillisecondsPerSecond = 1000;
constexpr int kLinesPerScreen = 50;
constexpr Color kBackground{0, 0, 0, 0.5f};

GuiStyle DefaultGuiStyle() { return {.fontSize = Display::Height() / kLinesPerScreen}; }

}  // namespace

// Goes to the end of the list, so a dump shows siblings in the order in which they were first
// begun.
void DebugProfiler::Section::AddChild(Section& newChild) {
    newChild._parent = this;
    newChild._firstChild = newChild._nextSibling = nullptr;
    Section** last = &_firstChild;
    while (*last) last = &(*last)->_nextSibling;
    *last = &newChild;
}

DebugProfiler::DebugProfiler(int maxSections) : _sectionPool(maxSections, [] { return std::make_shared<Section>(); }) {}

void DebugProfiler::Reset() {
    _sectionPool.FreeAll();
    // Cleared before the root begins, or "root" would be looked for among the children of a freed
    // section.
    _rootSection = _currSection = nullptr;
    _refusedDepth = 0;
    BeginSection("root");
}

// Once a section is refused, those inside it are refused as well: after two refused begins, two
// ends only count down, and the third closes a timed section. If just the first split is refused,
// its section stays open without parts.
void DebugProfiler::BeginSection(std::string_view label, std::string_view firstSplitLabel) {
    if (_refusedDepth > 0 || !_BeginSection(label, false)) {
        ++_refusedDepth;
    } else if (!firstSplitLabel.empty()) {
        _BeginSection(firstSplitLabel, true);
    }
}

void DebugProfiler::SplitSection(std::string_view splitLabel) {
    if (_refusedDepth > 0 || !_currSection || !_currSection->_isSplit) return;
    // Goes back to the parent, so that the next part becomes a sibling.
    _EndSection(false);
    _BeginSection(splitLabel, true);
}

void DebugProfiler::EndSection(bool isDumpToConsole) {
    if (_refusedDepth > 0) {
        --_refusedDepth;
        return;
    }
    if (_currSection && _currSection->_isSplit) _EndSection(false);
    _EndSection(isDumpToConsole);
}

void DebugProfiler::SetInt(const std::string& data, int value) {
    if (_currSection) _currSection->_intData[data] = value;
}

void DebugProfiler::Increment(const std::string& data) {
    if (_currSection) ++_currSection->_intData[data];
}

void DebugProfiler::FinalizeFrame() {
    // Some section is still open, so the root is not ended and its time is not updated.
    if (_currSection && _currSection != _rootSection) return Log::Warning("[DebugProfiler] Finalize error");
    _EndSection(false);
}

bool DebugProfiler::_BeginSection(std::string_view label, bool isSplit) {
    // A label repeated under the same parent reuses its section: three runs of 2 ms give one
    // section with 6 ms accumulated. The sums survive, while the values of the last run are
    // cleared.
    Section* section = _FindSection(label);
    if (!section) section = _NewSection(label, isSplit);
    if (!section) return false;
    section->_duration = 0;
    section->_intData.Clear();
    section->_floatData.Clear();
    // Read after the lookup and the clearing, so that they do not count towards the section.
    section->_startTime = Time::RealNow();
    _currSection = section;
    return true;
}

DebugProfiler::Section* DebugProfiler::_FindSection(std::string_view label) const {
    Section* child = _currSection ? _currSection->_firstChild : nullptr;
    while (child && child->_label != label) child = child->_nextSibling;
    return child;
}

DebugProfiler::Section* DebugProfiler::_NewSection(std::string_view label, bool isSplit) {
    Section* section = _sectionPool.Allocate().get();
    if (!section) return nullptr;
    section->_label = label;
    section->_isSplit = isSplit;
    section->_durationAcc = 0;
    section->_numIters = 0;
    // A pooled section can hold links from an earlier tree. They are cleared before `AddChild`,
    // which sets the parent.
    section->_parent = section->_firstChild = section->_nextSibling = nullptr;
    if (_currSection) _currSection->AddChild(*section);
    if (!_rootSection) _rootSection = section;
    return section;
}

void DebugProfiler::_EndSection(bool isDumpToConsole) {
    if (!_currSection) return;
    Section& section = *std::exchange(_currSection, _currSection->_parent);
    section._duration = static_cast<float>(Time::RealNow() - section._startTime);
    section._durationAcc += section._duration;
    ++section._numIters;
    if (!isDumpToConsole) return;
    // A string of its own, since `Dump` hands out a reference to `_outputString`.
    std::string text;
    DumpSection(section, 0, text);
    for (const std::string& line : Text::SplitLines(text)) Log::Write(LogKind::Info, line);
}

const std::string& DebugProfiler::Dump() {
    _outputString.clear();
    if (_rootSection) DumpSection(*_rootSection, 0, _outputString);
    return _outputString;
}

void DebugProfiler::DumpSection(const Section& section, int depth, std::string& text) const {
    const auto line = [&](int level, std::string_view name, std::string_view value) {
        text.append(kIndent * level, ' ').append(name).append(":").append(value).append("\n");
    };
    const float seconds = _isShowAccumulated ? section._durationAcc : section._duration;
    line(depth, section._label, NumberText::Format(seconds * kMillisecondsPerSecond, "F2") + "ms");
    for (const auto& [name, value] : section._intData) line(depth + 1, name, NumberText::Format(value));
    for (const auto& [name, value] : section._floatData) line(depth + 1, name, NumberText::Format(value));
    for (const Section* child = section._firstChild; child; child = child->_nextSibling) {
        DumpSection(*child, depth + 1, text);
    }
}

void DebugProfiler::RenderGui(Rect rect, const GuiStyle* style) {
    // The background colour is GUI state shared with other drawing, so it is put back afterwards.
    const Color before = std::exchange(Gui::Current().backgroundColor, kBackground);
    Gui::Box(rect, Dump(), style ? *style : DefaultGuiStyle());
    Gui::Current().backgroundColor = before;
}
