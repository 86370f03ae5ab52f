#include "ui/text_box_widget.h"

#include "logic/charset/single_byte_charset.h"
#include "logic/contract/key_codes.h"
#include "ui/line_edit_pastes.h"
#include "ui/look.h"
#include "ui/shortcut_keys.h"
#include "ui/text_box_accessible.h"
#include "ui/tooltip_lines.h"
#include "ui/value_history_keys.h"
#include "ui/widget_controls.h"
#include "ui/window_entries.h"

#include <optional>
#include <QAccessible>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextDocument>
#include <QToolTip>
#include <QValidator>

namespace tallyvex::ui {

namespace {

// The code of a printable character, or nothing for a control character.
std::optional<std::int16_t> PrintableCode(char32_t character)
{
    if (!QChar::isPrint(character))
        return std::nullopt;
    return CodeOfCharacter(character);
}

// The KeyAscii code of a key, or nothing for a key that is not a character: an editing or
// navigation key, or a shortcut, which the line edit keeps. Backspace and Enter are decided by
// the key, since Ctrl+H and Ctrl+M carry the same text.
std::optional<std::int16_t> KeyAsciiOf(const QKeyEvent& event)
{
    if (IsShortcut(event))
        return std::nullopt;
    switch (event.key()) {
    case Qt::Key_Backspace:
        return Backspace;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return Enter;
    default:
        break;
    }
    const QList<uint> characters = event.text().toUcs4();
    if (characters.size() != 1)
        return std::nullopt;
    return PrintableCode(characters.front());
}

// The KeyAscii code of a character that an input method commits: Enter and Backspace as their
// codes, any other character that is not printable as nothing.
std::optional<std::int16_t> KeyAsciiOf(char32_t character)
{
    if (character == U'\r' || character == U'\n')
        return Enter;
    if (character == U'\b')
        return Backspace;
    return PrintableCode(character);
}

// Whether a key types its own text: a character outside the set types the "?" that its code is
// instead, so that the field shows what the value holds.
bool TypesItself(const QKeyEvent& event)
{
    const QList<uint> characters = event.text().toUcs4();
    return characters.size() != 1 || IsInCharacterSet(characters.front());
}

// The keypad's decimal key, which a layout may give a point or a comma, or a separator key.
bool IsKeypadDecimal(const QKeyEvent& event)
{
    return (event.modifiers() & Qt::KeypadModifier) && !IsShortcut(event)
        && (event.key() == Qt::Key_Period || event.key() == Qt::Key_Comma);
}

// The line edit undoes every edit of the user's that leaves a text its validator calls invalid,
// however the edit was made: by key, menu, mouse, drop or input method. The program's own
// writes pass.
class ProgramWritesOnly final : public QValidator
{
public:
    ProgramWritesOnly(const bool& writing, QObject* parent)
        : QValidator(parent)
        , writing_(writing)
    { }

    State validate(QString&, int&) const override { return writing_ ? Acceptable : Invalid; }

private:
    const bool& writing_;
};

// The field whose details the open tooltip shows, where they were asked for, and their text.
struct ShownDetails
{
    QPointer<TextBoxWidget> field;
    QPoint at;
    QString text;
};
ShownDetails shownDetails;
bool detailsRewriteDue = false;

// Switching to another program or opening the context menu takes the focus away for a
// while, but the user is still editing the same field.
bool MovesBetweenControls(const QFocusEvent& event)
{
    return event.reason() != Qt::ActiveWindowFocusReason && event.reason() != Qt::PopupFocusReason;
}

QString FromUtf8(const std::string& text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

TextBoxWidget::TextBoxWidget(QWidget* parent)
    : QLineEdit(parent)
{
    static const bool accessible = (QAccessible::installFactory(TextBoxAccessibleFactory), true);
    (void)accessible;
}

QString TextBoxWidget::Details() const
{
    std::string details;
    if (owner_)
        Raise(owner_->Details, details);
    return FromUtf8(details).trimmed();
}

bool TextBoxWidget::event(QEvent* event)
{
    if (owner_ && ClaimUndoAndRedoKeys(*event))
        return true;
    if (event->type() != QEvent::ToolTip)
        return QLineEdit::event(event);
    if (!ShowDetails(static_cast<QHelpEvent*>(event)->globalPos()))
        event->ignore();
    return true;
}

bool TextBoxWidget::ShowDetails(QPoint at)
{
    // Built now, for the bits of this moment: a refresh never builds it.
    const QString details = Details();
    if (details.isEmpty()) {
        QToolTip::hideText();
        ForgetOpenDetails();
        return false;
    }
    // An open tooltip of the same text stays as it is, and one of another text is rewritten in
    // place, with its full time to be read. Screen readers have the lines as they are.
    const QString shown = FittedToScreen(details, *this, at);
    QToolTip::showText(at, shown, this);
    shownDetails = { this, at, shown };
    detailsMayBeOpen_ = true;
    return true;
}

void TextBoxWidget::ForgetOpenDetails()
{
    shownDetails = {};
    detailsMayBeOpen_ = false;
}

// The toolkit closes a tooltip when the mouse moves on or is pressed, or the focus moves, but
// not when a key changes the value under it.
void TextBoxWidget::RewriteOpenDetails()
{
    if (detailsRewriteDue)
        return;
    if (!shownDetails.field || !QToolTip::isVisible()) {
        ForgetOpenDetails();
        return;
    }
    // Once, after every view has followed the change: a refresh writes ten texts.
    detailsRewriteDue = true;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [] {
            detailsRewriteDue = false;
            // Another control's tooltip may have taken its place.
            if (shownDetails.field && QToolTip::isVisible()
                && QToolTip::text() == shownDetails.text)
                shownDetails.field->ShowDetails(shownDetails.at);
        },
        Qt::QueuedConnection);
}

QMenu* TextBoxWidget::CreateContextMenu()
{
    QMenu* menu = createStandardContextMenu();
    RoutePasteEntry(*menu, *this, [this] { PasteFrom(QClipboard::Clipboard); });
    if (!owner_)
        return menu;
    const auto copyEntry
        = [this, menu](const char* caption, const char* name, Event<std::string&> TextBox::*event) {
              QAction* action = menu->addAction(QString::fromLatin1(caption));
              action->setObjectName(QString::fromLatin1(name));
              connect(action, &QAction::triggered, this, [this, event] {
                  std::string text;
                  Raise(owner_->*event, text);
                  QGuiApplication::clipboard()->setText(FromUtf8(text));
              });
          };
    menu->addSeparator();
    copyEntry("Copy as C/C++ literal", "copy-c-literal", &TextBox::CopyLiteral);
    copyEntry("Copy all views", "copy-all-views", &TextBox::CopyViews);
    AddWindowEntries(*menu, *window());
    return menu;
}

// Like the line edit's own menu, it pops up and returns at once, and goes when it closes. A
// field that takes no edits offers what a read-only line edit does: no Undo, Redo, Cut, Paste or
// Delete; the menu then hides the separators left over.
void TextBoxWidget::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = CreateContextMenu();
    if (!takesEdits_) {
        const QStringList editing { QLineEdit::tr("&Undo"), QLineEdit::tr("&Redo"),
            QLineEdit::tr("Cu&t"), QLineEdit::tr("&Paste"), QLineEdit::tr("Delete") };
        for (QAction* action : menu->actions())
            action->setVisible(!editing.contains(action->text().section(QLatin1Char('\t'), 0, 0)));
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

std::optional<QString> TextBoxWidget::Pasted(const QString& text, int start, int end)
{
    if (!owner_ || !owner_->Paste)
        return text;
    const QByteArray utf8 = text.toUtf8();
    PastedText pasted { std::string(utf8.constData(), static_cast<std::size_t>(utf8.size())), {},
        this->text().left(start).toStdString(), this->text().mid(end).toStdString() };
    Raise(owner_->Paste, pasted);
    if (!pasted.refusal.empty()) {
        // Said at the field, where the user is looking, whether the mouse is there or not, as a
        // paragraph that wraps between words, and breaks where a word is wider than the screen.
        const QPoint at = mapToGlobal(QPoint(0, height()));
        QToolTip::showText(at,
            Qt::convertFromPlainText(
                FittedToScreen(FromUtf8(pasted.refusal), *this, at), Qt::WhiteSpaceNormal),
            this);
        return std::nullopt;
    }
    // Text the handler leaves alone lands exactly as it came, even where UTF-8 cannot carry it.
    return pasted.text == std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size()))
        ? text
        : FromUtf8(pasted.text);
}

void TextBoxWidget::PasteFrom(QClipboard::Mode mode)
{
    const QString text = QGuiApplication::clipboard()->text(mode);
    if (isReadOnly() || (text.isEmpty() && !hasSelectedText()))
        return;
    const int start = hasSelectedText() ? selectionStart() : cursorPosition();
    const int end = hasSelectedText() ? selectionEnd() : cursorPosition();
    if (const std::optional<QString> landing = Pasted(text, start, end))
        insert(*landing);
}

void TextBoxWidget::mouseReleaseEvent(QMouseEvent* event)
{
    // The middle button pastes the selection of the X11 desktops.
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()
        && !isReadOnly()) {
        deselect();
        PasteFrom(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void TextBoxWidget::dropEvent(QDropEvent* event)
{
    // Text moved within the field is the field's own, not a literal from elsewhere.
    if (!event->mimeData()->hasText() || event->source() == this) {
        QLineEdit::dropEvent(event);
        return;
    }
    // A drop goes in where it is dropped, and replaces nothing.
    const int at = cursorPositionAt(event->position().toPoint());
    const std::optional<QString> landing = Pasted(event->mimeData()->text(), at, at);
    if (!landing) {
        RefuseDrop(*this, *event);
        return;
    }
    QMimeData literal;
    literal.setText(*landing);
    QDropEvent drop(event->position(), event->possibleActions(), &literal, event->buttons(),
        event->modifiers(), event->type());
    drop.setDropAction(event->dropAction());
    QLineEdit::dropEvent(&drop);
    event->setDropAction(drop.dropAction());
    event->setAccepted(drop.isAccepted());
}

std::int16_t TextBoxWidget::RaiseKeyPress(std::int16_t typed)
{
    std::int16_t KeyAscii = typed;
    Raise(owner_->KeyPress, KeyAscii);
    return KeyAscii;
}

void TextBoxWidget::TypeInstead(std::int16_t KeyAscii)
{
    if (KeyAscii == Backspace)
        backspace();
    else if (KeyAscii > 0 && KeyAscii <= 0xFF && KeyAscii != Enter) {
        const char32_t replacement = CharacterOfCode(static_cast<std::uint8_t>(KeyAscii));
        insert(QString::fromUcs4(&replacement, 1));
    }
}

void TextBoxWidget::keyPressEvent(QKeyEvent* event)
{
    if (owner_ && UndoOrRedo(*this, *event, *owner_)) {
        event->accept();
        return;
    }
    // The line edit would copy the selection before it finds that it may not delete it.
    if (!takesEdits_ && event->matches(QKeySequence::Cut)) {
        event->accept();
        return;
    }
    if (owner_ && keypadDecimal_ && IsKeypadDecimal(*event)) {
        TypeInstead(RaiseKeyPress(CodeOfCharacter(keypadDecimal_)));
        event->accept();
        return;
    }
    const std::optional<std::int16_t> typed = owner_ ? KeyAsciiOf(*event) : std::nullopt;
    // A typed character is never the Paste key, so typing does not ask for the key bindings.
    if (!typed && event->matches(QKeySequence::Paste)) {
        PasteFrom(QClipboard::Clipboard);
        event->accept();
        return;
    }
    if (!typed) {
        if (!owner_
            || !PressAsShortcut(*event, [this](QKeyEvent* key) { QLineEdit::keyPressEvent(key); }))
            QLineEdit::keyPressEvent(event);
        return;
    }
    const std::int16_t KeyAscii = RaiseKeyPress(*typed);
    // Enter commits the field: the undo key then takes back the value, not the typing.
    if (*typed == Enter)
        ForgetTextHistory(*this, [this](const QString& text) { Write(text); });
    if (KeyAscii == *typed && TypesItself(*event))
        QLineEdit::keyPressEvent(event);
    else
        TypeInstead(KeyAscii);
    event->accept();
}

// Dead keys, compose sequences and input methods deliver their text here rather than as keys.
// A composition in progress is shown as the toolkit shows it and changes no text; the text it
// commits is typed one character at a time, each passing KeyPress like a typed key.
void TextBoxWidget::inputMethodEvent(QInputMethodEvent* event)
{
    if (!owner_ || event->commitString().isEmpty()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent compositionEnded;
    QLineEdit::inputMethodEvent(&compositionEnded);
    for (const char32_t character : event->commitString().toUcs4()) {
        const std::optional<std::int16_t> typed = KeyAsciiOf(character);
        if (!typed)
            continue;
        const std::int16_t KeyAscii = RaiseKeyPress(*typed);
        // Enter commits the field as the key does.
        if (*typed == Enter)
            ForgetTextHistory(*this, [this](const QString& text) { Write(text); });
        if (KeyAscii == *typed && KeyAscii != Enter && KeyAscii != Backspace
            && IsInCharacterSet(character))
            insert(QString::fromUcs4(&character, 1));
        else
            TypeInstead(KeyAscii);
    }
    if (!event->preeditString().isEmpty()) {
        QInputMethodEvent composition(event->preeditString(), event->attributes());
        QLineEdit::inputMethodEvent(&composition);
    }
    event->accept();
}

void TextBoxWidget::TakeNoEdits()
{
    takesEdits_ = false;
    setValidator(new ProgramWritesOnly(writing_, this));
    // Refused drops show the no-drop pointer, and no input method composes text over the field.
    setAcceptDrops(false);
    setAttribute(Qt::WA_InputMethodEnabled, false);
}

void TextBoxWidget::MayShowControlPictures()
{
    picturesMayShow_ = true;
}

void TextBoxWidget::ShowWhole(std::string_view codes)
{
    if (picturesMayShow_ && ShowsControlPictures(text())) {
        picturesMayShow_ = false; // the font has them from now on
        setFont(WithControlPictures(font()));
        designWidths_.reset(); // measured in the font without them
    }
    if (designPoints_ == 0)
        designPoints_ = fittingPoints_ = font().pointSizeF();
    if (!designWidths_) {
        QFont design = font();
        design.setPointSizeF(designPoints_);
        designWidths_.emplace(design, this);
    }
    fittingPoints_
        = FittingPoints(designPoints_, fittingPoints_, designWidths_->Of(codes), Room(), *this);
}

// The size is set when the field is drawn, for the text it then holds: the refreshes of one
// edit pass through values whose texts are never shown, and changing the font for each of them
// would lay out the text again each time.
void TextBoxWidget::paintEvent(QPaintEvent* event)
{
    if (designWidths_ && fittingPoints_ != font().pointSizeF()) {
        QFont fitting = font();
        fitting.setPointSizeF(fittingPoints_);
        setFont(fitting);
    }
    QLineEdit::paintEvent(event);
}

int TextBoxWidget::Room()
{
    if (room_ < 0) {
        QStyleOptionFrame option;
        initStyleOption(&option);
        const QRect contents = style()
                                   ->subElementRect(QStyle::SE_LineEditContents, &option, this)
                                   .marginsRemoved(textMargins());
        // The line edit keeps two pixels clear at either side, and one for the caret.
        room_ = contents.width() - 2 * 2 - 1;
    }
    return room_;
}

void TextBoxWidget::resizeEvent(QResizeEvent* event)
{
    room_ = -1;
    QLineEdit::resizeEvent(event);
}

void TextBoxWidget::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::StyleChange)
        room_ = -1;
    QLineEdit::changeEvent(event);
}

// The mouse leaving sends the tooltip away after a moment; a rewrite must not keep it.
void TextBoxWidget::leaveEvent(QEvent* event)
{
    if (shownDetails.field == this)
        ForgetOpenDetails();
    QLineEdit::leaveEvent(event);
}

void TextBoxWidget::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (owner_ && MovesBetweenControls(*event))
        Raise(owner_->GotFocus);
}

void TextBoxWidget::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    if (owner_ && MovesBetweenControls(*event))
        Raise(owner_->LostFocus);
}

} // namespace tallyvex::ui
