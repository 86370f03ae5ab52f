#pragma once

class QApplication;

namespace tallyvex::ui {

// Gives the application one look on every desktop, whatever its theme: the Fusion style with
// its own palette, held to the measures the window was designed with, and Linux fonts in place
// of the Windows fonts of the design.
void UseTallyvexLook(QApplication& application);

} // namespace tallyvex::ui
