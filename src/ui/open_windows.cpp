#include "ui/open_windows.h"

#include "logic/form/frmMain.h"
#include "logic/value/value_layout.h"
#include "logic/value/width_change.h"
#include "ui/frmMain64_window.h"
#include "ui/frmMain_window.h"
#include "ui/value_history_keys.h"
#include "ui/window_placement.h"
#include "ui/window_settings.h"

#include <functional>
#include <QAction>
#include <QEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <string>

namespace tallyvex::ui {

class OpenWindows::Window
{
public:
    virtual ~Window() = default;

    virtual QWidget& widget() = 0;
    virtual int Width() const = 0;
    // The value and mode that a window of the other width opens on.
    virtual Given ForOtherWidth() const = 0;
    virtual void Show(std::optional<Given> given) = 0;

    // The value's history as the menus offer it: what undo, or redo, would take back or do
    // again, nothing when there is none, and taking it.
    virtual std::optional<std::string> StepOf(bool redo) const = 0;
    virtual void Take(bool redo) = 0;

    // The expressions applied in the window's line.
    virtual ExpressionRecall& Expressions() = 0;
};

namespace {

// Runs `opening` just before a context menu of the watched widgets opens.
class ContextMenuWatch final : public QObject
{
public:
    ContextMenuWatch(QObject* parent, std::function<void()> opening)
        : QObject(parent)
        , opening_(std::move(opening))
    { }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::ContextMenu)
            opening_();
        return false;
    }

private:
    std::function<void()> opening_;
};

} // namespace

template <class FormWindow, class Form> class OpenWindows::WindowOf final : public Window
{
public:
    QWidget& widget() override { return window_; }
    int Width() const override { return Form::Layout::bits; }

    Given ForOtherWidth() const override
    {
        const DisplayMode mode = form_.GetOption();
        if constexpr (Form::Layout::bits == Layout32::bits)
            return { Widened(form_.BitsValue(), mode), mode };
        else
            return { Narrowed(form_.BitsValue()), mode };
    }

    void Show(std::optional<Given> given) override
    {
        window_.show();
        if (given)
            form_.ShowGivenValue(static_cast<typename Form::Value>(given->pattern), given->mode);
    }

    std::optional<std::string> StepOf(bool redo) const override
    {
        if (redo ? !form_.CanRedo() : !form_.CanUndo())
            return std::nullopt;
        return redo ? form_.RedoDescription() : form_.UndoDescription();
    }

    void Take(bool redo) override
    {
        if (redo)
            form_.RedoValue();
        else
            form_.UndoValue();
    }

    ExpressionRecall& Expressions() override { return form_.AppliedExpressions(); }

private:
    FormWindow window_;
    Form form_ { window_.controls() };
};

OpenWindows::OpenWindows() = default;
OpenWindows::~OpenWindows() = default;

// Undo and redo of the value, in the window's context menu and every field's, saying what they
// would do ("Undo Invert"), and shown unavailable when there is nothing; their keys are the
// window's and the fields' own, so the entries only name them.
void OpenWindows::AddHistoryEntries(Window& opened)
{
    QWidget& widget = opened.widget();
    const auto entry = [&](bool redo) {
        auto* action = new QAction(&widget);
        action->setObjectName(redo ? QStringLiteral("redo-value") : QStringLiteral("undo-value"));
        QObject::connect(
            action, &QAction::triggered, action, [&opened, redo] { opened.Take(redo); });
        widget.addAction(action);
        return action;
    };
    QAction* undo = entry(false);
    QAction* redo = entry(true);
    const auto refresh = [&opened, undo, redo] {
        for (QAction* action : { undo, redo }) {
            const bool forward = action == redo;
            const std::optional<std::string> step = opened.StepOf(forward);
            QString text = forward ? QStringLiteral("Redo") : QStringLiteral("Undo");
            if (step && !step->empty())
                text += QLatin1Char(' ') + QString::fromStdString(*step);
            const QKeySequence key = forward ? RedoKeys().front() : UndoKeys().front();
            action->setText(text + QLatin1Char('\t') + key.toString(QKeySequence::NativeText));
            action->setEnabled(step.has_value());
        }
    };
    // Asked only as a menu opens: before the window loads, the form has no bit boxes to read.
    auto* watch = new ContextMenuWatch(&widget, refresh);
    widget.installEventFilter(watch);
    for (QLineEdit* field : widget.findChildren<QLineEdit*>())
        field->installEventFilter(watch);
}

QWidget& OpenWindows::Open(int width, std::optional<Given> given)
{
    return Open(width, given, nullptr);
}

QWidget& OpenWindows::Open(int width, std::optional<Given> given, const QWidget* opener)
{
    std::unique_ptr<Window> made;
    if (width == Layout64::bits)
        made = std::make_unique<WindowOf<FrmMain64Window, FrmMain64>>();
    else
        made = std::make_unique<WindowOf<FrmMainWindow, FrmMain>>();
    Window& opened = *made;
    windows_.push_back(std::move(made));

    QWidget& widget = opened.widget();
    AddHistoryEntries(opened);

    // The window's own entry, in its context menu and every field's, and on its shortcut.
    const int other = opened.Width() == Layout64::bits ? Layout32::bits : Layout64::bits;
    auto* entry = new QAction(QStringLiteral("New %1-bit window").arg(other), &widget);
    entry->setObjectName(QStringLiteral("new-window"));
    // Ctrl+N in each of the toolkit's key schemes, where no line edit takes it for itself.
    entry->setShortcut(QKeySequence::New);
    entry->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(entry, &QAction::triggered, entry,
        [this, &opened, other] { Open(other, opened.ForOtherWidth(), &opened.widget()); });
    widget.addAction(entry);
    widget.setContextMenuPolicy(Qt::ActionsContextMenu);

    // As the last window of its width was closed, and kept in turn when it closes.
    RememberWindow(widget, opened.Width(), opened.Expressions());
    PlaceNewWindow(widget, widget.size(), opener);
    opened.Show(given);
    return widget;
}

} // namespace tallyvex::ui
