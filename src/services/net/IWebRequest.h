#pragma once

#include <functional>
#include <string>

/// What a request queue can run.
class IWebRequest {
public:
    virtual ~IWebRequest() = default;

    virtual void Send() = 0;
    /// Subscribes an action to the request's end, whichever way it ends.
    virtual void _pOnResult(std::function<void()> action) = 0;
    virtual void UnsubscribeFromResult(const std::function<void()>& action) = 0;
    virtual std::string ToString() const = 0;
};
