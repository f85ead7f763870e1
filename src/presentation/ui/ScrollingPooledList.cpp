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
    _ownerInt = ownerObject ? ownerObject->GetComponent<IOwner>() : _owner.As<IOwner>();
    CreateUIStructure();
    if (!_listElementUIPool) CreateListElementPool();
    if (!_listElementUIPool->_pIsInitialised()) _listElementUIPool->Initialize();
    const auto* element = _listElementUIPrefab ? _listElementUIPrefab->GetComponent<RectTransform>() : nullptr;
    if (element) _listElementSize = element->Size()[_pScrollAxis()];
}

void List::CreateUIStructure() {
    if (!_scrollRectTrans)
        _scrollRectTrans =
            &AddRectangle("ScrollRect", Object(), VECTOR2_CENTRE, VECTOR2_BOTTOM_LEFT, VECTOR2_TOP_RIGHT);
    SceneObject& viewport = _scrollRectTrans->Object();
    if (!_contentTrans) {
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
    if (_maskSoftness > 0) mask.SetSoftness(IsVertical() ? Vector2{0, softness} : Vector2{softness, 0});
}

void List::CreateListElementPool() {
    _listElementUIPool =
        &SceneObject::Create("ElementPool", &Object()).AddComponent<PrefabPool>([this](PrefabPool& pool) {
            if (_listElementUIPrefab) pool._prefabs = {{_listElementUIPrefab, _listElementUIPoolSize}};
            pool._instanceName = "Element";
            pool._instanceContainerOverride = &_contentTrans->Object();
            pool._isEnableDefaultInstanceStateSetting = false;
            pool._OnSetInstanceStateAllocated.Subscribe([](SceneObject* elementUI) { ShowElementUI(elementUI, true); });
            pool._OnSetInstanceStateFree.Subscribe([](SceneObject* elementUI) { ShowElementUI(elementUI, false); });
        });
}

/// An element with a canvas of its own stays active, and is hidden by that.
void List::ShowElementUI(SceneObject* elementUI, bool isShown) {
    Canvas* canvas = elementUI->GetComponent<Canvas>();
    if (canvas) canvas->SetEnabled(isShown);
    if (isShown || !canvas) elementUI->SetActive(isShown);
}

void List::OnFrame() {
    const bool hasCountChanged = RefreshActiveCountTarget();
    if (RefreshActiveFirst() || hasCountChanged) RefreshActiveAllocation();
}

void List::ManualRefresh() {
    if (!_contentTrans || !_scrollRectTrans) return;
    RefreshContentSize();
    RefreshActiveFirst();
    RefreshActiveCountTarget();
    RefreshActiveAllocation();
}

void List::FullReset() {
    DestroyElementUIsOutside(0, -1);
    ManualRefresh();
}

void List::OnElementCountChanged() { ManualRefresh(); }

void List::ForEachActiveElement(const std::function<void(SceneObject*, int)>& action) const {
    for (const ActiveElementUI& element : std::vector(_activeElementUIs)) {
        if (element._go) action(element._go, element._idx);
    }
}

float List::GetElementPosition(int elementIdx) const {
    const float inset = StartPadding() + Stride() * static_cast<float>(elementIdx);
    return IsVertical() ? -inset : inset;
}

int List::StridesIn(float length) const {
    return Stride() > 0 ? Math::TruncateToInt(std::clamp(std::ceil(length / Stride()), 0.0f, kMaxStrides)) : 0;
}

void List::RefreshContentSize() {
    if (!_ownerInt || _listElementSize <= 0) return;
    const float elements = Stride() * static_cast<float>(_ownerInt->_pElementCount()) - _listElementSpacing;
    _contentTrans->SetSize(_pScrollAxis(), StartPadding() + elements + EndPadding());
}

bool List::RefreshActiveFirst() {
    if (!_ownerInt) return false;
    const Vector2 position = _contentTrans->AnchoredPosition();
    const int candidate = StridesIn(IsVertical() ? position.y : -position.x) - _listElementAllocPadding;
    const int first = std::min(std::max(candidate, 0), _ownerInt->_pElementCount() - 1);
    return std::exchange(_activeElementFirst, first) != first;
}

bool List::RefreshActiveCountTarget() {
    const float viewportSize = _scrollRectTrans->Size()[_pScrollAxis()];
    if (_listElementSize <= 0 || viewportSize <= 0) return false;
    const int target = std::max(StridesIn(viewportSize) + 1 + 2 * _listElementAllocPadding, 0);
    return std::exchange(_activeElementCountTarget, target) != target;
}

void List::RefreshActiveAllocation() {
    if (!_ownerInt) return;
    const int first = std::max(_activeElementFirst, 0);
    const int last = first + std::min(_activeElementCountTarget, _ownerInt->_pElementCount() - first) - 1;
    DestroyElementUIsOutside(first, last);
    for (int index = first; index <= last; ++index) {
        if (std::ranges::count(_activeElementUIs, index, &ActiveElementUI::_idx) == 0) CreateActiveElementUI(index);
    }
}

/// Each leaves the list before the owner hears of it, as the owner may refresh the list in turn.
void List::DestroyElementUIsOutside(int first, int last) {
    const auto isOutside = [&](const ActiveElementUI& element) { return element._idx < first || element._idx > last; };
    while (true) {
        const auto found = std::ranges::find_if(_activeElementUIs, isOutside);
        if (found == _activeElementUIs.end()) return;
        const ActiveElementUI element = *found;
        _activeElementUIs.erase(found);
        if (_ownerInt && element._go) _ownerInt->UninitialiseElementUI(element._go, element._idx);
        if (element._go) _listElementUIPool->ReturnToPool(element._go);
    }
}

void List::CreateActiveElementUI(int elementIdx) {
    SceneObject* elementUI = _listElementUIPool->AllocateFromPool();
    if (!elementUI) return;
    SetActiveElementUITransform(elementUI->GetOrAddComponent<RectTransform>(), elementIdx);
    _activeElementUIs.push_back({elementUI, elementIdx});
    if (_ownerInt) _ownerInt->InitialiseElementUI(elementUI, elementIdx);
}

void List::SetActiveElementUITransform(RectTransform& element, int elementIdx) const {
    if (_setElementAnchoring && IsVertical()) {
        element.SetAnchors(VECTOR2_TOP_LEFT, VECTOR2_TOP_RIGHT);
        element.SetOffsets({_listPadding.left, 0}, {_listPadding.right, 0});
    } else if (_setElementAnchoring) {
        element.SetAnchors(VECTOR2_BOTTOM_LEFT, VECTOR2_TOP_LEFT);
        element.SetOffsets({0, _listPadding.bottom}, {0, _listPadding.top});
    }
    const float position = GetElementPosition(elementIdx);
    IsVertical() ? element.SetFromEdge(RectTransform::Edge::Top, -position, _listElementSize)
                 : element.SetFromEdge(RectTransform::Edge::Left, position, _listElementSize);
}

}  // namespace KorviEngine
