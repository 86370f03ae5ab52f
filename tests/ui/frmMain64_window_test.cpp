// The 64-bit window with its procedures, driven as a user would: its controls and their names,
// its design's look, edits, commands, Enter, details, copying and the tab order. What the
// procedures write is tested on the in-memory window; here, that the real widgets carry it.

#include "logic/details/float_details.h"
#include "logic/value/value_views.h"
#include "ui/form_fixture.h"
#include "ui/look_checks.h"

#include <QAccessible>
#include <QGroupBox>
#include <QLabel>
#include <QSet>

namespace tallyvex::testing {
namespace {

// A value whose two 32-bit halves differ, so a test can see both come through: it is typed as hex
// into the value field, copied as the literal 0xDEADBEEFCAFEBABEull, and its high half appears in
// the High 32 Bits line of the copied views.
constexpr std::uint64_t Mixed = 0xDEADBEEFCAFEBABE;

// Pairs a control's design object name with the accessible name that Spoken() must return for it.
struct Named
{
    const char* name;
    const char* spoken;
};

// Every control but the bit boxes, by its design name, with the name a screen reader says.
const Named Controls[] = {
    { "txtBits", "Bit text" },
    { "txtByte(7)", "Byte 7" },
    { "txtByte(6)", "Byte 6" },
    { "txtByte(5)", "Byte 5" },
    { "txtByte(4)", "Byte 4" },
    { "txtByte(3)", "Byte 3" },
    { "txtByte(2)", "Byte 2" },
    { "txtByte(1)", "Byte 1" },
    { "txtByte(0)", "Byte 0" },
    { "txtWord(3)", "Word 3" },
    { "txtWord(2)", "Word 2" },
    { "txtWord(1)", "Word 1" },
    { "txtWord(0)", "Word 0" },
    { "txtDword(1)", "High 32 bits" },
    { "txtDword(0)", "Low 32 bits" },
    { "txtAscii", "Characters" },
    { "txtLong", "64-bit value" },
    { "txtFloat", "Double" },
    { "optDec(0)", "Hex" },
    { "optDec(1)", "Decimal unsigned" },
    { "optDec(2)", "Decimal signed" },
    { "cmdInvert", "Invert" },
    { "cmdSet", "Set" },
    { "cmdClr", "Clear" },
    { "cmdLshift", "Shift left" },
    { "cmdRshift", "Shift right" },
    { "cmdSwap(3)", "Swap bytes 7 and 6" },
    { "cmdSwap(2)", "Swap bytes 5 and 4" },
    { "cmdSwap(1)", "Swap bytes 3 and 2" },
    { "cmdSwap(0)", "Swap bytes 1 and 0" },
    { "cmdSwap(5)", "Swap words 3 and 2" },
    { "cmdSwap(4)", "Swap words 1 and 0" },
    { "cmdSwap(6)", "Swap halves" },
    { "cmdSwap(7)", "Reverse Endian" },
    { "cmdFloats(0)", "Not a number" },
    { "cmdFloats(1)", "Minus infinity" },
    { "cmdFloats(2)", "Plus infinity" },
    { "Frame3", "Bits" },
    { "Frame1", "Bytes" },
    { "Frame2", "Words" },
    { "Frame4", "Halves" },
    { "v", "Characters, value and double" },
    { "txtExpression", "Expression" },
    { "lblResult", "Result" },
};

// Checks the title, then each listed control for presence, visibility and spoken name, then all 64
// bit boxes with their numbered labels, and last that no name in the designed area repeats.
TEST_F(Form64Test, EveryControlIsThereWithItsSpokenName)
{
    EXPECT_EQ(window.windowTitle(), "Tallyvex 64-bit - " TALLYVEX_WEB_ADDRESS);
    for (const Named& control : Controls) {
        QWidget* widget = Find(control.name);
        ASSERT_NE(widget, nullptr);
        EXPECT_TRUE(widget->isVisible()) << control.name;
        EXPECT_EQ(Spoken(widget), control.spoken) << control.name;
    }
    // Bit box i is spoken as "Bit i", and its label lblBit(i) shows only the number, e.g. "17" for
    // bit 17.
    for (int i = 0; i < 64; ++i) {
        EXPECT_TRUE(Bit(i)->isVisible()) << i;
        EXPECT_EQ(Spoken(Bit(i)), QStringLiteral("Bit %1").arg(i));
        EXPECT_EQ(Find<QLabel>(QStringLiteral("lblBit(%1)").arg(i))->text(), QString::number(i));
    }
    // A name is checked against the set before it is inserted, so a second widget with the same
    // object name fails here rather than being silently merged.
    QSet<QString> seen;
    for (QWidget* control : window.designedArea().findChildren<QWidget*>()) {
        EXPECT_FALSE(seen.contains(control->objectName())) << control->objectName().toStdString();
        seen.insert(control->objectName());
    }
    // 44 listed controls plus 64 bit boxes and 64 bit labels give 172 distinct names; a widget in
    // the designed area that is missing from the list raises the count, and a duplicate name
    // lowers it.
    EXPECT_EQ(seen.size(), std::size(Controls) + 2 * 64) << "the controls, bit boxes and numbers";
}

// In the window's coordinates.
QRect Placed(QWidget* control)
{
    // Mapping the top-left corner to the window lets controls that sit in different group boxes be
    // compared in one coordinate system.
    return QRect(control->mapTo(control->window(), QPoint(0, 0)), control->size());
}

// Bit 63 leftmost, one box wide apart, with a gap between bytes; each number over its box; each
// byte's field under the middle of its boxes, each word's and half's under the middle of theirs.
TEST_F(Form64Test, BitBoxesStandInOneRowOverTheirBytes)
{
    // Each bit is compared with the bit one lower, which stands to its right, because bit 63 is
    // leftmost.
    for (int i = 0; i < 64; ++i) {
        const QRect box = Placed(Bit(i));
        EXPECT_EQ(Placed(Find(QStringLiteral("lblBit(%1)").arg(i))).left(), box.left()) << i;
        if (i == 0)
            continue;
        const QRect right = Placed(Bit(i - 1));
        EXPECT_EQ(box.top(), right.top()) << i;
        // Within a byte the step is one box width; across a byte boundary it is two. For example,
        // at i = 8 bit 7 starts two widths to the right of bit 8, and at i = 9 bit 8 starts one
        // width to the right.
        EXPECT_EQ(right.left() - box.left(), box.width() * (i % 8 == 0 ? 2 : 1)) << i;
    }
    // The midpoint of the centres of the first and last boxes of a run. Because numbers grow
    // leftwards, bit first is the rightmost box; for word 1 this averages the centres of bits 16
    // and 31.
    const auto centreOfBits = [this](int first, int count) {
        return (Placed(Bit(first)).center().x() + Placed(Bit(first + count - 1)).center().x()) / 2;
    };
    const struct
    {
        const char* prefix;
        int fields;
        int bits;
    } views[] = { { "txtByte", 8, 8 }, { "txtWord", 4, 16 }, { "txtDword", 2, 32 } };
    for (const auto& view : views) {
        for (int i = 0; i < view.fields; ++i) {
            const QRect field = Placed(Field(QStringLiteral("%1(%2)").arg(view.prefix).arg(i)));
            // Two pixels of slack absorb the integer halving in both centres.
            EXPECT_NEAR(field.center().x(), centreOfBits(i * view.bits, view.bits), 2)
                << view.prefix << i;
        }
    }
}

TEST_F(Form64Test, LooksLikeThe32BitWindow)
{
    ExpectEveryControlInItsDesignFont(&window);
    ExpectEveryCaptionWhollyVisible(&window);
    ExpectLabelsAndHeadingsFit(&window);
    // The centre pixel of a grabbed bit box shows its fill without depending on how the box's
    // border is drawn.
    const QImage first = Bit(0)->grab().toImage();
    EXPECT_EQ(first.pixelColor(first.rect().center()), QColor(128, 255, 255));
    // The views' fields; the expression line is no view.
    for (QLineEdit* field : window.findChildren<QLineEdit*>()) {
        if (field->objectName() != "txtExpression") {
            EXPECT_EQ(field->palette().color(QPalette::Base), QColor(128, 255, 255))
                << field->objectName().toStdString();
        }
    }
    // Each frame fits in the window, below the one above it.
    int below = 0;
    // The frames are listed top to bottom. Each must lie inside the window and start no more than
    // 5 pixels above the bottom of the frame before it.
    for (const char* name : { "Frame3", "Frame1", "Frame2", "Frame4", "v" }) {
        const QRect frame = Find(name)->geometry();
        EXPECT_TRUE(window.rect().contains(frame)) << name;
        EXPECT_GE(frame.top(), below - 5) << name; // the bits' frame overlaps the bytes' a little
        below = frame.bottom();
    }
}

// The heading of each view comes from LabelOf for the 64-bit layout and must stand over its field
// in the given frame. The bits' frame has no view, so its title is checked directly.
TEST_F(Form64Test, EachHeadingIsTheViewsNameOverItsField)
{
    const struct
    {
        const char* frame;
        View view;
        const char* field;
    } headings[] = {
        { "Frame1", ByteView(7), "txtByte(7)" },
        { "Frame1", ByteView(6), "txtByte(6)" },
        { "Frame1", ByteView(5), "txtByte(5)" },
        { "Frame1", ByteView(4), "txtByte(4)" },
        { "Frame1", ByteView(3), "txtByte(3)" },
        { "Frame1", ByteView(2), "txtByte(2)" },
        { "Frame1", ByteView(1), "txtByte(1)" },
        { "Frame1", ByteView(0), "txtByte(0)" },
        { "Frame2", WordView(3), "txtWord(3)" },
        { "Frame2", WordView(2), "txtWord(2)" },
        { "Frame2", WordView(1), "txtWord(1)" },
        { "Frame2", WordView(0), "txtWord(0)" },
        { "Frame4", DwordView(1), "txtDword(1)" },
        { "Frame4", DwordView(0), "txtDword(0)" },
        { "v", AsciiView, "txtAscii" },
        { "v", ValueView, "txtLong" },
        { "v", FloatView, "txtFloat" },
    };
    for (const auto& heading : headings) {
        // A string_view need not end in a null, so the QString is built from its data and size.
        const std::string_view label = LabelOf<Layout64>(heading.view);
        ExpectHeadingOverField(Find<QGroupBox>(heading.frame),
            QString::fromLatin1(label.data(), static_cast<qsizetype>(label.size())),
            Field(heading.field));
    }
    EXPECT_EQ(Find<QGroupBox>("Frame3")->title(), "Bits");
}

// One case of Field64TextTest: a name that becomes the test's name, the value to show, and the
// display mode to show it in.
struct Shown
{
    const char* name;
    std::uint64_t value;
    DisplayMode mode;
};

// googletest prints a parameter through this overload; printing only the name keeps failure
// messages short.
void PrintTo(const Shown& shown, std::ostream* out)
{
    *out << shown.name;
}

class Field64TextTest : public Form64Test, public ::testing::WithParamInterface<Shown>
{ };

// Every field shows its whole text in the design's size of the field font, which leaves the
// wider fields of this window room to spare; every field keeps its place and size.
TEST_P(Field64TextTest, FieldsShowTheirWholeText)
{
    // The mode is chosen first and any open edit is ended, so that SetValue writes every field in
    // this mode.
    ClickOption(GetParam().mode);
    LeaveFields();
    SetValue(GetParam().value);
    for (QLineEdit* field : window.findChildren<QLineEdit*>()) {
        ExpectWholeText(field);
        // 9.75 points is the design's size of the field font; a field that shrank its font to fit
        // its text would fail here.
        EXPECT_EQ(field->font().pointSizeF(), 9.75)
            << field->objectName().toStdString() << ": " << field->text().toStdString();
    }
    // A freshly built design is the reference for geometry, so a field that was moved or resized
    // to fit its text is caught.
    ui::FrmMain64Window design;
    for (QLineEdit* field : window.findChildren<QLineEdit*>())
        EXPECT_EQ(field->geometry(), design.findChild<QLineEdit*>(field->objectName())->geometry())
            << field->objectName().toStdString();
}

// The widest texts of every field in every mode.
const Shown WidestTexts[] = {
    { "zero_hex", 0, DisplayMode::Hex },
    { "all_set_hex", 0xFFFFFFFFFFFFFFFF, DisplayMode::Hex },
    { "all_set_unsigned", 0xFFFFFFFFFFFFFFFF, DisplayMode::Unsigned },
    { "most_negative_signed", 0x8000000000000000, DisplayMode::Signed },
    { "most_negative_parts_signed", 0x8080808080808080, DisplayMode::Signed },
    { "most_negative_words_signed", 0x8000800080008000, DisplayMode::Signed },
    { "smallest_negative_normal_double", 0x8010000000000000, DisplayMode::Hex },
    { "most_negative_double", 0xFFEFFFFFFFFFFFFF, DisplayMode::Unsigned },
    { "negative_subnormal_double", 0x800FFFFFFFFFFFFF, DisplayMode::Hex },
    { "wide_letters", 0x5757575757575757, DisplayMode::Hex },
    { "at_signs", 0x4040404040404040, DisplayMode::Hex },
    { "em_dashes", 0x9797979797979797, DisplayMode::Hex },
    { "per_mille_signs", 0x8989898989898989, DisplayMode::Hex },
    { "mixed", Mixed, DisplayMode::Signed },
};

// Each instance is named after its Shown's name, e.g.
// Values/Field64TextTest.FieldsShowTheirWholeText/all_set_hex.
INSTANTIATE_TEST_SUITE_P(Values, Field64TextTest, ::testing::ValuesIn(WidestTexts),
    [](const auto& info) { return std::string(info.param.name); });

// What the procedures make of each text is tested on the in-memory window; here, that the
// widgets' typing and leaving reach them, in each kind of field.
TEST_F(Form64Test, TypingIntoAFieldAndLeavingItSetsTheBitBoxes)
{
    // Each edit types keys into one field, in one mode, starting from all bits clear. For example,
    // "-1" in signed byte 4 fills bits 32 to 39, giving 0x000000FF00000000, and "ABCDEFGH" puts
    // the first character in byte 0.
    const struct
    {
        DisplayMode mode;
        const char* field;
        const char* keys;
        std::uint64_t value;
    } edits[] = {
        { DisplayMode::Hex, "txtByte(7)", "AB", 0xAB00000000000000 },
        { DisplayMode::Signed, "txtByte(4)", "-1", 0x000000FF00000000 },
        { DisplayMode::Unsigned, "txtWord(2)", "65535", 0x0000FFFF00000000 },
        { DisplayMode::Hex, "txtDword(1)", "DEADBEEF", 0xDEADBEEF00000000 },
        { DisplayMode::Signed, "txtLong", "-9223372036854775808", 0x8000000000000000 },
        { DisplayMode::Hex, "txtLong", "DEADBEEFCAFEBABE", Mixed },
        { DisplayMode::Hex, "txtFloat", "1.5", 0x3FF8000000000000 },
        { DisplayMode::Hex, "txtAscii", "ABCDEFGH", 0x4847464544434241 },
    };
    // Clearing the value before each edit means that only the typed field can set bits;
    // ExpectViewsAgreeWithTheBits then checks that every other view was rewritten from them.
    for (const auto& edit : edits) {
        ClickOption(edit.mode);
        SetValue(0);
        TypeOver(edit.field, edit.keys);
        LeaveFields();
        EXPECT_EQ(Value(), edit.value) << edit.field << " " << edit.keys;
        ExpectViewsAgreeWithTheBits();
    }
}

TEST_F(Form64Test, SwapButtonsAndReverseEndianMoveTheBytes)
{
    // Each byte holds a distinct number, 01 in byte 7 down to 08 in byte 0, so every move is
    // visible in the result.
    constexpr std::uint64_t Counting = 0x0102030405060708;
    const struct
    {
        const char* button;
        std::uint64_t after;
    } cases[] = {
        { "cmdSwap(3)", 0x0201030405060708 },
        { "cmdSwap(0)", 0x0102030405060807 },
        { "cmdSwap(5)", 0x0304010205060708 },
        { "cmdSwap(6)", 0x0506070801020304 },
        { "cmdSwap(7)", 0x0807060504030201 },
    };
    // For example, cmdSwap(5) exchanges words 3 and 2, which turns 0102030405060708 into
    // 0304010205060708, and cmdSwap(7) reverses all eight bytes.
    for (const auto& c : cases) {
        SetValue(Counting);
        ClickButton(c.button);
        EXPECT_EQ(Value(), c.after) << c.button;
        // The expected text is the value as 16 uppercase hex digits padded with zeros on the left,
        // e.g. "0807060504030201".
        EXPECT_EQ(TextOf("txtLong"),
            QString::number(c.after, 16).toUpper().rightJustified(16, '0').toStdString())
            << c.button;
    }
}

// Enter rewrites the text in place and leaves the focus in the field. For example, "abc" in hex
// becomes 16 padded digits, 4294967296 in a 32-bit field comes back as 4294967295, and "2.50"
// becomes "2.5".
TEST_F(Form64Test, EnterRewritesAFieldInItsCanonicalForm)
{
    const struct
    {
        DisplayMode mode;
        const char* field;
        const char* keys;
        const char* canonical;
    } cases[] = {
        { DisplayMode::Hex, "txtLong", "abc", "0000000000000ABC" },
        { DisplayMode::Unsigned, "txtDword(1)", "4294967296", "4294967295" },
        { DisplayMode::Hex, "txtByte(6)", "f", "0F" },
        { DisplayMode::Hex, "txtFloat", "2.50", "2.5" },
    };
    for (const auto& c : cases) {
        ClickOption(c.mode);
        SetValue(0);
        TypeOver(c.field, c.keys);
        QTest::keyClick(Field(c.field), Qt::Key_Return);
        EXPECT_EQ(TextOf(c.field), c.canonical) << c.field;
        EXPECT_EQ(QApplication::focusWidget(), Field(c.field)) << c.field;
        // Leaving the field ends this case's edit before the next case chooses its mode and value.
        LeaveFields();
    }
}

// The double's details are those of its 64 bits, in the same lines as the single's are.
TEST_F(Form64Test, HoveringOverTheDoubleExplainsItAsTheFloatIsExplained)
{
    // The double's details must equal FloatDetails of the same 64 bits. Against a single's
    // details, only the first line's label and the number of lines are compared.
    SetValue(0x400921FB54442D18);
    LeaveFields();
    const QString hovered = Hover(Field("txtFloat"));
    EXPECT_EQ(
        hovered, QString::fromStdString(FloatDetails<Binary64>(0x400921FB54442D18)).trimmed());
    const QString single = QString::fromStdString(FloatDetails<Binary32>(0x40490FDB)).trimmed();
    // A line's label is its text before the first colon; a line without a colon counts whole.
    const auto labels = [](const QString& details) {
        QStringList labels;
        for (const QString& line : details.split('\n'))
            labels << line.section(':', 0, 0);
        return labels;
    };
    EXPECT_EQ(labels(hovered).first(), labels(single).first());
    EXPECT_EQ(labels(hovered).size(), labels(single).size()) << hovered.toStdString();
}

TEST_F(Form64Test, TheValueCopiesAsA64BitLiteral)
{
    SetValue(Mixed);
    LeaveFields();
    // Clearing first ensures that the expected text can only have come from the menu entry.
    QApplication::clipboard()->clear();
    ChooseFromContextMenu("txtLong", "copy-c-literal");
    EXPECT_EQ(QApplication::clipboard()->text(), "0xDEADBEEFCAFEBABEull");
    ChooseFromContextMenu("txtFloat", "copy-all-views");
    EXPECT_TRUE(QApplication::clipboard()->text().contains("\nHigh 32 Bits: DEADBEEF\n"));
}

// A copied literal pasted back with Ctrl+V gives the same bits, a NaN's payload too.
TEST_F(Form64Test, CopiedLiteralsPasteBackWithTheKeys)
{
    // The float cases cover a NaN with its lowest payload bit set, negative zero and minus
    // infinity, whose bits a decimal round trip could lose.
    const struct
    {
        const char* field;
        std::uint64_t value;
        DisplayMode mode;
    } cases[] = {
        { "txtLong", Mixed, DisplayMode::Hex },
        { "txtLong", 0x8000000000000000, DisplayMode::Signed },
        { "txtFloat", 0x7FF8000000000001, DisplayMode::Hex },
        { "txtFloat", 0x8000000000000000, DisplayMode::Hex },
        { "txtFloat", 0xFFF0000000000000, DisplayMode::Hex },
    };
    for (const auto& c : cases) {
        ClickOption(c.mode);
        SetValue(c.value);
        LeaveFields();
        ChooseFromContextMenu(c.field, "copy-c-literal");
        const QString literal = QApplication::clipboard()->text();
        // Clearing the value before pasting means that only the pasted literal can restore the
        // bits.
        SetValue(0);
        PasteOver(c.field, literal);
        LeaveFields();
        EXPECT_EQ(Value(), c.value) << literal.toStdString();
    }
}

// The fields by rows, as in the 32-bit window: the bit text, the bytes, the words, the dwords,
// then the bit boxes and the bottom row with the buttons between them, and the expression line.
TEST_F(Form64Test, TabVisitsTheFieldsByRowsAndComesRoundAgain)
{
    // Bytes run from 0 upward, but words and dwords run from the highest down, and bits go from 0
    // to 63. Only optDec(0) appears, because Tab stops once at the option buttons.
    QStringList order { "txtBits", "txtByte(0)", "txtByte(1)", "txtByte(2)", "txtByte(3)",
        "txtByte(4)", "txtByte(5)", "txtByte(6)", "txtByte(7)", "txtWord(3)", "txtWord(2)",
        "txtWord(1)", "txtWord(0)", "txtDword(1)", "txtDword(0)" };
    for (int i = 0; i < 64; ++i)
        order << QStringLiteral("chkBit(%1)").arg(i);
    order += { "txtLong", "optDec(0)", "cmdInvert", "cmdLshift", "cmdRshift", "cmdSet", "cmdClr",
        "txtAscii", "txtFloat", "cmdFloats(0)", "cmdFloats(1)", "cmdFloats(2)", "cmdSwap(3)",
        "cmdSwap(2)", "cmdSwap(1)", "cmdSwap(0)", "cmdSwap(5)", "cmdSwap(4)", "cmdSwap(6)",
        "cmdSwap(7)", "txtExpression" };
    // The walk starts at the first entry, so order.size() presses of Tab end back on it.
    ASSERT_EQ(QApplication::focusWidget(), Find(order.front()));
    QStringList visited;
    for (qsizetype i = 0; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    // For example, the first press lands on txtByte(0) and the last press wraps from txtExpression
    // back to txtBits.
    EXPECT_EQ(visited, order.mid(1) << order.front());
}

} // namespace
} // namespace tallyvex::testing
