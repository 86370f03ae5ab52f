#pragma once

// The controls' contract kept in memory, with no toolkit: each control holds its properties and
// raises its events in the order controls.h states, so that the form's procedures run in the
// logic's own test program as they do on the window. What a user does to a control (types a
// key, pastes, clicks) is a method of the control; texts are codes of the single-byte set.

#include "logic/contract/controls.h"
#include "logic/form/frmMain_controls.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tallyvex::testing {

class FakeControl;

// What the controls of one window share.
struct FakeWindowState
{
    FakeControl* focused = nullptr;
    // How many times CheckBox::Value has been called.
    long checkBoxReads = 0;
};

// A control that can hold the focus.
class FakeControl
{
public:
    FakeControl(FakeWindowState& window, std::string name);
    FakeControl(const FakeControl&) = delete;
    FakeControl& operator=(const FakeControl&) = delete;
    virtual ~FakeControl() = default;

    // The design name, "txtByte(2)" for an element of an array.
    const std::string& Name() const { return name_; }
    bool HasFocus() const { return window_.focused == this; }
    // Moves the focus here: the text box that had it raises LostFocus, then this one GotFocus.
    // A control that has the focus already raises nothing.
    void TakeFocus();

protected:
    virtual void RaiseGotFocus() { }
    virtual void RaiseLostFocus() { }

    FakeWindowState& window_;

private:
    std::string name_;
};

class FakeCheckBox final : public CheckBox, public FakeControl
{
public:
    FakeCheckBox(FakeWindowState& window, std::string name, int left, int width);

    int Value() const override;
    void SetValue(int value) override;
    int Left() const override { return left_; }
    void SetLeft(int twips) override { left_ = twips; }
    int Width() const override { return width_; }
    void SetVisible(bool visible) override { visible_ = visible; }
    void SetToolTipText(std::string_view text) override { toolTip_ = text; }
    std::unique_ptr<CheckBox> LoadCopy(
        int Index, const ElementNames& names, const CheckBox& previous) const override;

    // A mouse click: the box takes the focus, then toggles.
    void ClickWithMouse();
    // The value as the user sees it; not counted as a read.
    int Shown() const { return value_; }
    bool Visible() const { return visible_; }
    const std::string& ToolTipText() const { return toolTip_; }
    int Clicks() const { return clicks_; }

private:
    int value_ = 0;
    int left_;
    int width_;
    bool visible_ = true;
    std::string toolTip_;
    int clicks_ = 0;
};

class FakeLabel final : public Label
{
public:
    FakeLabel(std::string name, int left);

    void SetCaption(std::string_view caption) override { caption_ = caption; }
    void SetLeft(int twips) override { left_ = twips; }
    void SetVisible(bool visible) override { visible_ = visible; }
    void SetToolTipText(std::string_view text) override { toolTip_ = text; }
    std::unique_ptr<Label> LoadCopy(
        int Index, const ElementNames& names, const Label& previous) const override;

    const std::string& Name() const { return name_; }
    const std::string& Caption() const { return caption_; }
    int Left() const { return left_; }
    bool Visible() const { return visible_; }
    const std::string& ToolTipText() const { return toolTip_; }

private:
    std::string name_;
    std::string caption_;
    int left_;
    bool visible_ = true;
    std::string toolTip_;
};

class FakeTextBox final : public TextBox, public FakeControl
{
public:
    using FakeControl::FakeControl;

    std::string Text() const override;
    void SetText(std::string_view text) override;
    int SelLength() const override { return selLength_; }
    void SetSelStart(int position) override;
    void SetBackColor(Colour colour) override { backColour_ = colour; }
    void SetFocus() override { TakeFocus(); }

    // One key typed: KeyPress first, then the character, or the code KeyPress left in its
    // place, replaces the selection; Backspace deletes, Enter and 0 leave the text alone.
    void Press(std::int16_t KeyAscii);
    // The Delete key, which passes no KeyPress.
    void PressDelete();
    // Pastes UTF-8 text over the selection, or at the caret, as its Paste handler leaves it.
    void PasteText(std::string_view text);
    void Select(int start, int length);
    void SelectAll() { Select(0, static_cast<int>(text_.size())); }
    // The undo and redo keys: they take back the user's own edits of the text since the
    // program last wrote it or Enter was pressed, and then raise UndoValue and RedoValue.
    void PressUndo();
    void PressRedo();

    // The text in full, past a zero character too.
    const std::string& Shown() const { return text_; }
    int SelStart() const { return selStart_; }
    Colour BackColor() const { return backColour_; }
    // Why the last paste did not land, or empty when it did.
    const std::string& Refusal() const { return refusal_; }
    // How many times the text has changed.
    int Changes() const { return changes_; }

protected:
    void RaiseGotFocus() override { Raise(GotFocus); }
    void RaiseLostFocus() override { Raise(LostFocus); }

private:
    // A user's edit: replaces the selection with `codes`, leaves the caret after them, and
    // raises Change if the text changed.
    void ReplaceSelection(std::string_view codes);

    std::string text_;
    int selStart_ = 0;
    int selLength_ = 0;
    Colour backColour_ = FieldColour;
    std::string refusal_;
    int changes_ = 0;
    // The texts before each edit of the user's, and those the undo key took back.
    std::vector<std::string> earlierTexts_;
    std::vector<std::string> undoneTexts_;
};

// The line of expressions, in Unicode characters. The user's edits are refused whole beyond
// MaxLength; the keys it reports go to KeyDown first, and the line itself has no use for them.
class FakeExpressionBox final : public ExpressionBox, public FakeControl
{
public:
    using FakeControl::FakeControl;

    std::u32string Text() const override { return text_; }
    void SetText(std::u32string_view text) override;
    void SelectAll() override;
    void SetMaxLength(std::size_t characters) override { maxLength_ = characters; }
    void SetResult(const LineResult& result) override { result_ = result; }

    // Types the characters one at a time at the caret, over the selection.
    void Type(std::u32string_view characters);
    // Pastes the text over the selection, or at the caret, as one edit.
    void PasteText(std::u32string_view text);
    // The Delete key: deletes the selection, or the character after the caret.
    void PressDelete();
    // Enter, Escape, Up or Down: KeyDown first, with the selection left as it is.
    void Press(KeyCode key);
    // The undo and redo keys, as a text box's (FakeTextBox).
    void PressUndo();
    void PressRedo();

    const std::string& Result() const { return result_.text; }
    // What "Copy result" copies, and the character an error is underlined at.
    const std::string& ResultLiteral() const { return result_.literal; }
    std::optional<std::size_t> ErrorAt() const { return result_.errorAt; }
    std::size_t SelStart() const { return selStart_; }
    std::size_t SelLength() const { return selLength_; }
    std::size_t MaxLength() const { return maxLength_; }

private:
    // A user's edit: replaces the selection with `characters` unless the text would grow past
    // MaxLength, leaves the caret after them, and raises Change if the text changed.
    void ReplaceSelection(std::u32string_view characters);
    // Takes a text from one of the histories back, keeping the current one in the other.
    void TakeBack(std::vector<std::u32string>& from, std::vector<std::u32string>& to);

    std::u32string text_;
    std::size_t selStart_ = 0;
    std::size_t selLength_ = 0;
    std::size_t maxLength_ = std::u32string::npos;
    LineResult result_;
    std::vector<std::u32string> earlierTexts_;
    std::vector<std::u32string> undoneTexts_;
};

class FakeOptionButton final : public OptionButton, public FakeControl
{
public:
    // `group` holds every button of the group, this one too.
    FakeOptionButton(
        FakeWindowState& window, std::string name, const std::vector<FakeOptionButton*>& group);

    bool Value() const override { return selected_; }
    void SetValue(bool selected) override;

    // A mouse click: the button takes the focus, then is selected.
    void ClickWithMouse();

private:
    const std::vector<FakeOptionButton*>& group_;
    bool selected_ = false;
};

class FakeCommandButton final : public CommandButton, public FakeControl
{
public:
    using FakeControl::FakeControl;

    // A mouse click: the button takes the focus, then raises Click.
    void ClickWithMouse();
};

// The main window's controls as its design makes them, hex selected, bit 0's box and number,
// which Load copies for the other bits; for a value of 64 bits, with the fields and swap buttons
// of the wider window, whose one row of boxes starts further right.
class FakeFrmMain
{
public:
    explicit FakeFrmMain(int bits = 32);

    FrmMainControls& controls() { return controls_; }
    // Raises Load, then gives the focus to the first control in tab order, the bit text, as
    // the window does when first shown.
    void Show();

    // By design name: "txtBits", "txtByte(2)", "cmdSwap(3)"...
    FakeTextBox& Field(std::string_view name) const;
    FakeCommandButton& Button(std::string_view name) const;
    FakeCheckBox& Bit(int Index) const;
    FakeLabel& BitNumber(int Index) const;
    FakeOptionButton& Option(int Index) const;
    FakeExpressionBox& Expression() const;
    const FakeControl* Focused() const { return state_.focused; }
    // The undo and redo keys where no text box takes them.
    void PressUndo() { Raise(controls_.UndoValue); }
    void PressRedo() { Raise(controls_.RedoValue); }
    long CheckBoxReads() const { return state_.checkBoxReads; }

private:
    FakeWindowState state_;
    std::vector<FakeOptionButton*> modes_;
    FrmMainControls controls_;
    std::vector<FakeTextBox*> fields_;
    std::vector<FakeCommandButton*> buttons_;
    FakeExpressionBox* expression_ = nullptr;
};

} // namespace tallyvex::testing
