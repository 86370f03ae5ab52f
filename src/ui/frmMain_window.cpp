/*
 * Builds the 32-bit main window with every control at its design place in twips. The display-mode
 * options and the Invert, Set and Clear commands run across the top. Below them are four frames:
 * bits, bytes, words, and characters, value and float. The frames are filled through shared
 * FormWindow helpers that record each control in controls(). Each frame caption pads its headings
 * with runs of spaces so they sit over their fields in the design's font; if another font stands
 * in, the headings are placed over the named fields instead. The tab order is set last, by object
 * name, once every control exists.
 */
#include "ui/frmMain_window.h"

#include "ui/designed_controls.h"
#include "ui/expression_line_widget.h"
#include "ui/picture_box.h"
#include "ui/twips.h"

#include <QGroupBox>
#include <QLabel>

namespace tallyvex::ui {

FrmMainWindow::FrmMainWindow(QWidget* parent)
    : FormWindow(parent)
{
    constexpr int DesignHeight = 4245;
    // The client height adds the expression row to the design's 4245 twips, because the expression
    // line is added at DesignHeight, below the last frame.
    SetDesignedSize(
        QSize(PixelsFromTwips(7410), PixelsFromTwips(DesignHeight + ExpressionRowHeight)));
    FrmMainControls& c = controls();
    QWidget* form = &designedArea();

    AddDisplayModeOptions(form, c);
    c.cmdInvert = Command(form, "cmdInvert", "Invert", { 4680, 90, 825, 345 });
    c.cmdSet = Command(form, "cmdSet", "Set", { 5565, 90, 825, 345 });
    c.cmdClr = Command(form, "cmdClr", "Clear", { 6450, 90, 825, 345 });

    QGroupBox* bits
        = Frame(form, "Frame3", Heading<Layout32>(BitsView), "Bits", { 165, 465, 7140, 1215 });
    QGroupBox* bytes = Frame(form, "Frame1",
        Spaces(16) + Heading<Layout32>(ByteView(3)) + Spaces(26) + Heading<Layout32>(ByteView(2))
            + Spaces(29) + Heading<Layout32>(ByteView(1)) + Spaces(26)
            + Heading<Layout32>(ByteView(0)),
        "Bytes", { 150, 1605, 7140, 780 });
    QGroupBox* words = Frame(form, "Frame2",
        Spaces(31) + Heading<Layout32>(WordView(1)) + Spaces(57) + Heading<Layout32>(WordView(0)),
        "Words", { 150, 2415, 7140, 825 });
    QGroupBox* columns = Frame(form, "v",
        Spaces(21) + Heading<Layout32>(AsciiView) + Spaces(38) + Heading<Layout32>(ValueView)
            + Spaces(31) + Heading<Layout32>(FloatView),
        "Characters, value and float", { 150, 3285, 7140, 885 });

    // Below and to the right of the client area, under the expression line: only someone who
    // enlarges the window sees them.
    auto* label1 = new QLabel(QStringLiteral("I knew you would look !!!"), form);
    label1->setFont(DesignFont("MS Sans Serif", 24));
    Place(label1, "Label1", { 1110, 4590 + ExpressionRowHeight, 5760, 705 });
    auto* picture2 = new PictureBox(form);
    picture2->setAlignment(Qt::AlignCenter);
    picture2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    picture2->setAccessibleName(QStringLiteral("Picture"));
    picture2->setFocusPolicy(Qt::TabFocus);
    Place(picture2, "Picture2", { 7545, 4425 + ExpressionRowHeight, 2340, 3555 });

    // The bit boxes and the bit text are added only after the hidden label and picture, which sit
    // outside the client area.
    AddBitBox(bits, c, 0, 6780);
    AddBitText(bits, c, 6510);

    // Indexed by byte number: byte 0 stands rightmost at 5745 twips and byte 3 leftmost at 720, so
    // the bytes read from high to low, left to right, under their headings.
    const Twips bytePlaces[] = {
        { 5745, 300, 700, 360 },
        { 4110, 300, 700, 360 },
        { 2370, 300, 700, 360 },
        { 720, 300, 700, 360 },
    };
    for (int i = 0; i < 4; ++i) {
        // Both byte arrays live until the end of the iteration, so the pointers from constData
        // stay valid through the Field call.
        const auto name = QStringLiteral("txtByte(%1)").arg(i).toLatin1();
        const auto spoken = QStringLiteral("Byte %1").arg(i).toLatin1();
        c.txtByte.Add(i, Field(bytes, name.constData(), spoken.constData(), bytePlaces[i]));
    }
    // Swap 1 sits between bytes 3 and 2 at 1605 twips, and swap 0 sits between bytes 1 and 0 at
    // 4980 twips.
    c.cmdSwap.Add(
        1, Command(bytes, "cmdSwap(1)", "Swap", { 1605, 375, 585, 210 }, "Swap bytes 3 and 2"));
    c.cmdSwap.Add(
        0, Command(bytes, "cmdSwap(0)", "Swap", { 4980, 375, 585, 210 }, "Swap bytes 1 and 0"));

    c.txtWord.Add(1, Field(words, "txtWord(1)", "High word", { 1275, 315, 1200, 360 }));
    c.cmdSwap.Add(2, Command(words, "cmdSwap(2)", "Swap", { 3255, 390, 585, 210 }, "Swap words"));
    c.txtWord.Add(0, Field(words, "txtWord(0)", "Low word", { 4650, 315, 1200, 360 }));

    AddCharacters(columns, c, { 795, 320, 930, 360 });
    AddValue(columns, c, "32-bit value", { 2760, 320, 1575, 360 }, 3);
    AddFloat(columns, c, "Float", { 4950, 320, 1950, 360 }, { 4980, 5625, 6285 });
    SetExpressionLine(AddExpressionLine(form, c, DesignHeight, 7140));
    // The design's runs of spaces put each heading over its field in the design's font; a font
    // that stands in for it spaces them by its own widths.
    if (!ShownInItsFamily(bytes->font())) {
        HeadOver<Layout32>(bytes,
            { { ByteView(3), "txtByte(3)" }, { ByteView(2), "txtByte(2)" },
                { ByteView(1), "txtByte(1)" }, { ByteView(0), "txtByte(0)" } });
        HeadOver<Layout32>(words, { { WordView(1), "txtWord(1)" }, { WordView(0), "txtWord(0)" } });
        HeadOver<Layout32>(columns,
            { { AsciiView, "txtAscii" }, { ValueView, "txtLong" }, { FloatView, "txtFloat" } });
    }

    // Controls are put in focus order as this list gives them. The first entry is the bit text and
    // the last is the expression line. What SetTabOrder returns is passed to SetFirstInTabOrder.
    static constexpr const char* TabOrder[] = { "txtBits", "txtByte(0)", "txtByte(1)", "txtByte(2)",
        "txtByte(3)", "txtWord(1)", "txtWord(0)", "chkBit(0)", "txtLong", "optDec(0)", "optDec(1)",
        "optDec(2)", "cmdInvert", "cmdLshift", "cmdRshift", "cmdSet", "cmdClr", "txtAscii",
        "txtFloat", "cmdFloats(0)", "cmdFloats(1)", "cmdFloats(2)", "cmdSwap(1)", "cmdSwap(0)",
        "cmdSwap(2)", "cmdSwap(3)", "Picture2", "txtExpression" };
    SetFirstInTabOrder(SetTabOrder(form, TabOrder));
}

} // namespace tallyvex::ui
