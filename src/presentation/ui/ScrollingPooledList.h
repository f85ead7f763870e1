#pragma once

#include <functional>
#include <vector>

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

class PrefabPool;
class ScrollView;

namespace KorviEngine {

/// A scrolling list of any length that has UI only for the elements in view, lent by a pool and filled in by an owner.
/// Whatever part of the scroll view content leaves out is built at creation.
class ScrollingPooledListBase : public Component {
public:
    class IOwner {
    public:
        virtual ~IOwner() = default;

        virtual int _pElementCount() const = 0;
        virtual void InitialiseElementUI(SceneObject* elementUI, int elementIdx) = 0;
        virtual void UninitialiseElementUI(SceneObject* elementUI, int elementIdx) = 0;
    };

    static void Describe(TypeBuilder<ScrollingPooledListBase>& type);

    ScrollView* _pScrollRect() const { return _scrollRect; }
    float _pListElementSize() const { return _listElementSize; }
    /// Along the axis, within the content; negative in a vertical list.
    float GetElementPosition(int elementIdx) const;

    void ManualRefresh();
    /// Has the owner fill in every element afresh.
    void FullReset();
    void OnElementCountChanged();
    void ForEachActiveElement(const std::function<void(SceneObject* elementUI, int elementIdx)>& action) const;

protected:
    /// 0 is horizontal, 1 vertical.
    virtual int _pScrollAxis() const = 0;

    void OnCreate() override;
    void OnEnable() override { ManualRefresh(); }
    void OnFrame() override;

private:
    struct ActiveElementUI {
        Ref<SceneObject> _go;
        /// -1 marks a free slot.
        int _idx = -1;
    };

    bool IsVertical() const { return _pScrollAxis() == 1; }
    float Stride() const { return _listElementSize + _listElementSpacing; }
    float StartPadding() const { return IsVertical() ? _listPadding.top : _listPadding.left; }
    float EndPadding() const { return IsVertical() ? _listPadding.bottom : _listPadding.right; }
    int StridesIn(float length) const;

    void CreateUIStructure();
    void CreateListElementPool();
    static void ShowElementUI(SceneObject* elementUI, bool isShown);

    void RefreshViewportSize();
    void RefreshContentSize();
    void RefreshActiveFirst();
    void RefreshActiveCountTarget();
    void SetViewportSize(float size);
    void SetListElementSize(float size);
    void SetActiveFirst(int first);
    void SetActiveCountTarget(int target);

    void RefreshActiveAllocation();
    void AllocateActiveRange();
    void DestroyActiveElementUI(std::size_t activeIdx);
    void DestroyAllActiveElementUIs();
    void CreateActiveElementUI(int elementIdx);
    void AddActiveElementUI(ActiveElementUI element);
    void CleanActiveElementUIs();
    void SetActiveElementUITransform(RectTransform& element, int elementIdx) const;

    Ref<EngineObject> _owner;
    Ref<SceneObject> _listElementUIPrefab;
    int _listElementUIPoolSize = 0;
    Insets _listPadding;
    float _listElementSpacing = 0;
    int _listElementAllocPadding = 0;
    int _maskSoftness = 0;
    bool _setElementAnchoring = true;
    Ref<RectTransform> _scrollRectTrans;
    Ref<RectTransform> _contentTrans;
    Ref<ScrollView> _scrollRect;
    Ref<PrefabPool> _listElementUIPool;

    Ref<IOwner> _ownerInt;
    std::vector<ActiveElementUI> _activeElementUIs;
    float _viewportSize = 0;
    float _listElementSize = 0;
    int _activeElementFirst = 0;
    int _activeElementCountTarget = 0;
    /// An owner may refresh the list from inside its own calls; such a refresh runs once the pass under way ends.
    bool _isAllocating = false;
    bool _isAllocationPending = false;
};

class HorizontalScrollingPooledList : public ScrollingPooledListBase {
    int _pScrollAxis() const override { return 0; }
};

class VerticalScrollingPooledList : public ScrollingPooledListBase {
    int _pScrollAxis() const override { return 1; }
};

}  // namespace KorviEngine
