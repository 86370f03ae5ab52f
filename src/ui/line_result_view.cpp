#include "ui/line_result_view.h"

#include "ui/line_underline.h"
#include "ui/text_units.h"

#include <algorithm>
#include <QAction>
#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTextDocument>

namespace tallyvex::ui {

namespace {

QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// A label that selects text, or that can take the focus, lays its text out anew as a document
// whenever the text changes and draws it as one, which would cost each key typed into the line
// more than computing its result. The result's label selects, and takes the focus on a click,
// only once the pointer reaches it or it is clicked, and stops when it has neither the pointer,
// the focus nor a selection.
class SelectableWhenReached final : public QObject
{
public:
    explicit SelectableWhenReached(QLabel* label)
        : QObject(label)
        , label_(label)
    {
        label->setFocusPolicy(Qt::NoFocus);
        label->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::Enter:
        case QEvent::MouseButtonPress:
            label_->setFocusPolicy(Qt::ClickFocus);
            label_->setTextInteractionFlags(
                Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
            break;
        case QEvent::Leave:
        case QEvent::FocusOut:
            if (!label_->underMouse() && !label_->hasFocus() && !label_->hasSelectedText()) {
                // Without the focus policy first, the label would keep its document.
                label_->setFocusPolicy(Qt::NoFocus);
                label_->setTextInteractionFlags(Qt::NoTextInteraction);
            }
            break;
        default:
            break;
        }
        return false;
    }

private:
    QLabel* label_;
};

} // namespace

LineResultView::LineResultView(QLineEdit* line, QLabel* label)
    : line_(line)
    , label_(label)
    , copy_(new QAction(QStringLiteral("Copy result"), line))
    , underline_(new LineUnderline(line))
{
    copy_->setObjectName(QStringLiteral("copy-result"));
    copy_->setShortcut(CopyKey());
    copy_->setShortcutContext(Qt::WidgetShortcut);
    copy_->setEnabled(false);
    QObject::connect(copy_, &QAction::triggered, copy_,
        [this] { QGuiApplication::clipboard()->setText(literal_); });
    line_->addAction(copy_);
    new SelectableWhenReached(label_);
}

// The action goes, and with it what it connects to this view.
LineResultView::~LineResultView()
{
    delete copy_;
}

// A result too long for its label ends in an ellipsis there; the whole of it shows on hovering
// and is the label's and the line's description for screen readers.
void LineResultView::Show(const LineResult& result)
{
    const QString whole = FromUtf8(result.text);
    // Eliding lays the text out, at each key typed; a text that fits however wide its
    // characters are (a dash drawn from another font among them) is shown as it is without that.
    const QFontMetrics metrics = label_->fontMetrics();
    const bool fits = (whole.size() + 1) * metrics.maxWidth() <= label_->width();
    const QString shown = fits ? whole : metrics.elidedText(whole, Qt::ElideRight, label_->width());
    label_->setText(shown);
    label_->setToolTip(
        shown == whole ? QString() : Qt::convertFromPlainText(whole, Qt::WhiteSpaceNormal));
    label_->setAccessibleDescription(whole);
    line_->setAccessibleDescription(whole);

    literal_ = FromUtf8(result.literal);
    copy_->setEnabled(!literal_.isEmpty());
    UnderlineError(result.errorAt);
}

// The character an error points at may take two units; past the text's end, it is the last.
void LineResultView::UnderlineError(std::optional<std::size_t> errorAt)
{
    const QString text = line_->text();
    if (!errorAt || text.isEmpty()) {
        underline_->Set(0, 0);
        return;
    }
    const std::size_t character = std::min(*errorAt, CodePoints(text) - 1);
    const auto start = static_cast<int>(UnitOfCharacter(text, character));
    underline_->Set(start, static_cast<int>(UnitOfCharacter(text, character + 1)) - start);
}

} // namespace tallyvex::ui
