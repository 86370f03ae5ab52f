#pragma once

// The real main window with its procedures, shown offscreen, for the benchmarks that drive it
// as a user would.

#include "instruction_count.h"
#include "logic/form/frmMain.h"
#include "logic/value/value_layout.h"
#include "ui/frmMain64_window.h"
#include "ui/frmMain_window.h"

#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdint>
#include <QCheckBox>
#include <QObject>
#include <QString>

class QLineEdit;

namespace tallyvex::bench {

// The window `Window` of either width with its procedures `Form`.
template <class Window, class Form> class ShownFormOf : public QObject
{
public:
    using Value = typename Form::Value;
    using Layout = typename Form::Layout;

    ShownFormOf();
    ~ShownFormOf() override;

    template <class Widget = QWidget> Widget* Find(const QString& name) const
    {
        return window.template findChild<Widget*>(name);
    }
    QLineEdit* Field(const QString& name) const;

    // Puts a value into the bit boxes without raising their clicks: the views keep their texts
    // until the next refresh, so that refresh finds every text to change.
    void SetBitsQuietly(Value value);
    Value BitsShown();

    // Every refresh rewrites the bit text when a bit has changed, so its changes count them.
    int refreshes = 0;
    // Changes of the text of any field, typed or written by a refresh.
    int textChanges = 0;
    // Paint events of the window itself: a repaint of the whole window makes one.
    int paints = 0;

    struct PerIteration
    {
        double refreshes;
        double texts;
        double paints;
    };
    // Times one step of each iteration on the wall clock; putting the window back to its
    // starting state before it stays out of the figures, so the benchmark must use manual
    // time. (Pausing the library's timers instead would read the thread's CPU clock, a system
    // call that costs more than a microsecond here, inside every measured step.) Reports the
    // refreshes and paints of that step alone.
    template <class Prepare, class Step>
    PerIteration Measure(benchmark::State& state, Prepare prepare, Step step)
    {
        std::int64_t stepRefreshes = 0;
        std::int64_t stepTexts = 0;
        std::int64_t stepPaints = 0;
        for (auto _ : state) {
            prepare();
            const int refreshesBefore = refreshes;
            const int textsBefore = textChanges;
            const int paintsBefore = paints;
            const auto start = std::chrono::steady_clock::now();
            Counted(step);
            state.SetIterationTime(
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            stepRefreshes += refreshes - refreshesBefore;
            stepTexts += textChanges - textsBefore;
            stepPaints += paints - paintsBefore;
        }
        WriteCount(state);
        const auto iterations
            = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
        const PerIteration counts { static_cast<double>(stepRefreshes) / iterations,
            static_cast<double>(stepTexts) / iterations,
            static_cast<double>(stepPaints) / iterations };
        state.counters["refreshes"] = counts.refreshes;
        state.counters["texts"] = counts.texts;
        state.counters["paints"] = counts.paints;
        return counts;
    }

    Window window;
    Form form { window.controls() };

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The widgets of the bit boxes, found once the form has loaded them all.
    std::array<QCheckBox*, Form::Layout::bits> bits_ {};
};

using ShownForm = ShownFormOf<ui::FrmMainWindow, FrmMain>;
using ShownForm64 = ShownFormOf<ui::FrmMain64Window, FrmMain64>;

} // namespace tallyvex::bench
