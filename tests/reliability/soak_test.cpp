// A long random session on the real window: clicks, mode changes, focus moves, keys, text from
// an input method, pastes of hostile texts and expressions applied, checked after every step
// against a model of the value. SOAK_STEPS and SOAK_SEED choose the length and the session; a
// failure names both and the step.

#include "logic/charset/single_byte_charset.h"
#include "logic/expression/expression_evaluator.h"
#include "logic/reading/field_readers.h"
#include "logic/value/field_texts.h"
#include "ui/form_fixture.h"
#include "ui/text_box_widget.h"

#include <array>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <functional>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <random>
#include <sstream>

namespace tallyvex::testing {
namespace {

// Reads an environment variable as a decimal number and gives `otherwise` when it is unset or
// empty. A text strtoull cannot parse gives 0, so SOAK_STEPS=abc runs no steps.
std::uint64_t Setting(const char* name, std::uint64_t otherwise)
{
    const char* text = std::getenv(name);
    return text && *text ? std::strtoull(text, nullptr, 10) : otherwise;
}

// The object names of the ten value fields. For the byte and word names, index 8 holds the digit
// that Box, Canonical and Written read.
const QString kFields[] = { "txtBits", "txtByte(0)", "txtByte(1)", "txtByte(2)", "txtByte(3)",
    "txtWord(0)", "txtWord(1)", "txtLong", "txtAscii", "txtFloat" };

// A button's object name and the value it must leave, as a function of the value before it.
struct Command
{
    const char* button;
    std::function<std::uint32_t(std::uint32_t)> result;
};

// Clears bytes a and b, then ORs each into the other's place, so SwapBytes(0x11223344, 0, 1) gives
// 0x11224433.
std::uint32_t SwapBytes(std::uint32_t v, int a, int b)
{
    const std::uint32_t byteA = (v >> (8 * a)) & 0xFF;
    const std::uint32_t byteB = (v >> (8 * b)) & 0xFF;
    v &= ~((0xFFu << (8 * a)) | (0xFFu << (8 * b)));
    return v | (byteA << (8 * b)) | (byteB << (8 * a));
}

// The model of each button. cmdSwap(2) exchanges the words, cmdSwap(3) reverses all four bytes by
// swapping 0 with 3 and then 1 with 2, and the three cmdFloats buttons load fixed patterns.
const Command kCommands[] = {
    { "cmdSet", [](std::uint32_t) { return 0xFFFFFFFFu; } },
    { "cmdClr", [](std::uint32_t) { return 0u; } },
    { "cmdInvert", [](std::uint32_t v) { return ~v; } },
    { "cmdRshift", [](std::uint32_t v) { return v >> 1; } },
    { "cmdLshift", [](std::uint32_t v) { return v << 1; } },
    { "cmdSwap(0)", [](std::uint32_t v) { return SwapBytes(v, 0, 1); } },
    { "cmdSwap(1)", [](std::uint32_t v) { return SwapBytes(v, 2, 3); } },
    { "cmdSwap(2)", [](std::uint32_t v) { return (v << 16) | (v >> 16); } },
    { "cmdSwap(3)", [](std::uint32_t v) { return SwapBytes(SwapBytes(v, 0, 3), 1, 2); } },
    { "cmdFloats(0)", [](std::uint32_t) { return 0xFFFFFFFFu; } },
    { "cmdFloats(1)", [](std::uint32_t) { return 0xFF800000u; } },
    { "cmdFloats(2)", [](std::uint32_t) { return 0x7F800000u; } },
};

// Texts a user might paste, from the plausible to the hostile.
QStringList MakeHostileTexts()
{
    // Blank texts, numbers at and just past the byte, word and 32-bit limits, float words and
    // edges, malformed numbers, non-Latin letters, emoji, a right-to-left override, a combining
    // accent, control pictures and bytes, a line end and U+FFFF.
    QStringList texts { "", " ", "0", "-0", "7", "FF", "ffff", "FFFFFFFF", "100000000", "255",
        "256", "-128", "-129", "65535", "-32768", "4294967295", "4294967296", "-2147483648",
        "2147483647.5", "0.5", "-0.5", "1.5e3", "1e39", "-1e-46", "NAN", "-NAN", "nan(123)", "INF",
        "-INF", "infinity", " 1.5 ", "1,5", "0x10", "+7", "--1", "..", "1.40129846432482E-45",
        "3.40282346638529E+38", "abc", "Ωπσ", "日本語", "😀😀😀", "\u202E123", "A\u0300",
        "\u2401\u2421\u20AC", "\x01\x02\t\x1B", "\r\n7", "\uFFFD\uFFFF" };
    // Very long texts of 100000 digits and 5000 emoji, plus texts holding a NUL, built from
    // QChar(0) because a char literal in the list above would end at the NUL.
    texts << QString(100000, '9') << QStringLiteral("😀").repeated(5000)
          << QStringLiteral("12") + QChar(0) + QStringLiteral("34") << QString(QChar(0));
    return texts;
}

const QStringList& HostileTexts()
{
    // Built once on first use and shared by both kinds of step, so an index in a failure message
    // names the same text on every run.
    static const QStringList texts = MakeHostileTexts();
    return texts;
}

// Each view's text for a value in a display mode, written independently of the program.
QString Number(std::uint32_t value, int bits, DisplayMode mode)
{
    // Keeps the low `bits` bits, since callers pass the value already shifted so that its part
    // sits at the bottom.
    const std::uint64_t mask = (std::uint64_t { 1 } << bits) - 1;
    const std::uint64_t v = value & mask;
    if (mode == DisplayMode::Hex)
        return QStringLiteral("%1").arg(v, bits / 4, 16, QChar('0')).toUpper();
    if (mode == DisplayMode::Signed && v >> (bits - 1))
        return QString::number(static_cast<std::int64_t>(v) - static_cast<std::int64_t>(mask) - 1);
    return QString::number(v);
}

QString Canonical(const QString& field, std::uint32_t value, DisplayMode mode)
{
    if (field == "txtBits") {
        // Runs from bit 31 down after a leading blank. A point goes before bits 27, 19, 11 and 3,
        // and 11 blanks go before bits 23, 15 and 7.
        QString text = " ";
        for (int n = 31; n >= 0; --n) {
            if (n % 8 == 3)
                text += '.';
            if (n % 8 == 7 && n != 31)
                text += QString(11, ' ');
            text += (value >> n) & 1 ? '1' : '0';
        }
        return text;
    }
    if (field.startsWith("txtByte"))
        return Number(value >> (8 * (field[8].digitValue())), 8, mode);
    if (field.startsWith("txtWord"))
        return Number(value >> (16 * (field[8].digitValue())), 16, mode);
    if (field == "txtLong")
        return Number(value, 32, mode);
    if (field == "txtAscii") {
        std::u32string characters;
        // Starts from byte 0 and stops at the first zero byte, as the ASCII view does.
        for (int i = 0; i < 4 && (value >> (8 * i)) & 0xFF; ++i)
            characters += CharacterOfCode(static_cast<std::uint8_t>(value >> (8 * i)));
        return QString::fromUcs4(characters.data(), static_cast<qsizetype>(characters.size()));
    }
    // Any other name is taken as txtFloat.
    return QString::fromStdString(SingleToText<Binary32>(std::bit_cast<float>(value)));
}

class Soak : public FormTest
{
protected:
    // The bits that a field's text writes into `bits`, as its Change handler does.
    std::uint32_t Written(const QString& field, std::uint32_t bits, const std::string& text)
    {
        // Replaces the part of width `width` at `index`, e.g. place(0xAB, 8, 2) on 0x11223344 uses
        // mask 0x00FF0000 and gives 0x11AB3344.
        const auto place = [&](std::uint32_t part, int width, int index) {
            const std::uint32_t mask = ((std::uint64_t { 1 } << width) - 1) << (width * index);
            return (bits & ~mask) | ((part << (width * index)) & mask);
        };
        if (field.startsWith("txtByte"))
            return place(
                static_cast<std::uint8_t>(StringToByte(mode_, text)), 8, field[8].digitValue());
        if (field.startsWith("txtWord"))
            return place(
                static_cast<std::uint16_t>(StringToWord(mode_, text)), 16, field[8].digitValue());
        if (field == "txtLong")
            return LongPattern(StringTotLong(mode_, text));
        if (field == "txtFloat")
            return std::bit_cast<std::uint32_t>(StringToFloat<Binary32>(text));
        // Any other field is taken as the ASCII one: up to four leading codes of the text become
        // bytes 0 to 3. Bytes past the end of a shorter text keep their old values.
        for (std::size_t k = 0; k < std::min<std::size_t>(text.size(), 4); ++k)
            bits = place(static_cast<std::uint8_t>(text[k]), 8, static_cast<int>(k));
        return bits;
    }

    // The view's field that holds the focus, or an empty name.
    QString FocusedField() const
    {
        QWidget* focus = QApplication::focusWidget();
        // Only the value fields count, so focus on the expression line or a button gives an empty
        // name, and Step then takes its non-editing paths.
        return focus && qobject_cast<ui::TextBoxWidget*>(focus) ? focus->objectName() : QString();
    }

    bool InTheLine() const
    {
        QWidget* focus = QApplication::focusWidget();
        // When this is true, Step hands the remaining actions to LineStep.
        return focus && focus->objectName() == "txtExpression";
    }

    // Maps a field name to the window's TextBox. An unknown name records a failure and returns the
    // bits box so that the caller still gets a reference.
    TextBox& Box(const QString& field)
    {
        FrmMainControls& c = window.controls();
        if (field.startsWith("txtByte"))
            return c.txtByte(field[8].digitValue());
        if (field.startsWith("txtWord"))
            return c.txtWord(field[8].digitValue());
        const std::pair<const char*, TextBox*> single[]
            = { { "txtBits", c.txtBits.get() }, { "txtLong", c.txtLong.get() },
                  { "txtAscii", c.txtAscii.get() }, { "txtFloat", c.txtFloat.get() } };
        for (const auto& [name, box] : single) {
            if (field == QLatin1StringView(name))
                return *box;
        }
        ADD_FAILURE() << "no field " << field.toStdString();
        return *c.txtBits;
    }

    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }

    void TypeCharacter(char32_t character)
    {
        const QString text = QString::fromUcs4(&character, 1);
        // ASCII characters also carry their key code, upper-cased as keyboard keys are, while
        // others come as text with Qt::Key_unknown.
        QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(),
            character < 0x80 ? Qt::Key(QChar::toUpper(character)) : Qt::Key_unknown, text,
            Qt::NoModifier);
    }

    // The character as an input method commits it, after a dead key or a compose sequence.
    static void CommitCharacter(char32_t character)
    {
        QInputMethodEvent event;
        event.setCommitString(QString::fromUcs4(&character, 1));
        QApplication::sendEvent(QApplication::focusWidget(), &event);
    }

    // One random user action. Returns what it did, for the failure message; `expected` becomes
    // the value the action leaves, or stays unchanged when the action must not write.
    std::string Step(std::mt19937_64& random)
    {
        // Draws a uniform index in [0, count), so count must be positive.
        const auto pick = [&](std::size_t count) {
            return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
        };
        const QString field = FocusedField();
        const bool editing = !field.isEmpty();
        // The draw from 0 to 99 chooses the step by range: 0–11 bit clicks, 12–21 buttons, 22–27
        // modes, 28–29 leaving the fields and 30–34 tab while editing. The rest go to line steps,
        // ctrl+l, clicks into fields and edits.
        const std::size_t action = pick(100);

        if (action < 12) {
            const int bit = static_cast<int>(pick(32));
            ClickBit(bit);
            // A bit click flips that one bit.
            expected_ ^= 1u << bit;
            return "click bit " + std::to_string(bit);
        }
        if (action < 22) {
            const Command& command = kCommands[pick(std::size(kCommands))];
            ClickButton(command.button);
            expected_ = command.result(expected_);
            return std::string("click ") + command.button;
        }
        if (action < 28) {
            mode_ = AllDisplayModes[pick(AllDisplayModes.size())];
            // A mode change leaves the bits as they are and only changes how the views write them.
            ClickOption(mode_);
            return "select mode " + std::to_string(IndexOf(mode_));
        }
        if (action < 30) {
            LeaveFields();
            return "leave the fields";
        }
        // Applies only while a field has focus; otherwise these draws fall through to the later
        // cases.
        if (action < 35 && editing) {
            const bool back = pick(2) == 1;
            Press(Qt::Key_Tab, back ? Qt::ShiftModifier : Qt::NoModifier);
            return back ? "shift+tab" : "tab";
        }
        // With the expression line focused, every draw from 30 on goes to LineStep.
        if (InTheLine())
            return LineStep(random, action);
        if (action >= 35 && action < 38) {
            // The model expects ctrl+l to leave the value as it is.
            Press(Qt::Key_L, Qt::ControlModifier);
            return "ctrl+l";
        }
        // With no field focused every remaining draw clicks into one, so the editing steps below
        // always have a field.
        if (action < 45 || !editing) {
            const QString target = kFields[pick(std::size(kFields))];
            ClickInto(target);
            return "click into " + target.toStdString();
        }

        // Editing the focused field: every change of its text writes it into the bits.
        TextBox& box = Box(field);
        // The box's text and the widget's shown text from before the key, used below to decide
        // whether the key wrote the value.
        const std::string before = box.Text();
        const QString shownBefore = Field(field)->text();
        std::string what;
        bool enter = false;
        if (action < 65) {
            static const std::u32string keys = U"0123456789abcdefABCDEFG-.+eExyz ,é€Ω😀";
            const char32_t key = keys[pick(keys.size())];
            // One character in four arrives as an input method commit rather than a key press.
            const bool composed = pick(4) == 0;
            if (composed)
                CommitCharacter(key);
            else
                TypeCharacter(key);
            what = (composed ? "commit U+" : "type U+") + QString::number(key, 16).toStdString();
        } else if (action < 72) {
            Press(Qt::Key_Return);
            enter = true;
            what = "enter";
        } else if (action < 78) {
            Press(Qt::Key_Backspace);
            what = "backspace";
        } else if (action < 86) {
            static const std::pair<Qt::Key, Qt::KeyboardModifiers> moves[] = {
                { Qt::Key_Delete, {} },
                { Qt::Key_Home, {} },
                { Qt::Key_End, {} },
                { Qt::Key_Left, {} },
                { Qt::Key_Left, Qt::ShiftModifier },
                { Qt::Key_Home, Qt::ShiftModifier },
                { Qt::Key_A, Qt::ControlModifier },
                { Qt::Key_Z, Qt::ControlModifier },
                { Qt::Key_X, Qt::ControlModifier },
            };
            const auto& [key, modifiers] = moves[pick(std::size(moves))];
            // With no edit of its own left to take back, the field hands the undo key to the
            // value's history, which this model does not keep: the value is the window's to
            // choose, and every other view must still follow it.
            const bool undoesTheValue = key == Qt::Key_Z && modifiers == Qt::ControlModifier
                && !Field(field)->isUndoAvailable();
            Press(key, modifiers);
            what = QKeySequence(key | modifiers).toString().toStdString();
            if (undoesTheValue) {
                expected_ = Value();
                return what + " undoing the value in " + field.toStdString();
            }
        } else {
            const QStringList& texts = HostileTexts();
            const qsizetype index
                = static_cast<qsizetype>(pick(static_cast<std::size_t>(texts.size())));
            const bool over = pick(2) == 0;
            if (over)
                Press(Qt::Key_A, Qt::ControlModifier);
            QApplication::clipboard()->setText(texts[index]);
            Press(Qt::Key_V, Qt::ControlModifier);
            what = std::string(over ? "paste over" : "paste") + " hostile text "
                + std::to_string(index);
        }

        // Edits in the bits field must leave the value as it was, so the model is not changed.
        if (field == "txtBits")
            return what + " in txtBits";
        // Enter writes the text as it stood, then shows it in canonical form. A text that is
        // still the one the refresh wrote is not read back, so it never changes the bits, not
        // even where the float view cannot tell them apart: a NaN's payload and negative zero.
        if (enter && shownBefore != Canonical(field, expected_, mode_))
            expected_ = Written(field, expected_, before);
        else if (Field(field)->text() != shownBefore)
            expected_ = Written(field, expected_, box.Text());
        else if (Value() == Written(field, expected_, before))
            expected_ = Value(); // the same text again may or may not write it again
        return what + " in " + field.toStdString();
    }

    // Editing the expression line: only Enter, and the undo key with no typing of the line's to
    // take back, change the value.
    std::string LineStep(std::mt19937_64& random, std::size_t action)
    {
        const auto pick = [&](std::size_t count) {
            return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
        };
        QLineEdit* line = Field("txtExpression");
        if (action < 60) {
            static const std::u32string keys = U"x0123456789abfAF+-*/%<>&|^~!() '.,é€😀";
            const char32_t key = keys[pick(keys.size())];
            TypeCharacter(key);
            return "type U+" + QString::number(key, 16).toStdString() + " in the line";
        }
        if (action < 68) {
            // The line is evaluated against the model's value before Enter, so the model knows
            // what Enter must leave.
            const QList<uint> text = line->text().toUcs4();
            const auto result = EvaluateExpression<Layout32>(
                std::u32string(text.begin(), text.end()), expected_, mode_);
            Press(Qt::Key_Return);
            // A refused expression leaves the value unchanged.
            if (result.ok())
                expected_ = result.value;
            return "enter in the line";
        }
        if (action < 86) {
            static const std::pair<Qt::Key, Qt::KeyboardModifiers> keys[] = {
                { Qt::Key_Escape, {} },
                { Qt::Key_Up, {} },
                { Qt::Key_Down, {} },
                { Qt::Key_Backspace, {} },
                { Qt::Key_Left, Qt::ShiftModifier },
                { Qt::Key_Home, {} },
                { Qt::Key_A, Qt::ControlModifier },
                { Qt::Key_Z, Qt::ControlModifier },
                { Qt::Key_X, Qt::ControlModifier },
            };
            const auto& [key, modifiers] = keys[pick(std::size(keys))];
            // As in Step, undo with no typing left to take back acts on the value, so the model
            // takes the window's value.
            const bool undoesTheValue
                = key == Qt::Key_Z && modifiers == Qt::ControlModifier && !line->isUndoAvailable();
            Press(key, modifiers);
            if (undoesTheValue)
                expected_ = Value();
            return QKeySequence(key | modifiers).toString().toStdString() + " in the line";
        }
        // The remaining draws paste at the cursor, and unlike in the fields nothing is selected
        // first.
        const QStringList& texts = HostileTexts();
        const qsizetype index
            = static_cast<qsizetype>(pick(static_cast<std::size_t>(texts.size())));
        QApplication::clipboard()->setText(texts[index]);
        Press(Qt::Key_V, Qt::ControlModifier);
        return "paste hostile text " + std::to_string(index) + " in the line";
    }

    void ExpectTheModel(const std::string& step)
    {
        // The line may never hold more than LongestExpression characters, even after the long
        // pastes.
        EXPECT_LE(Field("txtExpression")->text().toUcs4().size(), LongestExpression) << step;
        EXPECT_TRUE(window.isVisible()) << step;
        EXPECT_EQ(Value(), expected_) << step;
        const QString focused = FocusedField();
        for (const QString& name : kFields) {
            const bool hasFocus = name == focused;
            if (name != "txtBits") {
                // A tag of "1" marks the field that has focus, and every other field must not
                // carry it; the bits field is left out of this check.
                EXPECT_EQ(Box(name).Tag() == "1", hasFocus)
                    << step << ": lock of " << name.toStdString();
            }
            // The field being edited keeps the user's text; every other view shows the bits.
            if (!hasFocus) {
                EXPECT_EQ(Field(name)->text(), Canonical(name, expected_, mode_))
                    << step << ": view " << name.toStdString();
            }
        }
    }

    // The value the window must hold after each step; the start check expects the window to begin
    // at 0.
    std::uint32_t expected_ = 0;
    // The display mode last selected, which starts at Hex as the start check assumes.
    DisplayMode mode_ = DisplayMode::Hex;
};

TEST_F(Soak, EveryViewFollowsTheBitsAndOnlyWritesChangeThem)
{
    // Defaults to 3000 steps from seed 1, and the same seed gives the same sequence of drawn
    // actions.
    const std::uint64_t steps = Setting("SOAK_STEPS", 3000);
    const std::uint64_t seed = Setting("SOAK_SEED", 1);
    std::mt19937_64 random(seed);
    std::deque<std::string> recent;
    ExpectTheModel("start");

    // Stops at the first failing step so that later steps do not pile up messages.
    for (std::uint64_t n = 1; n <= steps && !HasFailure(); ++n) {
        const std::string step = Step(random);
        QApplication::processEvents();
        recent.push_back(step);
        // Keeps only the last 12 steps for the failure report.
        if (recent.size() > 12)
            recent.pop_front();
        std::ostringstream where;
        where << "SOAK_SEED=" << seed << " step " << n << " of " << steps << " (" << step << ")";
        ExpectTheModel(where.str());
    }
    if (HasFailure()) {
        std::ostringstream history;
        for (const std::string& step : recent)
            history << "\n  " << step;
        ADD_FAILURE() << "the last steps before the failure:" << history.str();
    }
    // Printed on success too, so the log shows every run's length and seed.
    std::printf("soak: %llu steps from seed %llu\n", static_cast<unsigned long long>(steps),
        static_cast<unsigned long long>(seed));
}

} // namespace
} // namespace tallyvex::testing
