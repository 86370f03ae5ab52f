#include "ui/frmMain_window.h"

#include "logic/value/display_mode.h"
#include "logic/value/value_views.h"
#include "ui/artwork.h"
#include "ui/command_button_widget.h"
#include "ui/look.h"
#include "ui/option_button_widget.h"
#include "ui/picture_box.h"
#include "ui/text_box_widget.h"
#include "ui/twips.h"
#include "ui/widget_controls.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

namespace tallyvex::ui {

namespace {

struct Twips
{
    int left;
    int top;
    int width;
    int height;
};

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

// A view's name as the views are named everywhere; the frames space them over their fields.
QString Heading(View view)
{
    const std::string_view label = LabelOf(view);
    return QString::fromLatin1(label.data(), static_cast<qsizetype>(label.size()));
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
    Twips place, const char* spoken = nullptr)
{
    auto* button = ButtonAt<CommandButtonWidget>(parent, name, caption, place);
    if (spoken)
        button->setAccessibleName(QString::fromLatin1(spoken));
    return std::make_unique<CommandButton>(button);
}

std::unique_ptr<TextBox> Field(QWidget* parent, const char* name, const char* spoken, Twips place)
{
    auto* field = new TextBoxWidget(parent);
    field->setFont(DesignFont("System", 9.75, QFont::Bold));
    field->setAlignment(Qt::AlignCenter);
    QPalette palette = field->palette();
    palette.setColor(QPalette::Base, QColorOf(FieldColour));
    field->setPalette(palette);
    field->setAccessibleName(QString::fromLatin1(spoken));
    Place(field, name, place);
    return std::make_unique<TextBox>(field);
}

} // namespace

FrmMainWindow::FrmMainWindow(QWidget* parent)
    : QWidget(parent)
    , controls_(std::make_unique<FrmMainControls>())
{
    setObjectName(QStringLiteral("frmMain"));
    setWindowTitle(QStringLiteral("Tallyvex - " TALLYVEX_WEB_ADDRESS));
    setWindowIcon(TallyvexWindowIcon());
    resize(PixelsFromTwips(7410), PixelsFromTwips(4245));
    FrmMainControls& c = *controls_;

    // The places of the option buttons, one for each display mode, in the modes' order.
    const Twips optionPlaces[] = {
        { 525, 90, 1260, 345 },
        { 1620, 75, 1770, 375 },
        { 3120, 75, 1425, 375 },
    };
    static_assert(std::size(optionPlaces) == AllDisplayModes.size());
    for (const DisplayMode mode : AllDisplayModes) {
        const auto i = static_cast<int>(IndexOf(mode));
        const auto name = QStringLiteral("optDec(%1)").arg(i).toLatin1();
        const std::string caption(TraitsOf(mode).caption);
        auto* option = ButtonAt<OptionButtonWidget>(
            this, name.constData(), caption.c_str(), optionPlaces[IndexOf(mode)]);
        option->setChecked(mode == DisplayMode::Hex);
        // The group is one stop in the tab order, at its selected button; the arrow keys move
        // within it. Qt keeps this up once the group has had the focus, and Shift+Tab must find
        // the selected button before that too.
        if (i != 0)
            option->setFocusPolicy(Qt::FocusPolicy(option->focusPolicy() & ~Qt::TabFocus));
        c.optDec.Add(i, std::make_unique<OptionButton>(option));
    }
    c.cmdInvert = Command(this, "cmdInvert", "Invert", { 4680, 90, 825, 345 });
    c.cmdSet = Command(this, "cmdSet", "Set", { 5565, 90, 825, 345 });
    c.cmdClr = Command(this, "cmdClr", "Clear", { 6450, 90, 825, 345 });

    QGroupBox* bits = Frame(this, "Frame3", Heading(BitsView), "Bits", { 165, 465, 7140, 1215 });
    QGroupBox* bytes = Frame(this, "Frame1",
        Spaces(16) + Heading(ByteView(3)) + Spaces(26) + Heading(ByteView(2)) + Spaces(29)
            + Heading(ByteView(1)) + Spaces(26) + Heading(ByteView(0)),
        "Bytes", { 150, 1605, 7140, 780 });
    QGroupBox* words = Frame(this, "Frame2",
        Spaces(31) + Heading(WordView(1)) + Spaces(57) + Heading(WordView(0)), "Words",
        { 150, 2415, 7140, 825 });
    QGroupBox* columns = Frame(this, "v",
        Spaces(21) + Heading(AsciiView) + Spaces(38) + Heading(ValueView) + Spaces(31)
            + Heading(FloatView),
        "Characters, value and float", { 150, 3285, 7140, 885 });

    // Below and to the right of the client area: only someone who enlarges the window sees them.
    auto* label1 = new QLabel(QStringLiteral("I knew you would look !!!"), this);
    label1->setFont(DesignFont("MS Sans Serif", 24));
    Place(label1, "Label1", { 1110, 4590, 5760, 705 });
    auto* picture2 = new PictureBox(this);
    picture2->setAlignment(Qt::AlignCenter);
    picture2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    picture2->setAccessibleName(QStringLiteral("Picture"));
    picture2->setFocusPolicy(Qt::TabFocus);
    Place(picture2, "Picture2", { 7545, 4425, 2340, 3555 });

    auto* bitNumber = new QLabel(QStringLiteral("0"), bits);
    bitNumber->setAlignment(Qt::AlignCenter);
    bitNumber->setFont(DesignFont("Small Fonts", 6.75));
    Place(bitNumber, "lblBit(0)", { 6780, 195, 180, 180 });
    c.lblBit.Add(0, std::make_unique<Label>(bitNumber));
    auto* bit = new QCheckBox(bits);
    bit->setAutoFillBackground(true);
    QPalette bitPalette = bit->palette();
    bitPalette.setColor(QPalette::Window, QColorOf(FieldColour));
    bitPalette.setColor(QPalette::Base, QColorOf(FieldColour)); // inside the box, too
    bit->setPalette(bitPalette);
    bit->setAccessibleName(QStringLiteral("Bit 0"));
    Place(bit, "chkBit(0)", { 6780, 420, 195, 195 });
    c.chkBit.Add(0, std::make_unique<CheckBox>(bit));
    c.cmdLshift = Command(bits, "cmdLshift", "<<", { -45, 735, 390, 285 }, "Shift left");
    // The bit boxes are where bits are set; the bit text only shows them, to be read and copied.
    auto bitText = Field(bits, "txtBits", "Bit text", { 300, 735, 6510, 300 });
    bitText->widget()->TakeNoEdits();
    c.txtBits = std::move(bitText);
    c.cmdRshift = Command(bits, "cmdRshift", ">>", { 6765, 750, 390, 285 }, "Shift right");

    const Twips bytePlaces[] = {
        { 5745, 300, 700, 360 },
        { 4110, 300, 700, 360 },
        { 2370, 300, 700, 360 },
        { 720, 300, 700, 360 },
    };
    for (int i = 0; i < 4; ++i) {
        const auto name = QStringLiteral("txtByte(%1)").arg(i).toLatin1();
        const auto spoken = QStringLiteral("Byte %1").arg(i).toLatin1();
        c.txtByte.Add(i, Field(bytes, name.constData(), spoken.constData(), bytePlaces[i]));
    }
    c.cmdSwap.Add(
        1, Command(bytes, "cmdSwap(1)", "Swap", { 1605, 375, 585, 210 }, "Swap bytes 3 and 2"));
    c.cmdSwap.Add(
        0, Command(bytes, "cmdSwap(0)", "Swap", { 4980, 375, 585, 210 }, "Swap bytes 1 and 0"));

    c.txtWord.Add(1, Field(words, "txtWord(1)", "High word", { 1275, 315, 1200, 360 }));
    c.cmdSwap.Add(2, Command(words, "cmdSwap(2)", "Swap", { 3255, 390, 585, 210 }, "Swap words"));
    c.txtWord.Add(0, Field(words, "txtWord(0)", "Low word", { 4650, 315, 1200, 360 }));

    auto ascii = Field(columns, "txtAscii", "Characters", { 795, 320, 930, 360 });
    ascii->widget()->MayShowControlPictures();
    c.txtAscii = std::move(ascii);
    c.txtLong = Field(columns, "txtLong", "32-bit value", { 2760, 320, 1575, 360 });
    c.cmdSwap.Add(3, Command(columns, "cmdSwap(3)", "Reverse Endian", { 2775, 660, 1545, 210 }));
    auto single = Field(columns, "txtFloat", "Float", { 4950, 320, 1950, 360 });
    // The float is written with a point, whatever the keyboard's keypad has.
    single->widget()->TypeOnKeypadDecimal(u'.');
    c.txtFloat = std::move(single);
    c.cmdFloats.Add(
        0, Command(columns, "cmdFloats(0)", "NAN", { 4980, 660, 570, 210 }, "Not a number"));
    c.cmdFloats.Add(
        1, Command(columns, "cmdFloats(1)", "- INF", { 5625, 660, 570, 210 }, "Minus infinity"));
    c.cmdFloats.Add(
        2, Command(columns, "cmdFloats(2)", "+ INF", { 6285, 660, 570, 210 }, "Plus infinity"));

    static constexpr const char* TabOrder[] = { "txtBits", "txtByte(0)", "txtByte(1)", "txtByte(2)",
        "txtByte(3)", "txtWord(1)", "txtWord(0)", "chkBit(0)", "txtLong", "optDec(0)", "optDec(1)",
        "optDec(2)", "cmdInvert", "cmdLshift", "cmdRshift", "cmdSet", "cmdClr", "txtAscii",
        "txtFloat", "cmdFloats(0)", "cmdFloats(1)", "cmdFloats(2)", "cmdSwap(1)", "cmdSwap(0)",
        "cmdSwap(2)", "cmdSwap(3)", "Picture2" };
    QWidget* tabOrder[std::size(TabOrder)] {};
    for (std::size_t i = 0; i < std::size(TabOrder); ++i)
        tabOrder[i] = findChild<QWidget*>(QLatin1StringView(TabOrder[i]));
    for (std::size_t i = 1; i < std::size(tabOrder); ++i)
        QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);
    firstInTabOrder_ = tabOrder[0];
}

FrmMainWindow::~FrmMainWindow()
{
    // The controls go first, while their widgets still exist, so that no event of a widget
    // being destroyed reaches a handler.
    controls_.reset();
}

void FrmMainWindow::setVisible(bool visible)
{
    if (visible && !loaded_) {
        loaded_ = true;
        Raise(controls_->Load);
        // On first display the focus goes to the first control in tab order.
        firstInTabOrder_->setFocus(Qt::OtherFocusReason);
        // The window opens in the middle of the screen.
        if (isWindow() && screen())
            setGeometry(QStyle::alignedRect(
                layoutDirection(), Qt::AlignCenter, size(), screen()->availableGeometry()));
    }
    QWidget::setVisible(visible);
}

} // namespace tallyvex::ui
