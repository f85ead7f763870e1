#pragma once

#include <string>

#include "engine/core/Event.h"

/// What may be asked of a sign-in to an outside account service.
class IReadOnlySignInService {
public:
    virtual ~IReadOnlySignInService() = default;

    virtual std::string _pServiceName() const = 0;
    virtual bool _pIsSignedIn() = 0;
    virtual std::string _pUserId() = 0;
    virtual Event<>& _pOnSignInStateChanged() = 0;
};
