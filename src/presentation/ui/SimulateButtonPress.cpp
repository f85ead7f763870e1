/*
 * Fakes a player's press, either by raising the click event directly or by feeding one touch at
 * the button's centre through the input overrides. The second way needs a live OverridableInput;
 * without one it logs an error and nothing is pressed.
 */
#include "presentation/ui/SimulateButtonPress.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "foundation/extensions/UiExtensions.h"
#include "presentation/ui/OverridableInput.h"

namespace KorviEngine::SimulateButtonPress {

void SimulateButtonPressSuccess(Button& button) { button._OnClick.Raise(); }

void SimulateButtonPressAttempt(Button& button) {
    OverridableInput* input = OverridableInput::_pInstance();
    if (!input) return Log::Error("[SimulateButtonPress] Cannot simulate button press without OverridableInput");

    const Touch press{.fingerId = 1, .position = Extensions::GetScreenSpaceRect(button.Rectangle(), true).Center()};
    // Both overrides belong together: the count announces a single touch, and the touch override
    // supplies it whatever index is asked for.
    input->_pGetTouchCountOverride = [] { return 1; };
    input->_pGetTouchOverride = [input, press](int) {
        input->_pGetTouchOverride = [input, press](int) {
            input->_pGetTouchCountOverride = nullptr;
            input->_pGetTouchOverride = nullptr;
            return Touch{.fingerId = press.fingerId, .position = press.position, .phase = TouchPhase::Ended};
        };
        return press;
    };
}

}  // namespace KorviEngine::SimulateButtonPress
