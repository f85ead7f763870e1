#pragma once

#include <string>

#include "app/startup/InitialisationObject.h"
#include "foundation/misc/BooleanStateRequests.h"

class ScreenBase;

/// A start-up job that shows a scene's first screen, by name, on the main flow.
class ScreenFlowInit : public InitialisationObject {
public:
    static void Describe(TypeBuilder<ScreenFlowInit>& type);

    /// While any requester holds them back, these jobs finish without showing anything.
    static void DisableAll(const BooleanStateRequests::Source& requester);
    static void ReenableAll(const BooleanStateRequests::Source& requester);

    void startInitialising() override;

private:
    static BooleanStateRequests& DisableRequests();

    static inline bool _isDisableAll = false;

    std::string _screenName;
    Ref<ScreenBase> _screenPrefabEditorOnly;
    bool _doClearHistory = false;
};
