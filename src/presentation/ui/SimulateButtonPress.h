#pragma once

class Button;

namespace KorviEngine::SimulateButtonPress {

/// Raises the button's click at once, whatever covers it.
void SimulateButtonPressSuccess(Button& button);

/// Taps its centre through the event system over the next two frames, so that whatever would stop a finger stops this.
void SimulateButtonPressAttempt(Button& button);

}  // namespace KorviEngine::SimulateButtonPress
