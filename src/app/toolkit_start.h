#pragma once

// What the program does around the toolkit's start, before the application object exists: it
// ignores scale settings that the window cannot be drawn at, and it holds the toolkit's
// messages until the window is open, so that a start that cannot open one ends in one line
// and status 1 rather than in the toolkit's several lines and an abort.

#include "app/window_display.h"

namespace tallyvex {

// Reads the environment that says where the window's toolkit finds a screen.
DisplayEnvironment CurrentDisplayEnvironment();

// From now until ReleaseToolkitMessages, the toolkit's messages are held, not written. A fatal
// one ends the program with the one line of StartFailureLine and status 1.
void HoldToolkitMessages();

// Unsets each variable of kScaleVariables whose value sets a scale the window cannot be drawn
// at, and holds a line that says so with the toolkit's messages.
void IgnoreUnusableScales();

// Writes the held messages as they would have been written, and lets later ones through.
void ReleaseToolkitMessages();

} // namespace tallyvex
