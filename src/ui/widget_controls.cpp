#include "ui/widget_controls.h"

#include "logic/charset/single_byte_charset.h"
#include "ui/expression_line_widget.h"
#include "ui/line_result_view.h"
#include "ui/text_box_widget.h"
#include "ui/text_units.h"
#include "ui/tooltip_lines.h"
#include "ui/twips.h"

#include <algorithm>
#include <QApplication>
#include <QCheckBox>
#include <QHelpEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QToolTip>

namespace tallyvex::ui {

namespace {

template <class Widget> void NameElement(Widget* widget, int Index, const ElementNames& names)
{
    const QString index = QString::number(Index);
    widget->setObjectName(QString::fromStdString(names.objectName) + '(' + index + ')');
    if (!names.accessiblePrefix.empty())
        widget->setAccessibleName(QString::fromStdString(names.accessiblePrefix) + index);
}

// The copy that Load makes: size, top, colours, font and caption of the original, hidden.
template <class Widget> Widget* HiddenCopy(const Widget& original)
{
    auto* copy = new Widget(original.text(), original.parentWidget());
    copy->setGeometry(original.geometry());
    copy->setPalette(original.palette());
    copy->setAutoFillBackground(original.autoFillBackground());
    copy->setFont(original.font());
    copy->setFocusPolicy(original.focusPolicy());
    copy->setVisible(false);
    return copy;
}

// Shows a control's details broken to fit the screen where they open, as they open: the details
// of the bit boxes and their numbers are set once, at start, before the window has a place on a
// screen, and most are never shown.
class FittedToolTips final : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ToolTip)
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        const QPoint at = static_cast<QHelpEvent*>(event)->globalPos();
        QToolTip::showText(at, FittedToScreen(widget->toolTip(), *widget, at), widget);
        return true;
    }
};

void ShowDetails(QWidget* widget, std::string_view text)
{
    static auto* const fitting = new FittedToolTips(qApp);
    const QString details
        = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).trimmed();
    widget->setToolTip(details);
    widget->setAccessibleDescription(details);
    widget->installEventFilter(fitting);
}

void MoveLeft(QWidget* widget, int twips)
{
    widget->move(PixelsFromTwips(twips), widget->y());
}

std::u32string_view UpToFirstZero(const std::u32string& text)
{
    return std::u32string_view(text).substr(0, text.find(U'\0'));
}

std::u32string Utf32(const QString& text)
{
    const QList<uint> characters = text.toUcs4();
    return std::u32string(characters.begin(), characters.end());
}

} // namespace

QColor QColorOf(Colour colour)
{
    return QColor(colour.red, colour.green, colour.blue);
}

// Check box

CheckBox::CheckBox(QCheckBox* widget)
    : widget_(widget)
{
    QObject::connect(widget_, &QAbstractButton::toggled, widget_, [this] { Raise(Click); });
}

CheckBox::~CheckBox()
{
    QObject::disconnect(widget_, &QAbstractButton::toggled, widget_, nullptr);
}

int CheckBox::Value() const
{
    return widget_->isChecked() ? 1 : 0;
}
void CheckBox::SetValue(int value)
{
    widget_->setChecked(value != 0);
}
int CheckBox::Left() const
{
    return TwipsFromPixels(widget_->x());
}
void CheckBox::SetLeft(int twips)
{
    MoveLeft(widget_, twips);
}
int CheckBox::Width() const
{
    return TwipsFromPixels(widget_->width());
}
void CheckBox::SetVisible(bool visible)
{
    widget_->setVisible(visible);
}

void CheckBox::SetToolTipText(std::string_view text)
{
    ShowDetails(widget_, text);
}

std::unique_ptr<tallyvex::CheckBox> CheckBox::LoadCopy(
    int Index, const ElementNames& names, const tallyvex::CheckBox& previous) const
{
    QCheckBox* copy = HiddenCopy(*widget_);
    // Every element of an array is made by the same toolkit.
    QWidget::setTabOrder(static_cast<const CheckBox&>(previous).widget_, copy);
    NameElement(copy, Index, names);
    return std::make_unique<CheckBox>(copy);
}

// Label

Label::Label(QLabel* widget)
    : widget_(widget)
{ }

void Label::SetCaption(std::string_view caption)
{
    widget_->setText(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
}

void Label::SetLeft(int twips)
{
    MoveLeft(widget_, twips);
}
void Label::SetVisible(bool visible)
{
    widget_->setVisible(visible);
}

void Label::SetToolTipText(std::string_view text)
{
    ShowDetails(widget_, text);
}

std::unique_ptr<tallyvex::Label> Label::LoadCopy(
    int Index, const ElementNames& names, const tallyvex::Label&) const
{
    QLabel* copy = HiddenCopy(*widget_);
    copy->setAlignment(widget_->alignment());
    NameElement(copy, Index, names);
    return std::make_unique<Label>(copy);
}

// Text box

TextBox::TextBox(TextBoxWidget* widget)
    : widget_(widget)
{
    widget_->SetOwner(this);
    // Whatever changes the value rewrites a text, the bit text at least, which shows every bit.
    QObject::connect(widget_, &QLineEdit::textChanged, widget_, [this] {
        Raise(Change);
        TextBoxWidget::DetailsMayHaveChanged();
    });
}

TextBox::~TextBox()
{
    widget_->SetOwner(nullptr);
    QObject::disconnect(widget_, &QLineEdit::textChanged, widget_, nullptr);
}

std::string TextBox::Text() const
{
    return CodesOfText(UpToFirstZero(Utf32(widget_->text())));
}

void TextBox::SetText(std::string_view text)
{
    const std::string_view codes = text.substr(0, text.find('\0'));
    const std::u32string characters = TextOfCodes(codes);
    // Every character of the set is one UTF-16 unit, so each is copied over as it is rather
    // than through the general UTF-32 decoder: every refresh writes ten texts.
    QString shown(static_cast<qsizetype>(characters.size()), Qt::Uninitialized);
    std::transform(characters.begin(), characters.end(), shown.begin(),
        [](char32_t character) { return QChar(static_cast<char16_t>(character)); });
    // Writing the same text again would still move the caret and clear the undo history.
    if (shown == widget_->text())
        return;
    widget_->Write(shown);
    widget_->ShowWhole(codes);
}

int TextBox::SelLength() const
{
    return static_cast<int>(widget_->selectedText().toUcs4().size());
}

void TextBox::SetSelStart(int position)
{
    // Positions count characters; the line edit counts UTF-16 units.
    const qsizetype unit
        = UnitOfCharacter(widget_->text(), static_cast<std::size_t>(std::max(position, 0)));
    widget_->setCursorPosition(static_cast<int>(unit));
}

void TextBox::SetBackColor(Colour colour)
{
    QPalette palette = widget_->palette();
    palette.setColor(QPalette::Base, QColorOf(colour));
    widget_->setPalette(palette);
}

void TextBox::SetFocus()
{
    widget_->setFocus(Qt::OtherFocusReason);
}

// Expression box

ExpressionBox::ExpressionBox(ExpressionLineWidget* widget, QLabel* result)
    : widget_(widget)
    , result_(result)
    , view_(std::make_unique<LineResultView>(widget, result))
{
    widget_->SetOwner(this);
    QObject::connect(widget_, &QLineEdit::textChanged, widget_, [this] { Raise(Change); });
}

ExpressionBox::~ExpressionBox()
{
    widget_->SetOwner(nullptr);
    QObject::disconnect(widget_, &QLineEdit::textChanged, widget_, nullptr);
}

std::u32string ExpressionBox::Text() const
{
    return Utf32(widget_->text());
}

// Written as an edit of the user's would be, so that the undo key brings back the text it
// replaced, as after Escape.
void ExpressionBox::SetText(std::u32string_view text)
{
    widget_->selectAll();
    widget_->insert(QString::fromUcs4(text.data(), static_cast<qsizetype>(text.size())));
}

void ExpressionBox::SelectAll()
{
    widget_->selectAll();
}

void ExpressionBox::SetMaxLength(std::size_t characters)
{
    widget_->SetLongest(characters);
}

void ExpressionBox::SetResult(const LineResult& result)
{
    view_->Show(result);
}

// Option button

OptionButton::OptionButton(QRadioButton* widget)
    : widget_(widget)
{
    // A mode may write the value's texts as the mode before did (signed and unsigned agree below
    // 2^31), but the details tell the value in the other modes.
    QObject::connect(widget_, &QAbstractButton::toggled, widget_, [this](bool selected) {
        if (selected) {
            Raise(Click);
            TextBoxWidget::DetailsMayHaveChanged();
        }
    });
}

OptionButton::~OptionButton()
{
    QObject::disconnect(widget_, &QAbstractButton::toggled, widget_, nullptr);
}

bool OptionButton::Value() const
{
    return widget_->isChecked();
}

void OptionButton::SetValue(bool selected)
{
    if (selected)
        widget_->setChecked(true);
}

// Command button

CommandButton::CommandButton(QPushButton* widget)
    : widget_(widget)
{
    QObject::connect(widget_, &QAbstractButton::clicked, widget_, [this] { Raise(Click); });
}

CommandButton::~CommandButton()
{
    QObject::disconnect(widget_, &QAbstractButton::clicked, widget_, nullptr);
}

} // namespace tallyvex::ui
