#pragma once

#include <QFont>
#include <string_view>

class QApplication;

namespace tallyvex::ui {

// Gives the application one look on every desktop, whatever its theme: the Fusion style with
// its own palette, held to the measures the window was designed with, and Linux fonts in place
// of the Windows fonts of the design.
void UseTallyvexLook(QApplication& application);

// A font of the design, by its Windows family name, in the font that Linux has in its place.
QFont DesignFont(std::string_view family, qreal points, QFont::Weight weight = QFont::Normal);

} // namespace tallyvex::ui
