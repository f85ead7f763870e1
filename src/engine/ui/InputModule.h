#pragma once

#include "engine/input/Touch.h"
#include "engine/scene/Component.h"

/// Gives the event system the platform's touches. A subclass may give it others.
class TouchReader : public Component {
public:
    virtual int TouchCount();
    /// Throws `IndexError` for an index that the platform has no touch for.
    virtual Touch GetTouch(int index);

protected:
    void OnCreate() override {}
    void OnDestroy() override {}
};

/// Beside an event system, chooses where that reads its touches. Each frame it asks for the count once, and then once
/// for each touch.
class InputModule : public Component {
public:
    /// Null for the platform's own.
    TouchReader* Reader() const { return _reader; }
    void SetReader(TouchReader* reader) { _reader = reader; }

protected:
    void OnCreate() override {}

private:
    Ref<TouchReader> _reader;
};
