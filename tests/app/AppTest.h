/*
 * Gives app tests an engine with the app's types and frame, plus a start-up job whose progress can
 * be read from a trace.
 */
#pragma once

#include <string>
#include <vector>

#include "app/AppFrame.h"
#include "app/startup/InitialisationObject.h"
#include "support/EngineTest.h"

using Trace = std::vector<std::string>;

/// A start-up job that takes `_frames` frames, and notes when it starts and ends.
class TracedJob : public InitialisationObject {
public:
    static void Describe(TypeBuilder<TracedJob>& type) {
        type.Base<InitialisationObject>().Field("_frames", &TracedJob::_frames);
    }

    void startInitialising() override {
        trace.push_back("start " + Name());
        _currentState = InitialisationState::INITIALISING;
    }

    InitialisationState updateInitialisation() override {
        // Counts down before testing: with `_frames` at 3, two updates return the current state
        // and the third finishes.
        if (--_frames > 0) return _currentState;
        trace.push_back("end " + Name());
        return InitialisationState::FINISHED;
    }

    // Shared by all jobs, so one list shows their relative order.
    static inline Trace trace;
    int _frames = 1;
};

class AppTest : public EngineTest {
protected:
    void Boot() override {
        RegisterAppTypes();
        Types::Register<TracedJob>();
        StartAppFrame();
    }
};
