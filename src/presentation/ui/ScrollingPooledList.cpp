/*
 * Shows a long scrolling list with UIs for just a range of its elements, taken from a pool and
 * given back as the range moves. Each frame the viewport size and scroll position are turned into
 * a first index and a target count. When either changes, RefreshActiveAllocation frees the UIs
 * outside the range and creates the ones it lacks, and the owner fills and clears them. OnCreate
 * must have built the rectangles and the pool before any of this runs.
 */
#include "presentation/ui/ScrollingPooledList.h"

#include <algorithm>

#include "app/pools/PrefabPool.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollView.h"

namespace KorviEngine {
namespace {

using List = ScrollingPooledListBase;

constexpr Vector2 VECTOR2_CENTRE{0.5f, 0.5f};
constexpr Vector2 VECTOR2_BOTTOM_LEFT{0, 0};
constexpr Vector2 VECTOR2_LEFT{0, 0.5f};
constexpr Vector2 VECTOR2_TOP_LEFT{0, 1};
constexpr Vector2 VECTOR2_TOP{0.5f, 1};
constexpr Vector2 VECTOR2_TOP_RIGHT{1, 1};

/// Keeps the sums of element indices far from overflowing.
constexpr float kMaxStrides = 1 << 24;

// With zero offsets the rectangle exactly fills the area between its anchors.
RectTransform& AddRectangle(const char* name, SceneObject& parent, Vector2 pivot, Vector2 anchorMin,
                            Vector2 anchorMax) {
    auto& rectangle = SceneObject::Create(name, &parent).AddComponent<RectTransform>();
    rectangle.SetPivot(pivot);
    rectangle.SetAnchors(anchorMin, anchorMax);
    rectangle.SetOffsets({}, {});
    return rectangle;
}

}  // namespace

void List::Describe(TypeBuilder<List>& type) {
    type.Field("_owner", &List::_owner)
        .Field("_listElementUIPrefab", &List::_listElementUIPrefab)
        .Field("_listElementUIPoolSize", &List::_listElementUIPoolSize)
        .Field("_listPadding", &List::_listPadding)
        .Field("_listElementSpacing", &List::_listElementSpacing)
        .Field("_listElementAllocPadding", &List::_listElementAllocPadding)
        .Field("_maskSoftness", &List::_maskSoftness)
        .Field("_setElementAnchoring", &List::_setElementAnchoring)
        .Field("_scrollRectTrans", &List::_scrollRectTrans)
        .Field("_contentTrans", &List::_contentTrans)
        .Field("_scrollRect", &List::_scrollRect)
        .Field("_listElementUIPool", &List::_listElementUIPool);
}

void List::OnCreate() {
    const auto* ownerObject = _owner.As<SceneObject>();
    // The owner may be given as a scene object that carries the interface on a component, or as
    // the implementing object itself.
    _ownerInt = ownerObject ? ownerObject->GetComponent<IOwner>() : _owner.As<IOwner>();
    // The order matters: the pool puts its instances under the content rectangle, and setting the
    // element size resizes that rectangle and may already allocate from the pool.
    CreateUIStructure();
    if (!_listElementUIPool) CreateListElementPool();
    if (!_listElementUIPool->_pIsInitialised()) _listElementUIPool->Initialize();
    const auto* element = _listElementUIPrefab ? _listElementUIPrefab->GetComponent<RectTransform>() : nullptr;
    if (element) SetListElementSize(element->Size()[_pScrollAxis()]);
}

// Parts that are already assigned are kept, and only the missing ones are created.
void List::CreateUIStructure() {
    if (!_scrollRectTrans)
        _scrollRectTrans =
            &AddRectangle("ScrollRect", Object(), VECTOR2_CENTRE, VECTOR2_BOTTOM_LEFT, VECTOR2_TOP_RIGHT);
    SceneObject& viewport = _scrollRectTrans->Object();
    if (!_contentTrans) {
        // The content is pinned to the edge where the list starts, top or left, and stretched
        // across the other axis. Its anchored position can therefore be read as the scroll
        // distance.
        _contentTrans = IsVertical()
                            ? &AddRectangle("Content", viewport, VECTOR2_TOP, VECTOR2_TOP_LEFT, VECTOR2_TOP_RIGHT)
                            : &AddRectangle("Content", viewport, VECTOR2_LEFT, VECTOR2_BOTTOM_LEFT, VECTOR2_TOP_LEFT);
        _contentTrans->Object().AddComponent<Image>().SetColor(Color::Clear());
    }
    if (!_scrollRect) {
        _scrollRect = &viewport.AddComponent<ScrollView>();
        _scrollRect->SetAxes(!IsVertical(), IsVertical());
    }
    _scrollRect->SetViewport(_scrollRectTrans);
    _scrollRect->SetContentRect(_contentTrans);

    auto& mask = viewport.GetOrAddComponent<Mask>();
    const auto softness = static_cast<float>(_maskSoftness);
    // Only the edges along the scroll axis are softened.
    if (_maskSoftness > 0) mask.SetSoftness(IsVertical() ? Vector2{0, softness} : Vector2{softness, 0});
}

void List::CreateListElementPool() {
    _listElementUIPool =
        &SceneObject::Create("ElementPool", &Object()).AddComponent<PrefabPool>([this](PrefabPool& pool) {
            if (_listElementUIPrefab) pool._prefabs = {{_listElementUIPrefab, _listElementUIPoolSize}};
            pool._instanceName = "Element";
            // Instances are placed under the content rectangle rather than under the pool's own
            // object, so that they scroll with it.
            pool._instanceContainerOverride = &_contentTrans->Object();
            // The pool's own handling of instance state is off, as the two subscriptions below
            // take its place.
            pool._isEnableDefaultInstanceStateSetting = false;
            pool._OnSetInstanceStateAllocated.Subscribe([](SceneObject* elementUI) { ShowElementUI(elementUI, true); });
            pool._OnSetInstanceStateFree.Subscribe([](SceneObject* elementUI) { ShowElementUI(elementUI, false); });
        });
}

/// An element with a canvas of its own stays active, and is hidden by that.
void List::ShowElementUI(SceneObject* elementUI, bool isShown) {
    Canvas* canvas = elementUI->GetComponent<Canvas>();
    if (canvas) canvas->SetEnabled(isShown);
    // Showing also activates the object, because an enabled canvas on an inactive object would not
    // be seen.
    if (isShown || !canvas) elementUI->SetActive(isShown);
}

// Scroll position and size are polled. The setters return early on an unchanged value, so a frame
// without movement allocates nothing.
void List::OnFrame() {
    RefreshViewportSize();
    RefreshActiveFirst();
}

void List::ManualRefresh() {
    if (!_contentTrans || !_scrollRectTrans) return;
    RefreshViewportSize();
    RefreshContentSize();
    RefreshActiveFirst();
    // The setters above allocate only when a value has changed, so the call after this one covers
    // the case where none has.
    RefreshActiveCountTarget();
    RefreshActiveAllocation();
}

// Gives back every UI first, so that elements which stay in range are initialised again too.
// ManualRefresh alone would leave those as they are.
void List::FullReset() {
    DestroyAllActiveElementUIs();
    ManualRefresh();
}

void List::OnElementCountChanged() {
    RefreshContentSize();
    RefreshActiveFirst();
    // Needed even if the first index is unchanged, since the end of the range may have moved with
    // the count.
    RefreshActiveAllocation();
}

void List::ForEachActiveElement(const std::function<void(SceneObject*, int)>& action) const {
    // Loops over a copy, because the action may cause a refresh that changes the slots.
    for (const ActiveElementUI& element : std::vector(_activeElementUIs)) {
        if (element._go) action(element._go, element._idx);
    }
}

// With a start padding of 10 and a stride of 110, element 3 is at 10 + 330 = 340, or at -340 in a
// vertical list, where y grows upwards.
float List::GetElementPosition(int elementIdx) const {
    const float inset = StartPadding() + Stride() * static_cast<float>(elementIdx);
    return IsVertical() ? -inset : inset;
}

// Rounds up, so 250 at a stride of 100 gives 3. A negative length gives 0, as does a stride that
// is not positive. The clamp comes before the conversion, while the value is still a float.
int List::StridesIn(float length) const {
    return Stride() > 0 ? Math::TruncateToInt(std::clamp(std::ceil(length / Stride()), 0.0f, kMaxStrides)) : 0;
}

void List::RefreshViewportSize() { SetViewportSize(_scrollRectTrans->Size()[_pScrollAxis()]); }

void List::RefreshContentSize() {
    if (!_ownerInt || _listElementSize <= 0) return;
    // The last element has no spacing after it. Three elements with a stride of 110 and a spacing
    // of 10 take 330 - 10 = 320, to which the paddings are added.
    const float elements = Stride() * static_cast<float>(_ownerInt->_pElementCount()) - _listElementSpacing;
    _contentTrans->SetSize(_pScrollAxis(), StartPadding() + elements + EndPadding());
}

void List::RefreshActiveFirst() {
    if (!_ownerInt) return;
    const Vector2 position = _contentTrans->AnchoredPosition();
    // Scrolling on moves the content up in a vertical list, so y grows, and left in a horizontal
    // one, so x falls. The sign makes both a positive distance.
    SetActiveFirst(StridesIn(IsVertical() ? position.y : -position.x) - _listElementAllocPadding);
}

void List::RefreshActiveCountTarget() {
    if (_listElementSize <= 0 || _viewportSize <= 0) return;
    // The extra one is for a viewport that cuts elements at both ends: 450 long at a stride of 100
    // it can touch 6, not 5. With an allocation padding of 1 the target is 5 + 1 + 2 = 8.
    SetActiveCountTarget(StridesIn(_viewportSize) + 1 + 2 * _listElementAllocPadding);
}

void List::SetViewportSize(float size) {
    if (size == _viewportSize) return;
    _viewportSize = size;
    RefreshActiveCountTarget();
}

void List::SetListElementSize(float size) {
    if (size == _listElementSize) return;
    _listElementSize = size;
    // Both the content's length and the number of UIs needed follow from the element size.
    RefreshContentSize();
    RefreshActiveCountTarget();
}

void List::SetActiveFirst(int first) {
    // The upper bound is applied last, so an empty list gives -1. The owner must not be null here,
    // which RefreshActiveFirst has checked.
    first = std::min(std::max(first, 0), _ownerInt->_pElementCount() - 1);
    if (first == _activeElementFirst) return;
    _activeElementFirst = first;
    RefreshActiveAllocation();
}

void List::SetActiveCountTarget(int target) {
    target = std::max(target, 0);
    if (target == _activeElementCountTarget) return;
    _activeElementCountTarget = target;
    RefreshActiveAllocation();
}

/// A refresh asked for from inside an owner's call is run again here, on the values it left, rather than nested.
void List::RefreshActiveAllocation() {
    if (!_ownerInt || !_listElementUIPool) return;
    // Set before the test below, so that a nested call leaves its request for the running loop to
    // find.
    _isAllocationPending = true;
    if (_isAllocating) return;
    _isAllocating = true;
    // The destructor clears the flag even if a call to the owner throws. Left set, it would turn
    // every later refresh away.
    const struct Done {
        bool& isAllocating;
        ~Done() { isAllocating = false; }
    } done{_isAllocating};
    while (std::exchange(_isAllocationPending, false)) AllocateActiveRange();
}

/// Slots freed here keep their places until the end of the pass, so that new UIs fill them in order. Stops early
/// when the owner asked for another pass, which starts afresh.
void List::AllocateActiveRange() {
    const int first = std::max(_activeElementFirst, 0);
    // Cut off at the end of the list: with 20 elements, first 15 and target 8, last is 15 + 5 - 1
    // = 19. An empty list gives first 0 and last -1, so nothing is kept or created.
    const int last = first + std::min(_activeElementCountTarget, _ownerInt->_pElementCount() - first) - 1;
    int lowestKept = -1;
    int highestKept = -1;
    for (std::size_t slot = 0; slot < _activeElementUIs.size() && !_isAllocationPending; ++slot) {
        const int index = _activeElementUIs[slot]._idx;
        if (index == -1) continue;
        if (index < first || index > last) {
            DestroyActiveElementUI(slot);
            continue;
        }
        lowestKept = lowestKept == -1 ? index : std::min(lowestKept, index);
        highestKept = std::max(highestKept, index);
    }
    for (int index = first; index <= last && !_isAllocationPending; ++index) {
        // If slots hold 3, 4, 5, 6 and the range becomes 5 to 8, then 3 and 4 are freed, 5 and 6
        // are kept, and 7 and 8 take the free slots, giving 7, 8, 5, 6. When nothing was kept,
        // both bounds are -1 and the whole range is created.
        if (index < lowestKept || index > highestKept) CreateActiveElementUI(index);
    }
    CleanActiveElementUIs();
}

/// The slot is free before the owner hears of it, so that a refresh of the owner's does not see it twice.
void List::DestroyActiveElementUI(std::size_t activeIdx) {
    const ActiveElementUI element = std::exchange(_activeElementUIs[activeIdx], ActiveElementUI{});
    // The owner lets go of the UI before the pool gets it back and can hand it out again.
    if (_ownerInt && element._go) _ownerInt->UninitialiseElementUI(element._go, element._idx);
    if (element._go) _listElementUIPool->ReturnToPool(element._go);
}

void List::DestroyAllActiveElementUIs() {
    for (std::size_t slot = 0; slot < _activeElementUIs.size(); ++slot) {
        if (_activeElementUIs[slot]._idx != -1) DestroyActiveElementUI(slot);
    }
    // During a pass, erasing slots would shift the ones it is looping over, so the clearing is
    // left to the end of that pass.
    if (!_isAllocating) CleanActiveElementUIs();
}

void List::CreateActiveElementUI(int elementIdx) {
    SceneObject* elementUI = _listElementUIPool->AllocateFromPool();
    // When the pool has nothing to give, the element simply stays without a UI.
    if (!elementUI) return;
    // The UI is placed before the owner initialises it, so the owner finds it at its final
    // position and size. It takes a slot only after that call.
    SetActiveElementUITransform(elementUI->GetOrAddComponent<RectTransform>(), elementIdx);
    _ownerInt->InitialiseElementUI(elementUI, elementIdx);
    AddActiveElementUI({elementUI, elementIdx});
}

void List::AddActiveElementUI(ActiveElementUI element) {
    // Reuses the first free slot, and the list grows only when there is none.
    const auto free = std::ranges::find(_activeElementUIs, -1, &ActiveElementUI::_idx);
    if (free == _activeElementUIs.end()) {
        _activeElementUIs.push_back(element);
    } else {
        *free = element;
    }
}

void List::CleanActiveElementUIs() {
    // Runs backwards, so that erasing a slot does not move those still to be visited.
    for (std::size_t slot = _activeElementUIs.size(); slot-- > 0;) {
        if (_activeElementUIs[slot]._idx == -1) _activeElementUIs.erase(_activeElementUIs.begin() + slot);
    }
}

void List::SetActiveElementUITransform(RectTransform& element, int elementIdx) const {
    // This part settles only the direction across the scroll axis. Without the setting, the
    // anchoring that the element brings along is left alone there.
    if (_setElementAnchoring && IsVertical()) {
        element.SetAnchors(VECTOR2_TOP_LEFT, VECTOR2_TOP_RIGHT);
        element.SetOffsets({_listPadding.left, 0}, {_listPadding.right, 0});
    } else if (_setElementAnchoring) {
        element.SetAnchors(VECTOR2_BOTTOM_LEFT, VECTOR2_TOP_LEFT);
        element.SetOffsets({0, _listPadding.bottom}, {0, _listPadding.top});
    }
    const float position = GetElementPosition(elementIdx);
    // The vertical position is negative, but the inset from the top edge is positive, so -340
    // becomes 340.
    IsVertical() ? element.SetFromEdge(RectTransform::Edge::Top, -position, _listElementSize)
                 : element.SetFromEdge(RectTransform::Edge::Left, position, _listElementSize);
}

}  // namespace KorviEngine
