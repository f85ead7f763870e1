#pragma once

#include "engine/math/Curve.h"
#include "engine/scene/SceneObject.h"

namespace KorviEngine {

/// For each direction: the seconds that the ramp takes, and the curve from its progress to the button's value.
class AnalogButtonParams {
public:
    static void Describe(TypeBuilder<AnalogButtonParams>& type);

    void CopyFrom(const AnalogButtonParams& src) { *this = src; }

    float _pDownTime() const { return _downTime; }
    void _pDownTime(float seconds) { _downTime = seconds; }
    float _pUpTime() const { return _upTime; }
    void _pUpTime(float seconds) { _upTime = seconds; }
    Curve& _pDownCurve() { return _downCurve; }
    const Curve& _pDownCurve() const { return _downCurve; }
    Curve& _pUpCurve() { return _upCurve; }
    const Curve& _pUpCurve() const { return _upCurve; }

private:
    float _downTime = 0;
    Curve _downCurve;
    float _upTime = 0;
    Curve _upCurve;
};

/// The ramp between up, 0, and down, 1.
class AnalogButtonCore {
public:
    float _pValue() const { return (_buttonDown ? _params._pDownCurve() : _params._pUpCurve()).Evaluate(_currTime); }

    void SetParams(const AnalogButtonParams& newParams) { _params.CopyFrom(newParams); }
    void SetFullyUp();
    void Update(bool buttonDown, float dt);

private:
    AnalogButtonParams _params;
    bool _buttonDown = false;
    float _currTime = 0;
};

/// Gives a digital button an analog value. Holding its opposite button cancels it.
class AnalogButton : public Component {
public:
    static void Describe(TypeBuilder<AnalogButton>& type);

    float _pValue() const { return _core._pValue(); }

    void OnPressed() { SetDown(!_isToggle || !_buttonDown); }
    void OnReleased();

private:
    void OnFirstFrame() override { _core.SetParams(_params); }
    void OnFrame() override;
    void SetDown(bool isDown);

    AnalogButtonParams _params;
    Ref<AnalogButton> _oppositeButton;
    bool _isToggle = false;
    AnalogButtonCore _core;
    bool _buttonDown = false;
};

}  // namespace KorviEngine
