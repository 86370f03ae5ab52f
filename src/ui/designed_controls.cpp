#include "ui/designed_controls.h"

#include "logic/value/display_mode.h"
#include "ui/command_button_widget.h"
#include "ui/expression_line_widget.h"
#include "ui/option_button_widget.h"
#include "ui/text_box_widget.h"
#include "ui/twips.h"

#include <cmath>
#include <QCheckBox>
#include <QFontMetricsF>
#include <QGroupBox>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionGroupBox>

namespace tallyvex::ui {

namespace {

// The fields' font, which the expression line takes too.
QFont FieldFont()
{
    return DesignFont("System", 9.75, QFont::Bold);
}

// The pixels kept clear between an option button's caption and the next button's circle.
constexpr int CaptionClearance = 2;

// Where an option button's circle starts, in the button.
int IndicatorLeft(const OptionButtonWidget* option)
{
    QStyleOptionButton style;
    style.initFrom(option);
    return option->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &style, option).left();
}

} // namespace

void Place(QWidget* widget, const char* name, Twips place)
{
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(PixelsFromTwips(place.left), PixelsFromTwips(place.top),
        PixelsFromTwips(place.width), PixelsFromTwips(place.height));
}

QString Spaces(int count)
{
    return QString(count, QLatin1Char(' '));
}

void HeadOver(QGroupBox* frame, std::span<const std::pair<QString, const char*>> headings)
{
    QStyleOptionGroupBox option;
    option.initFrom(frame);
    const int start
        = frame->style()
              ->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame)
              .left();
    const QFontMetricsF metrics(frame->font());
    const qreal space = metrics.horizontalAdvance(QLatin1Char(' '));
    QString caption;
    for (const auto& [heading, name] : headings) {
        const auto* field = frame->findChild<QWidget*>(QLatin1StringView(name));
        const qreal before = field->geometry().center().x() - start
            - metrics.horizontalAdvance(caption) - metrics.horizontalAdvance(heading) / 2;
        caption += Spaces(std::max(1, static_cast<int>(std::lround(before / space)))) + heading;
    }
    frame->setTitle(caption);
}

QGroupBox* Frame(
    QWidget* parent, const char* name, const QString& caption, const char* spoken, Twips place)
{
    auto* frame = new QGroupBox(caption, parent);
    // The spaces that place the headings over the fields mean nothing to a screen reader.
    frame->setAccessibleName(QString::fromLatin1(spoken));
    Place(frame, name, place);
    return frame;
}

std::unique_ptr<CommandButton> Command(
    QWidget* parent, const char* name, const char* caption, Twips place, const char* spoken)
{
    auto* button = ButtonAt<CommandButtonWidget>(parent, name, caption, place);
    if (spoken)
        button->setAccessibleName(QString::fromLatin1(spoken));
    return std::make_unique<CommandButton>(button);
}

std::unique_ptr<TextBox> Field(QWidget* parent, const char* name, const char* spoken, Twips place)
{
    auto* field = new TextBoxWidget(parent);
    field->setFont(FieldFont());
    field->setAlignment(Qt::AlignCenter);
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, QColorOf(FieldColour));
    field->setPalette(palette);
    field->setAccessibleName(QString::fromLatin1(spoken));
    Place(field, name, place);
    return std::make_unique<TextBox>(field);
}

void AddDisplayModeOptions(QWidget* window, FrmMainControls& controls)
{
    // The option buttons, one for each display mode, in the modes' order: their places, and the
    // letters of their shortcuts, Alt and the caption's first letter, or its second word's where
    // two captions begin alike. No text field takes these keys for itself in the toolkit's X11,
    // GNOME or KDE key schemes; the captions stay without a mnemonic's underline.
    const struct
    {
        Twips place;
        Qt::Key key;
    } options[] = {
        { { 525, 90, 1260, 345 }, Qt::Key_H },
        { { 1620, 75, 1770, 375 }, Qt::Key_U },
        { { 3120, 75, 1425, 375 }, Qt::Key_S },
    };
    static_assert(std::size(options) == AllDisplayModes.size());
    std::array<OptionButtonWidget*, AllDisplayModes.size()> made {};
    for (const DisplayMode mode : AllDisplayModes) {
        const auto i = static_cast<int>(IndexOf(mode));
        const auto name = QStringLiteral("optDec(%1)").arg(i).toLatin1();
        const std::string caption(TraitsOf(mode).caption);
        auto* option = ButtonAt<OptionButtonWidget>(
            window, name.constData(), caption.c_str(), options[IndexOf(mode)].place);
        option->setShortcut(QKeySequence(Qt::ALT | options[IndexOf(mode)].key));
        option->setChecked(mode == DisplayMode::Hex);
        made[IndexOf(mode)] = option;
        // The group is one stop in the tab order, at its selected button; the arrow keys move
        // within it. Qt keeps this up once the group has had the focus, and Shift+Tab must find
        // the selected button before that too.
        if (i != 0)
            option->setFocusPolicy(Qt::FocusPolicy(option->focusPolicy() & ~Qt::TabFocus));
        controls.optDec.Add(i, std::make_unique<OptionButton>(option));
    }
    // The design lays each button over the end of the one before it: that one's caption ends a
    // little way before this one's circle.
    for (std::size_t i = 0; i < made.size(); ++i) {
        const OptionButtonWidget* next = i + 1 < made.size() ? made[i + 1] : nullptr;
        made[i]->EndCaptionBefore(next ? next->x() + IndicatorLeft(next) - CaptionClearance
                                       : made[i]->geometry().right() + 1);
    }
}

void AddBitBox(QGroupBox* bits, FrmMainControls& controls, int Index, int left)
{
    const auto number = QString::number(Index);
    auto* bitNumber = new QLabel(number, bits);
    bitNumber->setAlignment(Qt::AlignCenter);
    bitNumber->setFont(DesignFont("Small Fonts", 6.75));
    Place(bitNumber, QStringLiteral("lblBit(%1)").arg(number).toLatin1().constData(),
        { left, 195, 180, 180 });
    controls.lblBit.Add(Index, std::make_unique<Label>(bitNumber));
    auto* bit = new QCheckBox(bits);
    bit->setAutoFillBackground(true);
    QPalette bitPalette = bit->palette();
    bitPalette.setColor(QPalette::Window, QColorOf(FieldColour));
    bitPalette.setColor(QPalette::Base, QColorOf(FieldColour)); // inside the box, too
    bit->setPalette(bitPalette);
    bit->setAccessibleName(QStringLiteral("Bit ") + number);
    Place(bit, QStringLiteral("chkBit(%1)").arg(number).toLatin1().constData(),
        { left, 420, 195, 195 });
    controls.chkBit.Add(Index, std::make_unique<CheckBox>(bit));
}

void AddBitText(QGroupBox* bits, FrmMainControls& controls, int width)
{
    controls.cmdLshift = Command(bits, "cmdLshift", "<<", { -45, 735, 390, 285 }, "Shift left");
    auto bitText = Field(bits, "txtBits", "Bit text", { 300, 735, width, 300 });
    bitText->widget()->TakeNoEdits();
    controls.txtBits = std::move(bitText);
    controls.cmdRshift
        = Command(bits, "cmdRshift", ">>", { 300 + width - 45, 750, 390, 285 }, "Shift right");
}

void AddCharacters(QWidget* parent, FrmMainControls& controls, Twips place)
{
    auto ascii = Field(parent, "txtAscii", "Characters", place);
    ascii->widget()->MayShowControlPictures();
    controls.txtAscii = std::move(ascii);
}

void AddValue(
    QWidget* parent, FrmMainControls& controls, const char* spoken, Twips place, int reverse)
{
    controls.txtLong = Field(parent, "txtLong", spoken, place);
    const auto name = QStringLiteral("cmdSwap(%1)").arg(reverse).toLatin1();
    controls.cmdSwap.Add(reverse,
        Command(parent, name.constData(), "Reverse Endian",
            { place.left + 15, place.top + 340, place.width - 30, 210 }));
}

void AddFloat(QWidget* parent, FrmMainControls& controls, const char* spoken, Twips place,
    std::array<int, 3> buttonLefts)
{
    auto single = Field(parent, "txtFloat", spoken, place);
    // The float is written with a point, whatever the keyboard's keypad has.
    single->widget()->TypeOnKeypadDecimal(u'.');
    controls.txtFloat = std::move(single);
    struct Button
    {
        const char* caption;
        const char* spoken;
    };
    static constexpr Button Buttons[] = {
        { "NAN", "Not a number" },
        { "- INF", "Minus infinity" },
        { "+ INF", "Plus infinity" },
    };
    for (int i = 0; i < 3; ++i) {
        const auto name = QStringLiteral("cmdFloats(%1)").arg(i).toLatin1();
        const auto at = static_cast<std::size_t>(i);
        controls.cmdFloats.Add(i,
            Command(parent, name.constData(), Buttons[at].caption,
                { buttonLefts[at], place.top + 340, 570, 210 }, Buttons[at].spoken));
    }
}

ExpressionLineWidget* AddExpressionLine(
    QWidget* window, FrmMainControls& controls, int top, int width)
{
    constexpr int Left = 150;
    auto* line = new ExpressionLineWidget(window);
    line->setFont(FieldFont());
    line->setPlaceholderText(QStringLiteral("x & 0xFF00FF00"));
    line->setAccessibleName(QStringLiteral("Expression"));
    Place(line, "txtExpression", { Left, top, width, 360 });
    // Under the line's text, which starts a frame and a margin into the line.
    auto* result = new QLabel(window);
    result->setFont(DesignFont("MS Sans Serif", 8.25));
    result->setTextFormat(Qt::PlainText);
    // Its text can be selected and copied (from when the pointer reaches it: see the result's
    // view). A click gives it the focus for the keys that select, but it is no stop in the tab
    // order, which stays the design's: the line's Copy result copies the value from the keyboard.
    result->setAccessibleName(QStringLiteral("Result"));
    Place(result, "lblResult", { Left + 60, top + 390, width - 60, 255 });
    controls.txtExpression = std::make_unique<ExpressionBox>(line, result);
    return line;
}

QWidget* SetTabOrder(QWidget* window, std::span<const char* const> names)
{
    QWidget* first = nullptr;
    QWidget* previous = nullptr;
    for (const char* name : names) {
        auto* next = window->findChild<QWidget*>(QLatin1StringView(name));
        if (previous)
            QWidget::setTabOrder(previous, next);
        else
            first = next;
        previous = next;
    }
    return first;
}

} // namespace tallyvex::ui
