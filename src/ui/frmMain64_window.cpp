#include "ui/frmMain64_window.h"

#include "logic/value/value_views.h"
#include "ui/designed_controls.h"
#include "ui/expression_line_widget.h"
#include "ui/twips.h"

#include <QGroupBox>

namespace tallyvex::ui {

namespace {

// Every box and every field of a byte is this far to the left of the byte below it: eight bit
// boxes of 195 twips and the gap of one box between bytes.
constexpr int ByteStep = 9 * 195;

QByteArray Indexed(const char* name, int Index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1StringView(name)).arg(Index).toLatin1();
}

} // namespace

FrmMain64Window::FrmMain64Window(QWidget* parent)
    : FormWindow(parent)
{
    constexpr int DesignHeight = 5115;
    // The width in the title tells the windows apart on a task bar and to a screen reader.
    setWindowTitle(QStringLiteral("Tallyvex 64-bit - " TALLYVEX_WEB_ADDRESS));
    SetDesignedSize(
        QSize(PixelsFromTwips(14430), PixelsFromTwips(DesignHeight + ExpressionRowHeight)));
    FrmMainControls& c = controls();
    QWidget* form = &designedArea();

    AddDisplayModeOptions(form, c);
    c.cmdInvert = Command(form, "cmdInvert", "Invert", { 11700, 90, 825, 345 });
    c.cmdSet = Command(form, "cmdSet", "Set", { 12585, 90, 825, 345 });
    c.cmdClr = Command(form, "cmdClr", "Clear", { 13470, 90, 825, 345 });

    constexpr int FrameWidth = 14160;
    QGroupBox* bits = Frame(
        form, "Frame3", Heading<Layout64>(BitsView), "Bits", { 165, 465, FrameWidth, 1215 });
    QGroupBox* bytes = Frame(form, "Frame1", {}, "Bytes", { 150, 1605, FrameWidth, 780 });
    QGroupBox* words = Frame(form, "Frame2", {}, "Words", { 150, 2415, FrameWidth, 825 });
    QGroupBox* dwords = Frame(form, "Frame4", {}, "Halves", { 150, 3285, FrameWidth, 825 });
    QGroupBox* columns
        = Frame(form, "v", {}, "Characters, value and double", { 150, 4155, FrameWidth, 885 });

    // Bit 63's box stands where bit 31's does in the 32-bit window; bit 0's, 32 boxes further
    // right than there.
    AddBitBox(bits, c, 0, 150 + 7 * ByteStep + 7 * 195);
    AddBitText(bits, c, 13530);

    static constexpr const char* SwapBytes[] = { "Swap bytes 1 and 0", "Swap bytes 3 and 2",
        "Swap bytes 5 and 4", "Swap bytes 7 and 6" };
    for (int i = 0; i < 8; ++i) {
        const auto spoken = QStringLiteral("Byte %1").arg(i).toLatin1();
        c.txtByte.Add(i,
            Field(bytes, Indexed("txtByte", i).constData(), spoken.constData(),
                { 12880 - ByteStep * i, 300, 700, 360 }));
    }
    // Each pair's Swap between its bytes.
    for (int i = 0; i < 4; ++i)
        c.cmdSwap.Add(i,
            Command(bytes, Indexed("cmdSwap", i).constData(), "Swap",
                { 12060 - 2 * ByteStep * i, 375, 585, 210 }, SwapBytes[i]));
    HeadOver<Layout64>(bytes,
        { { ByteView(7), "txtByte(7)" }, { ByteView(6), "txtByte(6)" },
            { ByteView(5), "txtByte(5)" }, { ByteView(4), "txtByte(4)" },
            { ByteView(3), "txtByte(3)" }, { ByteView(2), "txtByte(2)" },
            { ByteView(1), "txtByte(1)" }, { ByteView(0), "txtByte(0)" } });

    // Each word's field under the middle of its two bytes'.
    for (int i = 0; i < 4; ++i) {
        const auto spoken = QStringLiteral("Word %1").arg(i).toLatin1();
        c.txtWord.Add(i,
            Field(words, Indexed("txtWord", i).constData(), spoken.constData(),
                { 11745 - 2 * ByteStep * i, 315, 1200, 360 }));
    }
    c.cmdSwap.Add(
        5, Command(words, "cmdSwap(5)", "Swap", { 3270, 390, 585, 210 }, "Swap words 3 and 2"));
    c.cmdSwap.Add(
        4, Command(words, "cmdSwap(4)", "Swap", { 10290, 390, 585, 210 }, "Swap words 1 and 0"));
    HeadOver<Layout64>(words,
        { { WordView(3), "txtWord(3)" }, { WordView(2), "txtWord(2)" },
            { WordView(1), "txtWord(1)" }, { WordView(0), "txtWord(0)" } });

    // Each dword's field under the middle of its two words'.
    c.txtDword.Add(1, Field(dwords, "txtDword(1)", "High 32 bits", { 2775, 315, 1575, 360 }));
    c.cmdSwap.Add(6, Command(dwords, "cmdSwap(6)", "Swap", { 6780, 390, 585, 210 }, "Swap halves"));
    c.txtDword.Add(0, Field(dwords, "txtDword(0)", "Low 32 bits", { 9795, 315, 1575, 360 }));
    HeadOver<Layout64>(
        dwords, { { DwordView(1), "txtDword(1)" }, { DwordView(0), "txtDword(0)" } });

    // The characters under the high dword, the value in the middle, the double under the low
    // dword.
    AddCharacters(columns, c, { 2445, 320, 2250, 360 });
    AddValue(columns, c, "64-bit value", { 5730, 320, 2700, 360 }, 7);
    AddFloat(columns, c, "Double", { 9015, 320, 3150, 360 }, { 9045, 10305, 11565 });
    HeadOver<Layout64>(columns,
        { { AsciiView, "txtAscii" }, { ValueView, "txtLong" }, { FloatView, "txtFloat" } });

    SetExpressionLine(AddExpressionLine(form, c, DesignHeight, FrameWidth));

    static constexpr const char* TabOrder[] = { "txtBits", "txtByte(0)", "txtByte(1)", "txtByte(2)",
        "txtByte(3)", "txtByte(4)", "txtByte(5)", "txtByte(6)", "txtByte(7)", "txtWord(3)",
        "txtWord(2)", "txtWord(1)", "txtWord(0)", "txtDword(1)", "txtDword(0)", "chkBit(0)",
        "txtLong", "optDec(0)", "optDec(1)", "optDec(2)", "cmdInvert", "cmdLshift", "cmdRshift",
        "cmdSet", "cmdClr", "txtAscii", "txtFloat", "cmdFloats(0)", "cmdFloats(1)", "cmdFloats(2)",
        "cmdSwap(3)", "cmdSwap(2)", "cmdSwap(1)", "cmdSwap(0)", "cmdSwap(5)", "cmdSwap(4)",
        "cmdSwap(6)", "cmdSwap(7)", "txtExpression" };
    SetFirstInTabOrder(SetTabOrder(form, TabOrder));
}

} // namespace tallyvex::ui
