#pragma once

#include <QFont>
#include <QStringList>
#include <QStringView>
#include <string_view>

class QApplication;

namespace tallyvex::ui {

// Gives the application one look on every desktop, whatever its theme: the Fusion style with
// its own palette, held to the measures the window was designed with, and Linux fonts in place
// of the Windows fonts of the design.
void UseTallyvexLook(QApplication& application);

// Names on standard error, in one line, the families of the design's fonts that are not
// installed, whose texts the toolkit draws in fallbacks; says nothing when all are. Asks only
// after the window is built, which has the toolkit find the fonts of its texts anyway.
void WarnOfMissingFonts();

// The families of the design's fonts that are not installed, in the order the design names them.
QStringList MissingDesignFamilies();

// Whether the toolkit draws `font` in its first family, not in a fallback.
bool ShownInItsFamily(const QFont& font);

// Whether the captions' fonts are the design's own faces, in which every caption fits as
// designed: their families, and bold faces, not regular ones the toolkit thickens wider.
bool CaptionFacesFound();

// A font of the design, by its Windows family name, in the font that Linux has in its place.
QFont DesignFont(std::string_view family, qreal points, QFont::Weight weight = QFont::Normal);

// Whether `text` holds a control picture, which shows a code of 1-31 or 127 or stands in for a
// byte that fonts draw as nothing, and which the field font draws only after WithControlPictures.
bool ShowsControlPictures(QStringView text);

// `font` followed by the family that has every control picture.
QFont WithControlPictures(QFont font);

} // namespace tallyvex::ui
