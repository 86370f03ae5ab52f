#include "logic/value/display_mode.h"
#include "logic/value/value_views.h"
#include "shown_form.h"

#include <array>
#include <bit>
#include <cstdint>
#include <QAbstractButton>
#include <QCoreApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTest>

namespace tallyvex::bench {
namespace {

// Two values whose every byte differs, so that each view's text changes from one to the other.
constexpr std::uint32_t SomeValue = 0x12345678;
constexpr std::uint32_t OtherValue = ~SomeValue;
constexpr std::uint64_t SomeValue64 = 0x0123456789ABCDEF;
constexpr std::uint64_t OtherValue64 = ~SomeValue64;

// The one paint that follows an edit: the window's pending repaint of every control that
// changed, as the event loop would run it next.
void PaintWhatChanged()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
}

template <class Shown>
void RecalcFromBits(
    benchmark::State& state, typename Shown::Value some, typename Shown::Value other)
{
    Shown shown;
    const auto mode = static_cast<int>(state.range(0));
    shown.template Find<QRadioButton>(QStringLiteral("optDec(%1)").arg(mode))->setChecked(true);
    bool isSome = false;
    // No event processing between iterations: a paint there would take far longer than the
    // refresh, and the pending repaint of the fields only collects their areas.
    const typename Shown::PerIteration counts = shown.Measure(
        state,
        [&] {
            isSome = !isSome;
            shown.SetBitsQuietly(isSome ? some : other);
        },
        [&] { shown.form.RecalcFromBits(); });
    if (counts.texts != ViewTableOf<typename Shown::Layout>.size())
        state.SkipWithError("every view must change its text");
}

void BM_RecalcFromBits(benchmark::State& state)
{
    RecalcFromBits<ShownForm>(state, SomeValue, OtherValue);
}
BENCHMARK(BM_RecalcFromBits)
    ->ArgName("mode")
    ->DenseRange(0, static_cast<int>(AllDisplayModes.size()) - 1)
    ->UseManualTime();

// The same on the 64-bit window: its eighteen views.
void BM_RecalcFromBits64(benchmark::State& state)
{
    RecalcFromBits<ShownForm64>(state, SomeValue64, OtherValue64);
}
BENCHMARK(BM_RecalcFromBits64)
    ->ArgName("mode")
    ->DenseRange(0, static_cast<int>(AllDisplayModes.size()) - 1)
    ->UseManualTime();

enum class Paint { No, Yes };

// One key into the hex field of byte 0, which holds the focus: "0" typed after "F" makes F0,
// and "F" typed over the selected F0 makes 0F again, so every key changes all 8 bits.
template <class Shown> void Keystroke(benchmark::State& state, Paint paint)
{
    Shown shown;
    QLineEdit* field = shown.Field(QStringLiteral("txtByte(0)"));
    QTest::mouseClick(field, Qt::LeftButton);
    field->selectAll();
    QTest::keyClick(field, Qt::Key_F);
    bool typeOver = true;
    const typename Shown::PerIteration counts = shown.Measure(
        state,
        [&] {
            typeOver = !typeOver;
            if (typeOver)
                field->selectAll();
            QCoreApplication::processEvents();
        },
        [&] {
            QTest::keyClick(field, typeOver ? Qt::Key_F : Qt::Key_0);
            if (paint == Paint::Yes)
                PaintWhatChanged();
        });
    const auto lowByte = shown.BitsShown() & 0xFFu;
    if (field->text() != (typeOver ? "F" : "F0") || lowByte != (typeOver ? 0x0Fu : 0xF0u))
        state.SkipWithError("the key did not reach the bits");
    else if (counts.refreshes != 8)
        state.SkipWithError("a key that changes 8 bits must refresh 8 times");
}

void BM_Keystroke(benchmark::State& state, Paint paint)
{
    Keystroke<ShownForm>(state, paint);
}
BENCHMARK_CAPTURE(BM_Keystroke, without_paint, Paint::No)->UseManualTime();
BENCHMARK_CAPTURE(BM_Keystroke, with_paint, Paint::Yes)->UseManualTime();

void BM_Keystroke64(benchmark::State& state, Paint paint)
{
    Keystroke<ShownForm64>(state, paint);
}
BENCHMARK_CAPTURE(BM_Keystroke64, without_paint, Paint::No)->UseManualTime();
BENCHMARK_CAPTURE(BM_Keystroke64, with_paint, Paint::Yes)->UseManualTime();

// One key into the expression line, which holds the focus: the last digit of a mask typed,
// 0 and F in turn, so that every key changes the result that shows under the line.
template <class Shown> void ExpressionKeystroke(benchmark::State& state, Paint paint)
{
    Shown shown;
    shown.SetBitsQuietly(static_cast<typename Shown::Value>(SomeValue64));
    auto* line = shown.template Find<QLineEdit>(QStringLiteral("txtExpression"));
    QTest::keyClick(line, Qt::Key_L, Qt::ControlModifier);
    bool zero = false;
    shown.Measure(
        state,
        [&] {
            zero = !zero;
            line->setText(QStringLiteral("x & 0xFF00FF0"));
            QCoreApplication::processEvents();
        },
        [&] {
            QTest::keyClick(line, zero ? '0' : 'F');
            if (paint == Paint::Yes)
                PaintWhatChanged();
        });
    if (line->text() != (zero ? "x & 0xFF00FF00" : "x & 0xFF00FF0F")
        || !line->accessibleDescription().startsWith("= 0x"))
        state.SkipWithError("the key did not reach the line's result");
}

void BM_ExpressionKeystroke(benchmark::State& state, Paint paint)
{
    ExpressionKeystroke<ShownForm>(state, paint);
}
BENCHMARK_CAPTURE(BM_ExpressionKeystroke, without_paint, Paint::No)->UseManualTime();
BENCHMARK_CAPTURE(BM_ExpressionKeystroke, with_paint, Paint::Yes)->UseManualTime();

void BM_ExpressionKeystroke64(benchmark::State& state, Paint paint)
{
    ExpressionKeystroke<ShownForm64>(state, paint);
}
BENCHMARK_CAPTURE(BM_ExpressionKeystroke64, without_paint, Paint::No)->UseManualTime();
BENCHMARK_CAPTURE(BM_ExpressionKeystroke64, with_paint, Paint::Yes)->UseManualTime();

// A command from a shown value, and the paint that follows it. The button is clicked as the
// keyboard does it, without the pressed look that a mouse click paints twice on its own.
void BM_Command(benchmark::State& state, const char* button, std::uint32_t from, std::uint32_t to)
{
    ShownForm shown;
    auto* target = shown.Find<QAbstractButton>(QString::fromLatin1(button));
    const ShownForm::PerIteration counts = shown.Measure(
        state,
        [&] {
            shown.SetBitsQuietly(from);
            shown.form.RecalcFromBits();
            QCoreApplication::processEvents();
        },
        [&] {
            target->click();
            PaintWhatChanged();
        });
    if (shown.BitsShown() != to)
        state.SkipWithError("the command did not give the expected value");
    else if (counts.refreshes != std::popcount(from ^ to))
        state.SkipWithError("every changed bit must refresh once");
}
BENCHMARK_CAPTURE(BM_Command, invert_0, "cmdInvert", 0u, 0xFFFFFFFFu)->UseManualTime();
BENCHMARK_CAPTURE(BM_Command, swap_bytes_1_0, "cmdSwap(0)", 0x11223344u, 0x11224433u)
    ->UseManualTime();
BENCHMARK_CAPTURE(BM_Command, swap_bytes_3_2, "cmdSwap(1)", 0x11223344u, 0x22113344u)
    ->UseManualTime();
BENCHMARK_CAPTURE(BM_Command, swap_words, "cmdSwap(2)", 0x11223344u, 0x33441122u)->UseManualTime();
BENCHMARK_CAPTURE(BM_Command, reverse_endian, "cmdSwap(3)", 0x11223344u, 0x44332211u)
    ->UseManualTime();

// The toolkit's floor under a refresh: the texts of two values written straight into the same
// ten fields, with no procedure behind them (their change events are held back, since a
// change would write the bits).
void BM_QtFloor_TenTexts(benchmark::State& state)
{
    ShownForm shown;
    const QList<QLineEdit*> fields = shown.window.findChildren<QLineEdit*>();
    std::array<QStringList, 2> texts;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        shown.SetBitsQuietly(i == 0 ? SomeValue : OtherValue);
        shown.form.RecalcFromBits();
        for (const QLineEdit* field : fields)
            texts[i] << field->text();
    }
    std::size_t next = 0;
    shown.Measure(
        state, [&] { next = 1 - next; },
        [&] {
            for (qsizetype k = 0; k < fields.size(); ++k) {
                const QSignalBlocker quiet(fields[k]);
                fields[k]->setText(texts[next][k]);
            }
        });
    state.counters["fields"] = static_cast<double>(fields.size());
}
BENCHMARK(BM_QtFloor_TenTexts)->UseManualTime();

// The toolkit's floor under every paint: the whole window repainted.
void BM_QtFloor_Repaint(benchmark::State& state)
{
    ShownForm shown;
    shown.Measure(
        state, [] {}, [&] { shown.window.repaint(); });
}
BENCHMARK(BM_QtFloor_Repaint)->UseManualTime();

} // namespace
} // namespace tallyvex::bench
