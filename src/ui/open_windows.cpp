#include "ui/open_windows.h"

#include "logic/form/frmMain.h"
#include "logic/value/value_layout.h"
#include "logic/value/width_change.h"
#include "ui/frmMain64_window.h"
#include "ui/frmMain_window.h"

#include <QAction>
#include <QKeySequence>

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
};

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

private:
    FormWindow window_;
    Form form_ { window_.controls() };
};

OpenWindows::OpenWindows() = default;
OpenWindows::~OpenWindows() = default;

QWidget& OpenWindows::Open(int width, std::optional<Given> given)
{
    std::unique_ptr<Window> made;
    if (width == Layout64::bits)
        made = std::make_unique<WindowOf<FrmMain64Window, FrmMain64>>();
    else
        made = std::make_unique<WindowOf<FrmMainWindow, FrmMain>>();
    Window& opened = *made;
    windows_.push_back(std::move(made));

    // The window's own entry, in its context menu and every field's, and on its shortcut.
    QWidget& widget = opened.widget();
    const int other = opened.Width() == Layout64::bits ? Layout32::bits : Layout64::bits;
    auto* entry = new QAction(QStringLiteral("New %1-bit window").arg(other), &widget);
    entry->setObjectName(QStringLiteral("new-window"));
    // Ctrl+N in each of the toolkit's key schemes, where no line edit takes it for itself.
    entry->setShortcut(QKeySequence::New);
    entry->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(entry, &QAction::triggered, entry,
        [this, &opened, other] { Open(other, opened.ForOtherWidth()); });
    widget.addAction(entry);
    widget.setContextMenuPolicy(Qt::ActionsContextMenu);

    opened.Show(given);
    return widget;
}

} // namespace tallyvex::ui
