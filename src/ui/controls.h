#pragma once

// The controls as the form's procedures see them: the properties, methods and events they use,
// with the toolkit's ordering rules. No Qt type appears here, so the procedures build against
// these classes alone.
//
// Ordering rules the form relies on:
// - Writing a check box Value that differs raises its Click before the write returns; writing
//   the current value raises nothing. A mouse click toggles the box and raises Click.
// - Writing a different Text raises Change before the write returns; typing, deleting or
//   pasting raises Change after the text has changed.
// - KeyPress runs before a typed character reaches the text box: KeyAscii 0 discards it,
//   another code replaces it. Enter is 13, Backspace 8. Shortcuts and pasted text never pass it.
// - Moving the focus raises LostFocus on the old and GotFocus on the new control, before the
//   Click of a clicked button or box.
// - Selecting an option button deselects the rest of its group and raises Click.
// - A text holds nothing from its first zero character on.
// - Details runs when the user hovers over a text box or a screen reader asks for its
//   description, and nowhere else; CopyLiteral and CopyViews run when the user picks "Copy as
//   C literal" or "Copy all views" in its context menu. Each fills in a UTF-8 text.
// - Paste runs with text pasted or dropped into a text box, in UTF-8, before it reaches the
//   text; the handler may rewrite it. Change follows as for any other edit.

#include "events.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;

namespace tallyvex::ui {

class TextBoxWidget;

struct Colour
{
    int red = 0;
    int green = 0;
    int blue = 0;
};

// Where a control array names the elements that Load creates: object name "chkBit(5)" and,
// for a screen reader, "Bit 5".
struct ElementNames
{
    std::string objectName;
    std::string accessiblePrefix;
};

class CheckBox
{
public:
    explicit CheckBox(QCheckBox* widget);
    CheckBox(const CheckBox&) = delete;
    CheckBox& operator=(const CheckBox&) = delete;
    ~CheckBox();

    int Value() const; // 0 unchecked, 1 checked
    void SetValue(int value);
    int Left() const; // twips
    void SetLeft(int twips);
    int Width() const;
    void SetVisible(bool visible);
    // Shown on hovering and given to screen readers as the description; UTF-8.
    void SetToolTipText(std::string_view text);

    Event<> Click;

    struct IndexedEvents
    {
        Event<int> Click;
    };
    void ForwardEvents(IndexedEvents& events, int Index);
    // The copy follows `previous` in tab order.
    std::unique_ptr<CheckBox> LoadCopy(
        int Index, const ElementNames& names, const CheckBox& previous) const;
    QCheckBox* widget() const { return widget_; }

private:
    QCheckBox* widget_;
};

class Label
{
public:
    explicit Label(QLabel* widget);

    void SetCaption(std::string_view caption);
    void SetLeft(int twips);
    void SetVisible(bool visible);
    // Shown on hovering and given to screen readers as the description; UTF-8.
    void SetToolTipText(std::string_view text);

    struct IndexedEvents
    { };
    void ForwardEvents(IndexedEvents&, int) { }
    std::unique_ptr<Label> LoadCopy(int Index, const ElementNames& names, const Label&) const;
    QLabel* widget() const { return widget_; }

private:
    QLabel* widget_;
};

class TextBox
{
public:
    explicit TextBox(TextBoxWidget* widget);
    TextBox(const TextBox&) = delete;
    TextBox& operator=(const TextBox&) = delete;
    ~TextBox();

    // The text as codes of the single-byte character set, up to its first zero character.
    std::string Text() const;
    void SetText(std::string_view text);
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string_view tag) { tag_ = tag; }
    int SelLength() const;
    void SetSelStart(int position);
    void SetBackColor(Colour colour);
    void SetFocus();

    Event<> Change;
    Event<std::int16_t&> KeyPress;
    Event<> GotFocus;
    Event<> LostFocus;
    Event<std::string&> Details;
    Event<std::string&> CopyLiteral;
    Event<std::string&> CopyViews;
    Event<std::string&> Paste;

    struct IndexedEvents
    {
        Event<int> Change;
        Event<int, std::int16_t&> KeyPress;
        Event<int> GotFocus;
        Event<int> LostFocus;
        Event<int, std::string&> Details;
        Event<int, std::string&> CopyLiteral;
        Event<int, std::string&> CopyViews;
        Event<int, std::string&> Paste;
    };
    void ForwardEvents(IndexedEvents& events, int Index);
    TextBoxWidget* widget() const { return widget_; }

private:
    friend class TextBoxWidget;
    TextBoxWidget* widget_;
    std::string tag_;
};

class OptionButton
{
public:
    explicit OptionButton(QRadioButton* widget);
    OptionButton(const OptionButton&) = delete;
    OptionButton& operator=(const OptionButton&) = delete;
    ~OptionButton();

    bool Value() const;

    Event<> Click;

    struct IndexedEvents
    {
        Event<int> Click;
    };
    void ForwardEvents(IndexedEvents& events, int Index);
    QRadioButton* widget() const { return widget_; }

private:
    QRadioButton* widget_;
};

class CommandButton
{
public:
    explicit CommandButton(QPushButton* widget);
    CommandButton(const CommandButton&) = delete;
    CommandButton& operator=(const CommandButton&) = delete;
    ~CommandButton();

    Event<> Click;

    struct IndexedEvents
    {
        Event<int> Click;
    };
    void ForwardEvents(IndexedEvents& events, int Index);
    QPushButton* widget() const { return widget_; }

private:
    QPushButton* widget_;
};

} // namespace tallyvex::ui
