#pragma once

#include <string>

#include "app/startup/InitialisationObject.h"

/// The start-up job that fetches a hosting page's boot parameters. With no page on this platform, it ends at once.
class WebGLBootParams : public InitialisationObject {
public:
    static constexpr const char* LOG_TAG = "[WebGLBootParams] ";
    static constexpr const char* DEFAULT_JAVASCRIPT_GET_BOOT_PARAMS = "GetBootParams";
    static constexpr const char* DEFAULT_EDITOR_BOOT_PARAMS = "lang=EN";

    static void Describe(TypeBuilder<WebGLBootParams>& type) {
        type.Base<InitialisationObject>().Field("_editorBootParams", &WebGLBootParams::_editorBootParams);
    }

    void startInitialising() override { _currentState = InitialisationState::FINISHED; }

private:
    void OnCreate() override {
        InitialisationObject::OnCreate();
        Object().KeepAcrossLoads();
    }

    std::string _editorBootParams = DEFAULT_EDITOR_BOOT_PARAMS;
};
