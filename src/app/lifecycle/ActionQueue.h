#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/Event.h"

/// Runs callbacks in order, when its owner steps it. A synchronous action is complete when it returns; an
/// asynchronous one stays active until `OnActionComplete`. Actions and subscribers may add, cancel and reset, but must
/// not destroy the queue.
class ActionQueue final {
public:
    using Action = std::function<void()>;
    /// An address, a number or a text. The empty value is no group.
    using GroupId = std::variant<std::monostate, const void*, int64_t, std::string>;

    /// `NOW` also steps the action at once, whatever else is active.
    enum class EActionStart { LAST, NEXT, NOW };
    /// When ended actions are forgotten; under `UNMANAGED`, only by `Reset`.
    enum class EActionRemovePolicy { ON_ALL_ENDED, ON_ONE_ENDED, UNMANAGED };

    static constexpr const char* LOG_TAG = "[ActionQueue] ";
    static constexpr const char* QUEUE_NAME_DEFAULT = "unnamed queue";
    static constexpr const char* ACTION_NAME_DEFAULT = "unnamed action";

    explicit ActionQueue(std::string name = QUEUE_NAME_DEFAULT) : _name(std::move(name)) {}

    /// Forgets every action, those in flight too, and tells nobody.
    void Reset();
    void SetActionRemovePolicy(EActionRemovePolicy removePolicy) { _removePolicy = removePolicy; }

    /// Gives the action's id, which is unique across all queues, or -1 for an empty action.
    int AddAction(Action action, const std::function<void(int actionId)>& onActionAdded = nullptr,
                  bool isAsyncAction = false, std::string name = ACTION_NAME_DEFAULT, const GroupId& groupId = {},
                  EActionStart start = EActionStart::LAST);

    /// Steps while actions wait and the predicate, if any, allows the next.
    void DoActions(const std::function<bool()>& isNextActionAllowed = nullptr);
    /// The actions that are active already count towards `maxActions`.
    void DoActions(int maxActions);
    void DoActions(float maxSeconds, const std::function<float()>& getSystemSeconds);

    void OnActionComplete(int actionId);
    void CancelAction(int actionId);
    void CancelActions(const GroupId& groupId);

    /// Without a group, asks about the whole queue.
    bool IsAllActionsEnded(const GroupId& groupId) const;
    /// Nothing is left to step.
    bool _pIsEmpty() const { return _nextNode >= _pTotalCount(); }
    bool _pIsAllActionsEnded() const { return _pIsEmpty() && _numActive == 0; }
    int _pTotalCount() const { return static_cast<int>(_nodes.size()); }
    int _pActiveCount() const { return _numActive; }

    Event<int>& _pOnActionStarted() { return _onActionStarted; }
    Event<int>& _pOnActionEnded() { return _onActionEnded; }
    /// Raised when the end of an action leaves nothing to step and nothing active.
    Event<>& _pOnAllActionsEnded() { return _onAllActionsEnded; }

private:
    /// `NULL_` is an action that `Reset` has forgotten.
    enum class EActionState { NULL_, WAITING, ACTIVE, COMPLETE, CANCELLED };

    struct Node {
        int _actionId;
        Action _action;
        bool _isAsync;
        std::string _name;
        EActionState _state = EActionState::WAITING;
    };
    using NodePtr = std::shared_ptr<Node>;

    std::string _pLogTag() const { return "[ActionQueue:" + _name + "] "; }
    NodePtr FindNode(int actionId) const;
    void DoNextAction();
    void DoActionNow(const NodePtr& node);
    void EndAction(const NodePtr& node, EActionState endState);
    void RemoveAction(const NodePtr& node);
    void LogUnexpectedState(const Node& node) const;

    std::string _name;
    EActionRemovePolicy _removePolicy = EActionRemovePolicy::ON_ALL_ENDED;
    std::vector<NodePtr> _nodes;
    std::map<GroupId, std::vector<int>> _actionGroups;
    /// Every node before this one has been stepped.
    int _nextNode = 0;
    int _numActive = 0;
    Event<int> _onActionStarted;
    Event<int> _onActionEnded;
    Event<> _onAllActionsEnded;
};
