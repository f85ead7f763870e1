#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "foundation/misc/DebugPageDescription.h"

/// Decides one boolean from prioritised requests. The highest priority wins, and a default applies when nobody asks.
/// The state itself lives behind the two callbacks, which must already work when the constructor runs.
class BooleanStateRequests {
public:
    using DSetState = std::function<void(bool value)>;
    using DGetState = std::function<bool()>;

    /// The fields that tell one request from another.
    enum class ERequestField { NULL_ = 0, SOURCE = 1, PRIORITY = 2, STATE = 4, DEFAULT_ID_FIELDS = SOURCE };

    friend constexpr ERequestField operator|(ERequestField a, ERequestField b) {
        return static_cast<ERequestField>(static_cast<int>(a) | static_cast<int>(b));
    }

    /// A source for callers that have no natural one.
    class Context {
    public:
        explicit Context(std::string name = "Anon") : _name(std::move(name)) {}
        const std::string& ToString() const { return _name; }

    private:
        std::string _name;
    };

    /// Who asks: any object, by its address. The request of an engine object lapses with its destruction.
    class Source {
    public:
        Source(std::nullptr_t = nullptr) {}
        Source(const Context* context) : _owner(context), _name(context ? context->ToString() : "") {}
        template <class T>
        Source(const T* object) : _owner(object) {}
        template <class T>
        Source(const Ref<T>& object) : Source(object.Get()) {}

        const void* Address() const { return _owner.key; }
        bool IsGone() const { return _owner.IsGone(); }
        std::string ToString() const;
        bool operator==(const Source& other) const {
            return _owner.key == other._owner.key && _owner.handle == other._owner.handle;
        }

    private:
        EventOwner _owner;
        std::string _name;
    };

    static constexpr int DEFAULT_PRIORITY = 0;

    BooleanStateRequests(DSetState setState, DGetState getState, bool defaultState = false,
                         ERequestField requestIdFields = ERequestField::DEFAULT_ID_FIELDS);
    BooleanStateRequests(const BooleanStateRequests&) = delete;
    BooleanStateRequests& operator=(const BooleanStateRequests&) = delete;
    virtual ~BooleanStateRequests() = default;

    void SetDefaultState(bool defaultState);

    /// Adds or updates a request, or withdraws it when `wantRequest` is false.
    void RequestState(bool wantRequest, const Source& source, int priority = DEFAULT_PRIORITY, bool wantState = true);
    void Clear();

    /// Oldest first. The callback may withdraw any request; one that is withdrawn before its turn is not visited.
    void ForEachStateRequest(const std::function<void(const Source& source, int priority, bool state)>& callback) const;

    /// The page may outlive this object.
    DebugPageDescription CreateDebugMenu(std::string menuName);

protected:
    /// The state to take when the requests of the highest priority disagree.
    virtual bool ResolveConflict(int priority);

private:
    struct Request {
        Source _source;
        int _priority;
        bool _state;

        bool operator==(const Request&) const = default;
    };
    using Requests = std::vector<std::shared_ptr<Request>>;

    void AddStateRequest(const Request& request);
    void RemoveStateRequest(const Request& request);
    Requests::iterator FindRequest(const Request& wanted);
    bool GetDesiredState();
    void RefreshState();
    std::string InfoText();

    DSetState _setState;
    DGetState _getState;
    bool _defaultState;
    ERequestField _requestIdFields;
    Requests _requests;
    /// Lets debug pages see whether this object is still there.
    std::shared_ptr<BooleanStateRequests*> _self;
};
