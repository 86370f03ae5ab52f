#pragma once

// The controls of the windows' designs, made as both windows make them: placed in twips, in the
// design's fonts and colours, and named for the form's procedures and for screen readers.

#include "logic/form/frmMain_controls.h"
#include "logic/value/value_views.h"
#include "ui/look.h"
#include "ui/widget_controls.h"

#include <array>
#include <memory>
#include <QString>
#include <span>
#include <utility>
#include <vector>

class QGroupBox;
class QWidget;

namespace tallyvex::ui {

class ExpressionLineWidget;

struct Twips
{
    int left;
    int top;
    int width;
    int height;
};

void Place(QWidget* widget, const char* name, Twips place);

QString Spaces(int count);

// A view's name as the views are named everywhere; the frames space them over their fields.
template <typename L> QString Heading(View view)
{
    const std::string_view label = LabelOf<L>(view);
    return QString::fromLatin1(label.data(), static_cast<qsizetype>(label.size()));
}

// Sets the frame's caption to the headings, each spaced over the middle of its field, which the
// frame holds, by the widths of the font the frame is drawn in.
void HeadOver(QGroupBox* frame, std::span<const std::pair<QString, const char*>> headings);

// The views' names as headings over their fields.
template <typename L>
void HeadOver(QGroupBox* frame, std::initializer_list<std::pair<View, const char*>> fields)
{
    std::vector<std::pair<QString, const char*>> headings;
    for (const auto& [view, field] : fields)
        headings.emplace_back(Heading<L>(view), field);
    HeadOver(frame, headings);
}

QGroupBox* Frame(
    QWidget* parent, const char* name, const QString& caption, const char* spoken, Twips place);

template <class Button>
Button* ButtonAt(QWidget* parent, const char* name, const char* caption, Twips place)
{
    auto* button = new Button(QString::fromLatin1(caption), parent);
    button->setFont(DesignFont("MS Sans Serif", 8.25, QFont::Bold));
    Place(button, name, place);
    return button;
}

// A button whose caption a screen reader could not say well gets a name to speak instead.
std::unique_ptr<CommandButton> Command(QWidget* parent, const char* name, const char* caption,
    Twips place, const char* spoken = nullptr);

std::unique_ptr<TextBox> Field(QWidget* parent, const char* name, const char* spoken, Twips place);

// The option buttons of the display modes, at the top left of `window`, "Hex" selected.
void AddDisplayModeOptions(QWidget* window, FrmMainControls& controls);

// Bit `Index`'s box and number in the frame of the bits, `left` twips in; Load copies them for
// the bits that have none.
void AddBitBox(QGroupBox* bits, FrmMainControls& controls, int Index, int left);

// The bit text between the shift buttons, `width` twips wide: it only shows the bits, to be read
// and copied; the bit boxes are where bits are set.
void AddBitText(QGroupBox* bits, FrmMainControls& controls, int width);

// The characters' field.
void AddCharacters(QWidget* parent, FrmMainControls& controls, Twips place);

// The value's field with Reverse Endian, element `reverse` of the Swap buttons, below it.
void AddValue(
    QWidget* parent, FrmMainControls& controls, const char* spoken, Twips place, int reverse);

// The float's field with NAN, - INF and + INF below it, their left edges at `buttonLefts`.
void AddFloat(QWidget* parent, FrmMainControls& controls, const char* spoken, Twips place,
    std::array<int, 3> buttonLefts);

// The row of the expression line, which each window adds below its design: the line, and its
// result under it.
inline constexpr int ExpressionRowHeight = 720;

// The expression line at `top` twips in `window` across `width` twips from the frames' left
// edge, and its result under it; returns the line.
ExpressionLineWidget* AddExpressionLine(
    QWidget* window, FrmMainControls& controls, int top, int width);

// Chains the named children of `window` in this order of the Tab key and returns the first.
QWidget* SetTabOrder(QWidget* window, std::span<const char* const> names);

} // namespace tallyvex::ui
