#pragma once

#include <string>
#include <string_view>

#include "app/pools/GenericObjectPool.h"
#include "engine/core/OrderedMap.h"
#include "engine/math/Rect.h"

struct GuiStyle;

/// Times a tree of named sections by the wall clock, from one `Reset` to the next.
class DebugProfiler {
public:
    struct Section {
        std::string _fullLabel() const { return _parent ? _parent->_fullLabel() + "/" + _label : _label; }
        /// Appends it, without the children and the sibling that it had.
        void AddChild(Section& newChild);
        void _nextChild(Section& newChild) { AddChild(newChild); }

        std::string _label;
        bool _isSplit = false;
        /// In seconds. The duration and the data are those of the last run.
        double _startTime = 0;
        float _duration = 0;
        OrderedMap<std::string, int> _intData;
        OrderedMap<std::string, float> _floatData;
        float _durationAcc = 0;
        int _numIters = 0;
        Section* _parent = nullptr;
        Section* _firstChild = nullptr;
        Section* _nextSibling = nullptr;
    };

    /// Sections beyond `maxSections` are not timed.
    explicit DebugProfiler(int maxSections);

    /// Forgets the tree and begins "root".
    void Reset();
    /// With a first split label, the section is made of consecutive parts: `SplitSection` goes on to the next.
    void BeginSection(std::string_view label, std::string_view firstSplitLabel = {});
    void SplitSection(std::string_view splitLabel);
    void EndSection(bool isDumpToConsole = false);
    /// Counters of the current section.
    void SetInt(const std::string& data, int value);
    void Increment(const std::string& data);
    /// Ends the root.
    void FinalizeFrame();

    const std::string& Dump();
    void RenderGui(Rect rect, const GuiStyle* style = nullptr);

    /// Whether a section shows the sum of its runs, or only the last.
    bool IsShowAccumulated() const { return _isShowAccumulated; }
    void IsShowAccumulated(bool isShown) { _isShowAccumulated = isShown; }

private:
    bool _BeginSection(std::string_view label, bool isSplit);
    Section* _FindSection(std::string_view label) const;
    Section* _NewSection(std::string_view label, bool isSplit);
    void _EndSection(bool isDumpToConsole);
    void DumpSection(const Section& section, int depth, std::string& text) const;

    bool _isShowAccumulated = true;
    Section* _rootSection = nullptr;
    Section* _currSection = nullptr;
    /// The open sections that the pool had no room for, with those inside them. Their ends close nothing.
    int _refusedDepth = 0;
    KorviEngine::ObjectPool<Section> _sectionPool;
    std::string _outputString;
};
