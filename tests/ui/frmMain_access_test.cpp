/*
 * Checks what screen readers get from the 32-bit window: that each listed control has its expected
 * accessible name, and that every widget in the designed area has a non-empty object name of its
 * own and non-blank spoken text.
 */
#include "ui/form_fixture.h"

#include <QAccessible>
#include <QSet>

namespace tallyvex::testing {
namespace {

// Pairs a control's object name with the name that Spoken() must return for it.
struct SpokenName
{
    const char* control;
    const char* spoken;
};

TEST_F(FormTest, ScreenReadersNameEveryControl)
{
    const SpokenName names[] = {
        { "txtBits", "Bit text" },
        { "txtByte(3)", "Byte 3" },
        { "txtByte(0)", "Byte 0" },
        { "txtWord(1)", "High word" },
        { "txtWord(0)", "Low word" },
        { "txtLong", "32-bit value" },
        { "txtAscii", "Characters" },
        { "txtFloat", "Float" },
        { "chkBit(0)", "Bit 0" },
        { "chkBit(31)", "Bit 31" },
        { "optDec(0)", "Hex" },
        { "optDec(1)", "Decimal unsigned" },
        { "optDec(2)", "Decimal signed" },
        { "cmdInvert", "Invert" },
        { "cmdSet", "Set" },
        { "cmdClr", "Clear" },
        { "cmdLshift", "Shift left" },
        { "cmdRshift", "Shift right" },
        { "cmdSwap(1)", "Swap bytes 3 and 2" },
        { "cmdSwap(0)", "Swap bytes 1 and 0" },
        { "cmdSwap(2)", "Swap words" },
        { "cmdSwap(3)", "Reverse Endian" },
        { "cmdFloats(0)", "Not a number" },
        { "cmdFloats(1)", "Minus infinity" },
        { "cmdFloats(2)", "Plus infinity" },
        { "Frame1", "Bytes" },
        { "Frame2", "Words" },
        { "Picture2", "Picture" },
        { "txtExpression", "Expression" },
        { "lblResult", "Result" },
    };
    for (const SpokenName& name : names)
        EXPECT_EQ(Spoken(Find(name.control)), name.spoken) << name.control;
}

TEST_F(FormTest, EveryWidgetHasItsOwnNameAndSomethingToSay)
{
    QSet<QString> seen;
    for (QWidget* control : window.designedArea().findChildren<QWidget*>()) {
        const QString name = control->objectName();
        // The class name stands in the message because an unnamed widget has no object name to
        // show.
        EXPECT_FALSE(name.isEmpty()) << control->metaObject()->className();
        EXPECT_FALSE(seen.contains(name)) << name.toStdString();
        seen.insert(name);
        EXPECT_FALSE(Spoken(control).trimmed().isEmpty()) << name.toStdString();
    }
    // 31 designed controls, the expression line and its result, and 32 bit boxes with 32 labels
    // make 97; since the names go into a set, any repeat leaves the count short.
    EXPECT_EQ(seen.size(), 31 + 2 + 2 * 32)
        << "the designed controls, the expression line and its result, the bit boxes and labels";
}

} // namespace
} // namespace tallyvex::testing
