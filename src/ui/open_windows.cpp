#include "ui/open_windows.h"

#include "logic/form/frmMain.h"
#include "logic/value/layout_of_width.h"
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
#include <QPixmapCache>
#include <stdexcept>
#include <string>

namespace tallyvex::ui {

// An object of the toolkit's, so that a closed window can be deleted later, once control is
// back in the event loop.
class OpenWindows::Window : public QObject
{
public:
    explicit Window(QObject* parent)
        : QObject(parent)
    { }

    virtual QWidget& widget() = 0;
    virtual int Width() const = 0;
    // The width of the window that "New window" opens, and the value and mode it opens on.
    virtual int OtherWidth() const = 0;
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

// Runs `coming` just before an event of the type reaches any of the watched objects.
class EventWatch final : public QObject
{
public:
    EventWatch(QObject* parent, QEvent::Type type, std::function<void()> coming)
        : QObject(parent)
        , type_(type)
        , coming_(std::move(coming))
    { }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == type_)
            coming_();
        return false;
    }

private:
    QEvent::Type type_;
    std::function<void()> coming_;
};

// The designed window of each layout that has a window.
template <typename L> struct DesignedWindow;
template <> struct DesignedWindow<Layout32>
{
    using type = FrmMainWindow;
};
template <> struct DesignedWindow<Layout64>
{
    using type = FrmMain64Window;
};

} // namespace

template <typename L> class OpenWindows::WindowOf final : public Window
{
    using Other = typename LayoutWindow<L>::OtherWidth;
    static_assert(HasWindow<Other>, "New window opens a window of a layout that has one");

public:
    using Window::Window;

    QWidget& widget() override { return window_; }
    int Width() const override { return L::bits; }
    int OtherWidth() const override { return Other::bits; }

    Given ForOtherWidth() const override
    {
        const DisplayMode mode = form_.GetOption();
        if constexpr (Other::bits > L::bits)
            return { Widened(form_.BitsValue(), mode), mode };
        else
            return { Narrowed(form_.BitsValue()), mode };
    }

    void Show(std::optional<Given> given) override
    {
        window_.show();
        if (given)
            form_.ShowGivenValue(static_cast<typename L::Value>(given->pattern), given->mode);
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
    typename DesignedWindow<L>::type window_;
    FrmMainOf<L> form_ { window_.controls() };
};

// The window of each layout that has a designed one, made whole here: where its only
// construction is in the generic lambda that dispatches the width, clang 14 makes none of its
// virtual members, and the program does not link.
template class OpenWindows::WindowOf<Layout32>;
template class OpenWindows::WindowOf<Layout64>;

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
    auto* watch = new EventWatch(&widget, QEvent::ContextMenu, refresh);
    widget.installEventFilter(watch);
    for (QLineEdit* field : widget.findChildren<QLineEdit*>())
        field->installEventFilter(watch);
}

// A closed window is freed whole, its native window and backing image too; not at once, since
// it may be closing from one of its own handlers, but once control is back in the event loop.
// A close that was refused leaves the window shown, and kept.
//
// The style keeps the pictures it draws controls with in the toolkit's pixmap cache, each under
// its control's palette; a window's palettes are its own and go with it, so its pictures can
// never be drawn again, yet they would fill the cache's 10 MB before any was dropped (12 MB more
// resident after 300 windows). Emptying the cache with each window costs the windows that stay
// one drawing of their pictures. What is freed the C library reuses: after 500 windows it held
// no more than 0.1 MB that malloc_trim would give back, so none is called.
void OpenWindows::FreeOnceClosed(Window& opened)
{
    const auto closing = [&opened] {
        QMetaObject::invokeMethod(
            &opened,
            [&opened] {
                if (!opened.widget().isHidden())
                    return;
                opened.deleteLater();
                QPixmapCache::clear();
            },
            Qt::QueuedConnection);
    };
    opened.widget().installEventFilter(new EventWatch(&opened.widget(), QEvent::Close, closing));
}

QWidget& OpenWindows::Open(int width, std::optional<Given> given)
{
    return Open(width, given, nullptr);
}

QWidget& OpenWindows::Open(int width, std::optional<Given> given, const QWidget* opener)
{
    Window* const made = WithLayoutOfWidth(width, [this](auto layout) -> Window* {
        using L = decltype(layout);
        if constexpr (HasWindow<L>)
            return new WindowOf<L>(&windows_);
        else
            return nullptr;
    }).value_or(nullptr);
    if (made == nullptr)
        throw std::invalid_argument(
            "no window shows a value of " + std::to_string(width) + " bits");
    Window& opened = *made;

    QWidget& widget = opened.widget();
    AddHistoryEntries(opened);
    FreeOnceClosed(opened);

    // The window's own entry, in its context menu and every field's, and on its shortcut.
    const int other = opened.OtherWidth();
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
