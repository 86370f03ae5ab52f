#pragma once

// The controls as the form's procedures use them: the properties, methods and events they rely
// on, with the toolkit's ordering rules. The procedures own this contract; the window layer
// implements it on the toolkit, so nothing here names the toolkit.
//
// Ordering rules the form relies on:
// - Writing a check box Value that differs raises its Click before the write returns; writing
//   the current value raises nothing. A mouse click toggles the box and raises Click.
// - Writing a different Text raises Change before the write returns; typing, deleting or
//   pasting raises Change after the text has changed.
// - KeyPress runs before a typed character reaches the text box: KeyAscii 0 discards it,
//   another code replaces it (the codes of Enter and Backspace are in key_codes.h). Shortcuts
//   and pasted text never pass it.
// - Moving the focus raises LostFocus on the old and GotFocus on the new control, before the
//   Click of a clicked button or box.
// - Selecting an option button deselects the rest of its group and raises Click.
// - A text holds nothing from its first zero character on.
// - Details runs when the user hovers over a text box or a screen reader asks for its
//   description, and nowhere else; CopyLiteral and CopyViews run when the user picks "Copy as
//   C/C++ literal" or "Copy all views" in its context menu. Each fills in a UTF-8 text.
// - Paste runs with text pasted or dropped into a text box, in UTF-8, before it reaches the
//   text, with the text that stays before and after it; the handler may rewrite it, and Change
//   follows as for any other edit. Or it may refuse it by giving a reason: then the text box
//   keeps its text, raises no Change, and shows the reason at the field.
// - The undo and redo keys in a text box undo and redo its own text while it has any edit to
//   take back; then they raise its UndoValue and RedoValue. Enter ends the text's own history.
// - The expression box raises KeyDown for Enter, Escape, Up and Down before it handles them
//   itself; a KeyCode of 0 handles the key. Its undo and redo keys behave as a text box's.
//   An edit of the user's that would make its text longer than MaxLength characters is refused
//   whole, never cut, and raises Refused; the text stays as it was. Marking the character an
//   error points at neither selects it nor changes the text, the caret or the text's history.

#include "logic/contract/events.h"
#include "logic/contract/field_colours.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace tallyvex {

// Where a control array names the elements that Load creates: object name "chkBit(5)" and,
// for a screen reader, "Bit 5".
struct ElementNames
{
    std::string objectName;
    std::string accessiblePrefix;
};

// Text pasted or dropped into a text box, as its Paste handler leaves it.
struct PastedText
{
    std::string text; // UTF-8
    std::string refusal; // why nothing lands; empty to let the text land
    // The field's text that stays before and after it (what the paste replaces goes).
    std::string before;
    std::string after;
};

// The base of every control: not copyable, and destroyed through the contract.
class Control
{
public:
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control() = default;

protected:
    Control() = default;
};

class CheckBox : public Control
{
public:
    virtual int Value() const = 0; // 0 unchecked, 1 checked
    virtual void SetValue(int value) = 0;
    virtual int Left() const = 0; // twips
    virtual void SetLeft(int twips) = 0;
    virtual int Width() const = 0;
    virtual void SetVisible(bool visible) = 0;
    // Shown on hovering and given to screen readers as the description; UTF-8.
    virtual void SetToolTipText(std::string_view text) = 0;

    Event<> Click;

    struct IndexedEvents
    {
        Event<int> Click;
    };
    void ForwardEvents(IndexedEvents& events, int Index)
    {
        Click = [&events, Index] { Raise(events.Click, Index); };
    }
    // A hidden copy of this box (size, top, colours, font, caption) that follows `previous` in
    // tab order.
    virtual std::unique_ptr<CheckBox> LoadCopy(
        int Index, const ElementNames& names, const CheckBox& previous) const = 0;
};

class Label : public Control
{
public:
    virtual void SetCaption(std::string_view caption) = 0;
    virtual void SetLeft(int twips) = 0;
    virtual void SetVisible(bool visible) = 0;
    // Shown on hovering and given to screen readers as the description; UTF-8.
    virtual void SetToolTipText(std::string_view text) = 0;

    struct IndexedEvents
    { };
    void ForwardEvents(IndexedEvents&, int) { }
    virtual std::unique_ptr<Label> LoadCopy(
        int Index, const ElementNames& names, const Label& previous) const = 0;
};

class TextBox : public Control
{
public:
    // The text as codes of the single-byte character set, up to its first zero character.
    virtual std::string Text() const = 0;
    virtual void SetText(std::string_view text) = 0;
    // A text slot that the toolkit never interprets.
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string_view tag) { tag_ = tag; }
    virtual int SelLength() const = 0;
    virtual void SetSelStart(int position) = 0;
    virtual void SetBackColor(Colour colour) = 0;
    virtual void SetFocus() = 0;

    Event<> Change;
    Event<std::int16_t&> KeyPress;
    Event<> GotFocus;
    Event<> LostFocus;
    Event<std::string&> Details;
    Event<std::string&> CopyLiteral;
    Event<std::string&> CopyViews;
    Event<PastedText&> Paste;
    Event<> UndoValue;
    Event<> RedoValue;

    struct IndexedEvents
    {
        Event<int> Change;
        Event<int, std::int16_t&> KeyPress;
        Event<int> GotFocus;
        Event<int> LostFocus;
        Event<int, std::string&> Details;
        Event<int, std::string&> CopyLiteral;
        Event<int, std::string&> CopyViews;
        Event<int, PastedText&> Paste;
        Event<int> UndoValue;
        Event<int> RedoValue;
    };
    void ForwardEvents(IndexedEvents& events, int Index)
    {
        Change = [&events, Index] { Raise(events.Change, Index); };
        KeyPress
            = [&events, Index](std::int16_t& KeyAscii) { Raise(events.KeyPress, Index, KeyAscii); };
        GotFocus = [&events, Index] { Raise(events.GotFocus, Index); };
        LostFocus = [&events, Index] { Raise(events.LostFocus, Index); };
        const auto forwardText = [&events, Index](Event<int, std::string&> IndexedEvents::*event) {
            return
                [&events, Index, event](std::string& text) { Raise(events.*event, Index, text); };
        };
        Details = forwardText(&IndexedEvents::Details);
        CopyLiteral = forwardText(&IndexedEvents::CopyLiteral);
        CopyViews = forwardText(&IndexedEvents::CopyViews);
        Paste = [&events, Index](PastedText& pasted) { Raise(events.Paste, Index, pasted); };
        UndoValue = [&events, Index] { Raise(events.UndoValue, Index); };
        RedoValue = [&events, Index] { Raise(events.RedoValue, Index); };
    }

private:
    std::string tag_;
};

// The key codes that the expression box's KeyDown reports.
enum class KeyCode : std::int16_t { None = 0, Enter = 13, Escape = 27, Up = 38, Down = 40 };

// What the expression box shows of its text's result.
struct LineResult
{
    // The result, or why there is none; UTF-8. Empty for an empty line.
    std::string text;
    // What "Copy result" copies: the value alone, as the line reads it back; empty when there
    // is none, and then there is nothing to copy.
    std::string literal;
    // The character (0 first) of the line's text that an error points at, underlined there.
    std::optional<std::size_t> errorAt;

    bool operator==(const LineResult&) const = default;
};

// A line the user types an expression into, with the line's result shown by it.
class ExpressionBox : public Control
{
public:
    // Unicode code points: an expression may quote any character.
    virtual std::u32string Text() const = 0;
    virtual void SetText(std::u32string_view text) = 0;
    virtual void SelectAll() = 0;
    // The longest text an edit of the user's may leave, in code points.
    virtual void SetMaxLength(std::size_t characters) = 0;
    // Screen readers are given the result's text as the line's description and the result's.
    virtual void SetResult(const LineResult& result) = 0;

    Event<> Change;
    Event<KeyCode&> KeyDown;
    Event<> Refused;
    Event<> UndoValue;
    Event<> RedoValue;
};

class OptionButton : public Control
{
public:
    virtual bool Value() const = 0; // true while selected
    // Selecting a button raises its Click, as a mouse click does; deselecting one is done by
    // selecting another.
    virtual void SetValue(bool selected) = 0;

    Event<> Click;

    struct IndexedEvents
    {
        Event<int> Click;
    };
    void ForwardEvents(IndexedEvents& events, int Index)
    {
        Click = [&events, Index] { Raise(events.Click, Index); };
    }
};

class CommandButton : public Control
{
public:
    Event<> Click;

    struct IndexedEvents
    {
        Event<int> Click;
    };
    void ForwardEvents(IndexedEvents& events, int Index)
    {
        Click = [&events, Index] { Raise(events.Click, Index); };
    }
};

} // namespace tallyvex
