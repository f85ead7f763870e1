#include "foundation/misc/BooleanStateRequests.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"

namespace {

constexpr std::string_view LOG_TAG = "[BooleanStateRequests] ";

}  // namespace

std::string BooleanStateRequests::Source::ToString() const {
    if (const EngineObject* object = EngineObject::Resolve(_owner.handle)) return object->DebugName();
    return _name.empty() ? fmt::format("{}", _owner.key) : _name;
}

BooleanStateRequests::BooleanStateRequests(DSetState setState, DGetState getState, bool defaultState,
                                           ERequestField requestIdFields)
    : _setState(std::move(setState)),
      _getState(std::move(getState)),
      _defaultState(defaultState),
      _requestIdFields(requestIdFields) {
    RefreshState();
}

void BooleanStateRequests::SetDefaultState(bool defaultState) {
    _defaultState = defaultState;
    RefreshState();
}

void BooleanStateRequests::RequestState(bool wantRequest, const Source& source, int priority, bool wantState) {
    if (wantRequest) {
        AddStateRequest({source, priority, wantState});
    } else {
        RemoveStateRequest({source, priority, wantState});
    }
}

void BooleanStateRequests::Clear() {
    _requests.clear();
    RefreshState();
}

void BooleanStateRequests::ForEachStateRequest(const std::function<void(const Source&, int, bool)>& callback) const {
    if (!callback) return;
    const std::vector<std::weak_ptr<const Request>> snapshot(_requests.begin(), _requests.end());
    for (const auto& entry : snapshot) {
        const auto request = entry.lock();
        if (request && !request->_source.IsGone()) callback(request->_source, request->_priority, request->_state);
    }
}

DebugPageDescription BooleanStateRequests::CreateDebugMenu(std::string menuName) {
    if (!_self) _self = std::make_shared<BooleanStateRequests*>(this);
    const std::weak_ptr self = _self;
    const auto infoText = [self] { return self.expired() ? std::string() : (*self.lock())->InfoText(); };
    const auto reset = [self] {
        if (!self.expired()) (*self.lock())->Clear();
    };
    return {.name = std::move(menuName),
            .infoText = infoText,
            .continuouslyRefreshInfoText = true,
            .addTextRefreshButton = false,
            .buttons = {{"Reset State", reset}}};
}

bool BooleanStateRequests::ResolveConflict(int) { return _defaultState; }

void BooleanStateRequests::AddStateRequest(const Request& request) {
    if (!request._source.Address()) {
        Log::Error("{}Can not add request with null source!", LOG_TAG);
        return;
    }
    const auto match = FindRequest(request);
    if (match == _requests.end()) {
        _requests.push_back(std::make_shared<Request>(request));
    } else if (std::exchange(**match, request) == request) {
        return;
    }
    RefreshState();
}

void BooleanStateRequests::RemoveStateRequest(const Request& request) {
    if (!request._source.Address()) Log::Warning("{}Removing request with null source!", LOG_TAG);
    const auto match = FindRequest(request);
    if (match == _requests.end()) return;
    _requests.erase(match);
    RefreshState();
}

BooleanStateRequests::Requests::iterator BooleanStateRequests::FindRequest(const Request& wanted) {
    const auto ignores = [this](ERequestField field) { return (_requestIdFields | field) != _requestIdFields; };
    return std::ranges::find_if(_requests, [&](const auto& request) {
        return (ignores(ERequestField::SOURCE) || request->_source == wanted._source) &&
               (ignores(ERequestField::PRIORITY) || request->_priority == wanted._priority) &&
               (ignores(ERequestField::STATE) || request->_state == wanted._state);
    });
}

bool BooleanStateRequests::GetDesiredState() {
    int best = std::numeric_limits<int>::min();
    bool candidate = _defaultState;
    bool conflict = false;
    for (const auto& request : _requests) {
        if (request->_source.IsGone() || request->_priority < best) continue;
        if (request->_priority > best) {
            best = request->_priority;
            candidate = request->_state;
            conflict = false;
        }
        conflict |= request->_state != candidate;
    }
    return conflict ? ResolveConflict(best) : candidate;
}

void BooleanStateRequests::RefreshState() {
    std::erase_if(_requests, [](const auto& request) { return request->_source.IsGone(); });
    const bool desired = GetDesiredState();
    if (desired != _getState()) _setState(desired);
}

std::string BooleanStateRequests::InfoText() {
    std::string text = fmt::format("Current State: {}\nDesired State: {}\nRequests:\n", NumberText::Format(_getState()),
                                   NumberText::Format(GetDesiredState()));
    ForEachStateRequest([&text](const Source& source, int priority, bool state) {
        text += fmt::format("{}: {} ({})\n", source.ToString(), NumberText::Format(state), priority);
    });
    return text;
}
