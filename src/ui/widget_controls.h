/*
 * Declares the Qt Widgets side of the form's controls. Each class implements one tallyvex contract
 * interface over a widget pointer it is given at construction and hands back through widget().
 * ExpressionBox alone pairs two widgets, the line and its result label, and also keeps a
 * LineResultView of its own. The widget types are only forward-declared, so including this header
 * pulls in no widget headers, and a caller that uses widget() needs that widget's own header.
 */
#pragma once

// The controls of the form's procedures on Qt Widgets: each wraps the widget the window made
// and raises the contract's events from the widget's signals, in the contract's order.

#include "logic/contract/controls.h"

#include <QColor>

// Forward declarations are enough here because the controls only hold and return pointers to these
// widgets.
class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace tallyvex::ui {

class ExpressionLineWidget;
class LineResultView;
class TextBoxWidget;

QColor QColorOf(Colour colour);

class CheckBox final : public tallyvex::CheckBox
{
public:
    explicit CheckBox(QCheckBox* widget);
    ~CheckBox() override;

    int Value() const override;
    void SetValue(int value) override;
    int Left() const override;
    void SetLeft(int twips) override;
    int Width() const override;
    void SetVisible(bool visible) override;
    void SetToolTipText(std::string_view text) override;
    // Const, and it returns a new control, so this control is left unchanged; the new one is built
    // from `Index`, `names` and the `previous` control of its kind.
    std::unique_ptr<tallyvex::CheckBox> LoadCopy(
        int Index, const ElementNames& names, const tallyvex::CheckBox& previous) const override;

    QCheckBox* widget() const { return widget_; }

private:
    QCheckBox* widget_;
};

class Label final : public tallyvex::Label
{
public:
    // Label declares no destructor, unlike the other wrappers, so it uses the implicit one.
    explicit Label(QLabel* widget);

    void SetCaption(std::string_view caption) override;
    void SetLeft(int twips) override;
    void SetVisible(bool visible) override;
    void SetToolTipText(std::string_view text) override;
    std::unique_ptr<tallyvex::Label> LoadCopy(
        int Index, const ElementNames& names, const tallyvex::Label& previous) const override;

    QLabel* widget() const { return widget_; }

private:
    QLabel* widget_;
};

class TextBox final : public tallyvex::TextBox
{
public:
    explicit TextBox(TextBoxWidget* widget);
    ~TextBox() override;

    std::string Text() const override;
    void SetText(std::string_view text) override;
    int SelLength() const override;
    void SetSelStart(int position) override;
    void SetBackColor(Colour colour) override;
    void SetFocus() override;

    TextBoxWidget* widget() const { return widget_; }

private:
    TextBoxWidget* widget_;
};

// The line of expressions and the label of its result.
class ExpressionBox final : public tallyvex::ExpressionBox
{
public:
    ExpressionBox(ExpressionLineWidget* widget, QLabel* result);
    // Declared here but defined out of line because view_ is a unique_ptr to LineResultView, which
    // is only forward-declared above, and it can only be destroyed where that type is complete.
    ~ExpressionBox() override;

    // The text travels as UTF-32, one element per character, which matches SetMaxLength's count in
    // characters.
    std::u32string Text() const override;
    void SetText(std::u32string_view text) override;
    void SelectAll() override;
    void SetMaxLength(std::size_t characters) override;
    void SetResult(const LineResult& result) override;

    ExpressionLineWidget* widget() const { return widget_; }
    QLabel* result() const { return result_; }

private:
    ExpressionLineWidget* widget_;
    QLabel* result_;
    std::unique_ptr<LineResultView> view_;
};

class OptionButton final : public tallyvex::OptionButton
{
public:
    explicit OptionButton(QRadioButton* widget);
    ~OptionButton() override;

    bool Value() const override;
    void SetValue(bool selected) override;

    QRadioButton* widget() const { return widget_; }

private:
    QRadioButton* widget_;
};

class CommandButton final : public tallyvex::CommandButton
{
public:
    explicit CommandButton(QPushButton* widget);
    ~CommandButton() override;

    QPushButton* widget() const { return widget_; }

private:
    QPushButton* widget_;
};

} // namespace tallyvex::ui
