#include "logic/fake_controls.h"

#include "logic/charset/single_byte_charset.h"
#include "logic/charset/utf8_text.h"
#include "logic/contract/key_codes.h"
#include "logic/value/display_mode.h"
#include "logic/value/value_layout.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace tallyvex::testing {

namespace {

// An array element's name, such as "txtByte" with 2 giving "txtByte(2)".
std::string ElementName(const std::string& arrayName, int Index)
{
    return arrayName + "(" + std::to_string(Index) + ")";
}

// The UTF-8 of codes as the field shows them.
std::string ShownUtf8(std::string_view codes)
{
    return Utf8Of(TextOfCodes(codes));
}

// Pasted text arrives as characters; a character outside the set lands as "?", as on the
// window. Text that is no UTF-8 at all lands as one "?".
std::string CodesOfUtf8(std::string_view text)
{
    return CodesOfText(DecodedUtf8(text).value_or(U"?"));
}

} // namespace

FakeControl::FakeControl(FakeWindowState& window, std::string name)
    : window_(window)
    , name_(std::move(name))
{ }

// As on the window, the control that gets the focus has it already while the one that had it
// raises LostFocus.
void FakeControl::TakeFocus()
{
    // Focusing the control that already has the focus raises neither LostFocus nor GotFocus.
    FakeControl* previous = window_.focused;
    if (previous == this)
        return;
    window_.focused = this;
    if (previous)
        previous->RaiseLostFocus();
    RaiseGotFocus();
}

// Check box

FakeCheckBox::FakeCheckBox(FakeWindowState& window, std::string name, int left, int width)
    : FakeControl(window, std::move(name))
    , left_(left)
    , width_(width)
{ }

int FakeCheckBox::Value() const
{
    // Each read is counted in the shared window state, so tests can see how often the program
    // reads the boxes.
    ++window_.checkBoxReads;
    return value_;
}

void FakeCheckBox::SetValue(int value)
{
    // Any nonzero value counts as checked, so SetValue(5) stores 1. Setting the state the box
    // already has raises no Click and leaves clicks_ unchanged.
    const int checked = value != 0 ? 1 : 0;
    if (checked == value_)
        return;
    value_ = checked;
    ++clicks_;
    Raise(Click);
}

std::unique_ptr<CheckBox> FakeCheckBox::LoadCopy(
    int Index, const ElementNames& names, const CheckBox&) const
{
    auto copy = std::make_unique<FakeCheckBox>(
        window_, ElementName(names.objectName, Index), left_, width_);
    // A loaded copy keeps the original's place and width under its element name, and starts
    // hidden.
    copy->visible_ = false;
    return copy;
}

void FakeCheckBox::ClickWithMouse()
{
    TakeFocus();
    // A mouse click always flips the state, so it always raises Click, after the focus has moved.
    SetValue(value_ == 0 ? 1 : 0);
}

// Label

FakeLabel::FakeLabel(std::string name, int left)
    : name_(std::move(name))
    , left_(left)
{ }

std::unique_ptr<Label> FakeLabel::LoadCopy(int Index, const ElementNames& names, const Label&) const
{
    auto copy = std::make_unique<FakeLabel>(ElementName(names.objectName, Index), left_);
    // A label copy carries the caption over, unlike a check box copy, and starts hidden.
    copy->caption_ = caption_;
    copy->visible_ = false;
    return copy;
}

// Text box

std::string FakeTextBox::Text() const
{
    return text_.substr(0, text_.find('\0'));
}

// The program's write: the caret goes to the end, and the same text again changes nothing.
void FakeTextBox::SetText(std::string_view text)
{
    // The text is cut at the first NUL before the comparison, so "ab\0cd" is stored as "ab" and
    // raises no Change if "ab" is already shown. Clearing both stacks keeps Undo from going back
    // past the program's write.
    const std::string_view codes = text.substr(0, text.find('\0'));
    if (codes == text_)
        return;
    text_ = codes;
    earlierTexts_.clear();
    undoneTexts_.clear();
    selStart_ = static_cast<int>(text_.size());
    selLength_ = 0;
    ++changes_;
    Raise(Change);
}

void FakeTextBox::SetSelStart(int position)
{
    // The caret is clamped into the text, so position 10 in "abcd" becomes 4 and -1 becomes 0.
    selStart_ = std::clamp(position, 0, static_cast<int>(text_.size()));
    selLength_ = 0;
}

void FakeTextBox::Select(int start, int length)
{
    selStart_ = std::clamp(start, 0, static_cast<int>(text_.size()));
    // The length is clamped to what remains after the start. In "abcd", Select(3, 5) selects one
    // code, and a negative length selects nothing.
    selLength_ = std::clamp(length, 0, static_cast<int>(text_.size()) - selStart_);
}

void FakeTextBox::ReplaceSelection(std::string_view codes)
{
    // The new text is built in a copy, so an edit that changes nothing still moves the caret but
    // adds no undo entry and raises no Change.
    std::string text = text_;
    text.replace(static_cast<std::size_t>(selStart_), static_cast<std::size_t>(selLength_), codes);
    selStart_ += static_cast<int>(codes.size());
    selLength_ = 0;
    if (text == text_)
        return;
    // The old text goes onto the undo stack, and a fresh edit drops anything that could have been
    // redone.
    earlierTexts_.push_back(std::exchange(text_, std::move(text)));
    undoneTexts_.clear();
    ++changes_;
    Raise(Change);
}

void FakeTextBox::PressUndo()
{
    // With nothing to undo, the UndoValue event is raised for the program to handle instead.
    if (earlierTexts_.empty()) {
        Raise(UndoValue);
        return;
    }
    // The current text moves onto the redo stack, the caret goes to the end, and Change is raised
    // as for an edit.
    undoneTexts_.push_back(std::exchange(text_, earlierTexts_.back()));
    earlierTexts_.pop_back();
    SetSelStart(static_cast<int>(text_.size()));
    ++changes_;
    Raise(Change);
}

void FakeTextBox::PressRedo()
{
    if (undoneTexts_.empty()) {
        Raise(RedoValue);
        return;
    }
    // This mirrors PressUndo: the current text goes back onto the undo stack.
    earlierTexts_.push_back(std::exchange(text_, undoneTexts_.back()));
    undoneTexts_.pop_back();
    SetSelStart(static_cast<int>(text_.size()));
    ++changes_;
    Raise(Change);
}

void FakeTextBox::Press(std::int16_t KeyAscii)
{
    // Enter ends the text's own history, whatever KeyPress makes of it.
    if (KeyAscii == Enter) {
        // The history is cleared before KeyPress is raised, so the handler already sees a box with
        // no history.
        earlierTexts_.clear();
        undoneTexts_.clear();
    }
    Raise(KeyPress, KeyAscii);
    if (KeyAscii == Backspace) {
        // Backspace with no selection selects the code before the caret. At position 0 nothing is
        // selected, so the empty replacement changes nothing and raises no Change.
        if (selLength_ == 0 && selStart_ > 0)
            Select(selStart_ - 1, 1);
        ReplaceSelection({});
    } else if (KeyAscii > 0 && KeyAscii <= 0xFF && KeyAscii != Enter) {
        // Codes 1 to 255 other than Enter are inserted as one code. Zero, negative and larger
        // values insert nothing.
        ReplaceSelection(std::string(1, static_cast<char>(KeyAscii)));
    }
}

void FakeTextBox::PressDelete()
{
    // At the end of the text, Select clamps the length to 0, so Delete removes nothing.
    if (selLength_ == 0)
        Select(selStart_, 1);
    ReplaceSelection({});
}

// As the window does: the handler sees the text that stays before and after the paste, and may
// rewrite it or refuse it; a refused paste changes nothing.
void FakeTextBox::PasteText(std::string_view text)
{
    // With nothing to insert and nothing selected, no Paste event is raised.
    if (text.empty() && selLength_ == 0)
        return;
    const auto start = static_cast<std::size_t>(selStart_);
    // The handler gets the pasted text, an empty refusal, and the text before and after the
    // selection as UTF-8, and it may change the text or the refusal.
    PastedText pasted { std::string(text), {}, ShownUtf8(std::string_view(text_).substr(0, start)),
        ShownUtf8(std::string_view(text_).substr(start + static_cast<std::size_t>(selLength_))) };
    Raise(Paste, pasted);
    // The refusal is kept for tests to read. A non-empty refusal leaves the text and the selection
    // untouched.
    refusal_ = pasted.refusal;
    if (refusal_.empty())
        ReplaceSelection(CodesOfUtf8(pasted.text));
}

// Expression box

// As a text box's: the same text again changes nothing, and the program's write ends the
// text's own history.
void FakeExpressionBox::SetText(std::u32string_view text)
{
    // Unlike FakeTextBox::SetText, there is no cut at NUL and no change counter.
    if (text == text_)
        return;
    text_ = text;
    earlierTexts_.clear();
    undoneTexts_.clear();
    selStart_ = text_.size();
    selLength_ = 0;
    Raise(Change);
}

void FakeExpressionBox::SelectAll()
{
    selStart_ = 0;
    selLength_ = text_.size();
}

void FakeExpressionBox::ReplaceSelection(std::u32string_view characters)
{
    // The whole text must fit after the replacement. For example, 10 characters with 3 selected
    // and 2 typed give 9. Anything over maxLength_ raises Refused and leaves the text and the
    // caret as they were.
    if (text_.size() - selLength_ + characters.size() > maxLength_) {
        Raise(Refused);
        return;
    }
    std::u32string text = text_;
    text.replace(selStart_, selLength_, characters);
    selStart_ += characters.size();
    selLength_ = 0;
    if (text == text_)
        return;
    earlierTexts_.push_back(std::exchange(text_, std::move(text)));
    undoneTexts_.clear();
    Raise(Change);
}

void FakeExpressionBox::Type(std::u32string_view characters)
{
    // Each character is a separate replacement, so each raises its own Change and adds its own
    // undo entry. Typing past maxLength_ keeps the characters that fit and refuses each one after
    // them.
    for (const char32_t character : characters)
        ReplaceSelection(std::u32string_view(&character, 1));
}

void FakeExpressionBox::PressDelete()
{
    if (selLength_ == 0)
        selLength_ = std::min<std::size_t>(1, text_.size() - selStart_);
    ReplaceSelection({});
}

void FakeExpressionBox::PasteText(std::u32string_view text)
{
    // The length check covers the whole pasted text, so a paste that would not fit is refused
    // entirely.
    ReplaceSelection(text);
}

// Enter ends the text's own history, as in a text box, whatever KeyDown makes of it.
void FakeExpressionBox::Press(KeyCode key)
{
    if (key == KeyCode::Enter) {
        earlierTexts_.clear();
        undoneTexts_.clear();
    }
    Raise(KeyDown, key);
}

void FakeExpressionBox::TakeBack(std::vector<std::u32string>& from, std::vector<std::u32string>& to)
{
    // Undo and redo share this step: the current text goes onto the other stack and the taken text
    // becomes current, with the caret at the end.
    to.push_back(std::exchange(text_, from.back()));
    from.pop_back();
    selStart_ = text_.size();
    selLength_ = 0;
    Raise(Change);
}

void FakeExpressionBox::PressUndo()
{
    if (earlierTexts_.empty())
        Raise(UndoValue);
    else
        TakeBack(earlierTexts_, undoneTexts_);
}

void FakeExpressionBox::PressRedo()
{
    if (undoneTexts_.empty())
        Raise(RedoValue);
    else
        TakeBack(undoneTexts_, earlierTexts_);
}

// Option button

FakeOptionButton::FakeOptionButton(
    FakeWindowState& window, std::string name, const std::vector<FakeOptionButton*>& group)
    : FakeControl(window, std::move(name))
    , group_(group)
{ }

void FakeOptionButton::SetValue(bool selected)
{
    // SetValue(false) never deselects, and selecting the button that is already selected raises no
    // Click. Clearing runs over the whole group, this button included, before it is set.
    if (!selected || selected_)
        return;
    for (FakeOptionButton* button : group_)
        button->selected_ = false;
    selected_ = true;
    Raise(Click);
}

void FakeOptionButton::ClickWithMouse()
{
    TakeFocus();
    SetValue(true);
}

// Command button

void FakeCommandButton::ClickWithMouse()
{
    TakeFocus();
    Raise(Click);
}

// The window

namespace {

// The designs' places of bit 0's box and number, in twips, in the 32-bit and the 64-bit window.
constexpr int FirstBitLeft = 6780;
constexpr int FirstBitLeft64 = 13800;
constexpr int BitBoxWidth = 195;

} // namespace

FakeFrmMain::FakeFrmMain(int bits)
{
    FrmMainControls& c = controls_;
    const auto field = [this](const std::string& name) {
        auto made = std::make_unique<FakeTextBox>(state_, name);
        fields_.push_back(made.get());
        return made;
    };
    const auto button = [this](const std::string& name) {
        auto made = std::make_unique<FakeCommandButton>(state_, name);
        buttons_.push_back(made.get());
        return made;
    };
    for (const DisplayMode mode : AllDisplayModes) {
        const auto i = static_cast<int>(IndexOf(mode));
        // Every option holds modes_ by reference, and modes_ fills as the loop goes on, so each
        // button sees the complete group once the loop is done.
        auto option = std::make_unique<FakeOptionButton>(state_, ElementName("optDec", i), modes_);
        modes_.push_back(option.get());
        c.optDec.Add(i, std::move(option));
    }
    modes_.front()->SetValue(true); // before the handlers are connected, as in the design
    c.cmdInvert = button("cmdInvert");
    c.cmdSet = button("cmdSet");
    c.cmdClr = button("cmdClr");
    c.cmdLshift = button("cmdLshift");
    c.cmdRshift = button("cmdRshift");
    const bool wide = bits > 32;
    // The wide window has 8 swap buttons and the narrow one has 4.
    for (int i = 0; i < (wide ? 8 : 4); ++i)
        c.cmdSwap.Add(i, button(ElementName("cmdSwap", i)));
    for (int i = 0; i < 3; ++i)
        c.cmdFloats.Add(i, button(ElementName("cmdFloats", i)));

    const int firstBitLeft = wide ? FirstBitLeft64 : FirstBitLeft;
    // Only element 0 of chkBit and lblBit is made here, at the design's place for the width.
    c.chkBit.Add(0, std::make_unique<FakeCheckBox>(state_, "chkBit(0)", firstBitLeft, BitBoxWidth));
    auto bitNumber = std::make_unique<FakeLabel>("lblBit(0)", firstBitLeft);
    bitNumber->SetCaption("0");
    c.lblBit.Add(0, std::move(bitNumber));

    c.txtBits = field("txtBits");
    // There are bits / 8 byte fields and bits / 16 word fields, so 32 bits gives 4 and 2 and 64
    // bits gives 8 and 4. Dword fields exist only in the wide window, 2 of them.
    for (int i = 0; i < bits / 8; ++i)
        c.txtByte.Add(i, field(ElementName("txtByte", i)));
    for (int i = 0; i < bits / 16; ++i)
        c.txtWord.Add(i, field(ElementName("txtWord", i)));
    for (int i = 0; wide && i < bits / 32; ++i)
        c.txtDword.Add(i, field(ElementName("txtDword", i)));
    c.txtLong = field("txtLong");
    c.txtAscii = field("txtAscii");
    c.txtFloat = field("txtFloat");
    auto expression = std::make_unique<FakeExpressionBox>(state_, "txtExpression");
    expression_ = expression.get();
    c.txtExpression = std::move(expression);
}

void FakeFrmMain::Show()
{
    // Load is raised before txtBits takes the focus, so the Load handlers run before its GotFocus.
    Raise(controls_.Load);
    Field("txtBits").TakeFocus();
}

FakeTextBox& FakeFrmMain::Field(std::string_view name) const
{
    // Fields are searched by name in the order they were made. An unknown name throws
    // invalid_argument.
    for (FakeTextBox* field : fields_) {
        if (field->Name() == name)
            return *field;
    }
    throw std::invalid_argument("no field " + std::string(name));
}

FakeCommandButton& FakeFrmMain::Button(std::string_view name) const
{
    for (FakeCommandButton* button : buttons_) {
        if (button->Name() == name)
            return *button;
    }
    throw std::invalid_argument("no button " + std::string(name));
}

FakeCheckBox& FakeFrmMain::Bit(int Index) const
{
    return static_cast<FakeCheckBox&>(controls_.chkBit(Index));
}

FakeLabel& FakeFrmMain::BitNumber(int Index) const
{
    return static_cast<FakeLabel&>(controls_.lblBit(Index));
}

FakeOptionButton& FakeFrmMain::Option(int Index) const
{
    // at() throws out_of_range for an index past the last mode.
    return *modes_.at(static_cast<std::size_t>(Index));
}

FakeExpressionBox& FakeFrmMain::Expression() const
{
    return *expression_;
}

} // namespace tallyvex::testing
