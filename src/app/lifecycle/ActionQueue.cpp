/*
 * Steps callbacks from a single vector that `_nextNode` divides into those already stepped and
 * those still to come. Stepping moves the index, marks the node active and runs it; completion and
 * cancellation both pass through `EndAction`, which corrects the active count, raises the events
 * and applies the remove policy. Callbacks may re-enter the queue at these points, so nodes are
 * held by shared pointer and states are checked again afterwards.
 */
#include "app/lifecycle/ActionQueue.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "foundation/misc/SimpleIntegerIdGenerator.h"

namespace {

int NewActionId() {
    // Shared by all queues, which is what makes an id unique among them.
    static KorviEngine::SimpleIntegerIdGenerator generator;
    return generator._pNew();
}

bool IsGroup(const ActionQueue::GroupId& groupId) {
    const auto* address = std::get_if<const void*>(&groupId);
    // A null address counts as no group, like the empty value; the number 0 and an empty text are
    // groups.
    return address ? *address != nullptr : !std::holds_alternative<std::monostate>(groupId);
}

}  // namespace

void ActionQueue::Reset() {
    _actionGroups.clear();
    _nextNode = 0;
    _numActive = 0;
    // Marking the forgotten nodes keeps an action that is still running from being ended on its
    // return, which would take `_numActive` below 0.
    for (const NodePtr& node : std::exchange(_nodes, {})) node->_state = EActionState::NULL_;
}

int ActionQueue::AddAction(Action action, const std::function<void(int)>& onActionAdded, bool isAsyncAction,
                           std::string name, const GroupId& groupId, EActionStart start) {
    if (!action) return -1;
    const auto node = std::make_shared<Node>(Node{NewActionId(), std::move(action), isAsyncAction, std::move(name)});
    if (IsGroup(groupId)) _actionGroups[groupId].push_back(node->_actionId);
    // `NEXT` and `NOW` both insert at the index: with two of three nodes stepped, the new one
    // lands between the second and the third.
    _nodes.insert(start == EActionStart::LAST ? _nodes.end() : _nodes.begin() + _nextNode, node);
    // Told before the action can run, so that even a `NOW` action can know its own id.
    if (onActionAdded) onActionAdded(node->_actionId);
    if (start == EActionStart::NOW) DoActionNow(node);
    return node->_actionId;
}

void ActionQueue::DoActions(const std::function<bool()>& isNextActionAllowed) {
    while (!_pIsEmpty() && (!isNextActionAllowed || isNextActionAllowed())) DoNextAction();
}

void ActionQueue::DoActions(int maxActions) {
    // With 2 active and a maximum of 5, at most 3 nodes are stepped. Stepping over a cancelled
    // node counts as one.
    for (int count = _numActive; count < maxActions && !_pIsEmpty(); ++count) DoNextAction();
}

void ActionQueue::DoActions(float maxSeconds, const std::function<float()>& getSystemSeconds) {
    // Time is looked at only between actions, so one long action can overrun the limit.
    const float start = getSystemSeconds();
    while (!_pIsEmpty() && getSystemSeconds() - start < maxSeconds) DoNextAction();
}

void ActionQueue::OnActionComplete(int actionId) {
    const NodePtr node = FindNode(actionId);
    if (!node) return Log::Warning("{}Failed to find action {}", _pLogTag(), actionId);
    if (node->_state == EActionState::ACTIVE) return EndAction(node, EActionState::COMPLETE);
    // Completing a cancelled action is quietly accepted, as asynchronous work may finish after its
    // cancellation.
    if (node->_state != EActionState::CANCELLED) LogUnexpectedState(*node);
}

void ActionQueue::CancelAction(int actionId) {
    const NodePtr node = FindNode(actionId);
    if (node && node->_state != EActionState::CANCELLED) EndAction(node, EActionState::CANCELLED);
}

void ActionQueue::CancelActions(const GroupId& groupId) {
    const auto group = _actionGroups.find(groupId);
    if (group == _actionGroups.end()) return;
    // Copied because a cancellation can end the last action and so reset the queue, which clears
    // the groups.
    const std::vector<int> actionIds = group->second;
    for (const int actionId : actionIds) CancelAction(actionId);
}

bool ActionQueue::IsAllActionsEnded(const GroupId& groupId) const {
    if (!IsGroup(groupId)) return _pIsAllActionsEnded();
    const auto group = _actionGroups.find(groupId);
    // An unknown group counts as ended, and so does an id whose node has been removed.
    return group == _actionGroups.end() || std::ranges::all_of(group->second, [this](int actionId) {
               const NodePtr node = FindNode(actionId);
               return !node || node->_state == EActionState::COMPLETE || node->_state == EActionState::CANCELLED;
           });
}

ActionQueue::NodePtr ActionQueue::FindNode(int actionId) const {
    const auto found = std::ranges::find(_nodes, actionId, &Node::_actionId);
    return found == _nodes.end() ? nullptr : *found;
}

void ActionQueue::DoNextAction() {
    if (_pIsEmpty()) return;
    // The index moves on before anything runs, so an action that steps the queue itself gets the
    // next node and not itself again.
    const NodePtr node = _nodes[_nextNode++];
    if (node->_state == EActionState::CANCELLED) return;
    if (node->_state != EActionState::WAITING) return LogUnexpectedState(*node);

    node->_state = EActionState::ACTIVE;
    ++_numActive;
    _onActionStarted.Raise(node->_actionId);
    // A subscriber may have cancelled or completed the action, or reset the queue, and then it
    // must not run.
    if (node->_state != EActionState::ACTIVE) return;

    // Held here, since the node drops its action when it ends, which may be while the action runs.
    const Action action = node->_action;
    action();
    // A synchronous action may have ended itself or reset the queue while running; ending it again
    // would repeat its events.
    if (!node->_isAsync && node->_state == EActionState::ACTIVE) EndAction(node, EActionState::COMPLETE);
}

/// The callback that heard of the addition may have removed the node, stepped it or put others before it.
void ActionQueue::DoActionNow(const NodePtr& node) {
    const auto next = _nodes.begin() + _nextNode;
    const auto found = std::find(next, _nodes.end(), node);
    if (found == _nodes.end()) return;
    // Brings the node to the front and keeps the order of the rest: C, D, X becomes X, C, D.
    std::rotate(next, found, found + 1);
    DoNextAction();
}

void ActionQueue::EndAction(const NodePtr& node, EActionState endState) {
    // Only active nodes are in the count, so cancelling a waiting one leaves it alone.
    if (std::exchange(node->_state, endState) == EActionState::ACTIVE) --_numActive;
    node->_action = nullptr;
    _onActionEnded.Raise(node->_actionId);

    if (_pIsAllActionsEnded()) {
        _onAllActionsEnded.Raise();
        // Asked again because a subscriber may have added actions, which `Reset` would forget.
        if (_removePolicy == EActionRemovePolicy::ON_ALL_ENDED && _pIsAllActionsEnded()) Reset();
    }
    if (_removePolicy == EActionRemovePolicy::ON_ONE_ENDED) RemoveAction(node);
}

void ActionQueue::RemoveAction(const NodePtr& node) {
    const auto found = std::ranges::find(_nodes, node);
    if (found == _nodes.end()) return;
    // Erasing a stepped node shifts the rest down: with the index at 3, removing node 1 makes it
    // 2. Otherwise a waiting node would be skipped.
    if (found - _nodes.begin() < _nextNode) --_nextNode;
    _nodes.erase(found);
}

void ActionQueue::LogUnexpectedState(const Node& node) const {
    // Indexed by the state's value, so the names have to follow the order of `EActionState`.
    static constexpr const char* kNames[] = {"NULL", "WAITING", "ACTIVE", "COMPLETE", "CANCELLED"};
    Log::Error("{}Unexpected action state: {}", _pLogTag(), kNames[static_cast<int>(node._state)]);
}
