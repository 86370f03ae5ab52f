#include "logic/value/display_mode.h"
#include "shown_form.h"

#include <algorithm>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <QToolTip>
#include <string>
#include <sys/resource.h>
#include <time.h>

namespace tallyvex::bench {
namespace {

constexpr qsizetype Megabyte = qsizetype { 1 } << 20;

// `piece` again and again, a megabyte of it, then `end`.
QString MegabyteOf(const QString& piece, const QString& end = {})
{
    QString text;
    text.reserve(Megabyte + end.size());
    while (text.size() + piece.size() <= Megabyte)
        text += piece;
    return text + end;
}

double PeakResidentMegabytes()
{
    rusage usage {};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

double ProcessCpuSeconds()
{
    timespec now {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// A megabyte pasted over a field's whole text with Ctrl+V in display mode `mode`, as a user
// pastes a clipboard that holds far more than any field takes: what it costs to judge it and
// to answer. Reports the CPU time of the paste; how far the pastes raised the program's peak
// memory, in which what each keeps (a landed text's undo history) adds up (run one benchmark
// a process for that figure); how many characters landed; and how long the tooltip that
// answers is.
template <class Shown>
void PasteMegabyte(benchmark::State& state, const char* name, const QString& text, int mode = 0)
{
    Shown shown;
    shown.template Find<QRadioButton>(QStringLiteral("optDec(%1)").arg(mode))->setChecked(true);
    QLineEdit* field = shown.Field(QString::fromLatin1(name));
    QApplication::clipboard()->setText(text);
    const double peakBefore = PeakResidentMegabytes();
    double cpuSeconds = 0;
    shown.Measure(
        state,
        [&] {
            QToolTip::hideText();
            field->setFocus();
            field->selectAll();
            QCoreApplication::processEvents();
        },
        [&] {
            const double start = ProcessCpuSeconds();
            QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
            cpuSeconds += ProcessCpuSeconds() - start;
        });
    const auto iterations
        = static_cast<double>(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["cpu_ms"] = 1000 * cpuSeconds / iterations;
    state.counters["peak_rss_growth_MB"] = PeakResidentMegabytes() - peakBefore;
    state.counters["landed_chars"] = static_cast<double>(field->text().size());
    state.counters["tooltip_chars"]
        = QToolTip::isVisible() ? static_cast<double>(QToolTip::text().size()) : 0;
}

// A hex integer, which the float field refuses with the exponent it would need.
void BM_PasteMegabyte_Float(benchmark::State& state)
{
    PasteMegabyte<ShownForm>(
        state, "txtFloat", QStringLiteral("0x") + MegabyteOf(QStringLiteral("DEADBEEF")));
}
BENCHMARK(BM_PasteMegabyte_Float)->UseManualTime()->Unit(benchmark::kMillisecond);

// A single's literal, which the double field refuses with the digits to write instead.
void BM_PasteMegabyte_Double(benchmark::State& state)
{
    PasteMegabyte<ShownForm64>(state, "txtFloat",
        QStringLiteral("0.") + MegabyteOf(QStringLiteral("1"), QStringLiteral("f")));
}
BENCHMARK(BM_PasteMegabyte_Double)->UseManualTime()->Unit(benchmark::kMillisecond);

// Letters, far more than the characters field holds, in either window.
void BM_PasteMegabyte_Characters(benchmark::State& state)
{
    PasteMegabyte<ShownForm>(state, "txtAscii", MegabyteOf(QStringLiteral("abcdefgh")));
}
BENCHMARK(BM_PasteMegabyte_Characters)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_PasteMegabyte_Characters64(benchmark::State& state)
{
    PasteMegabyte<ShownForm64>(state, "txtAscii", MegabyteOf(QStringLiteral("abcdefgh")));
}
BENCHMARK(BM_PasteMegabyte_Characters64)->UseManualTime()->Unit(benchmark::kMillisecond);

// Hex digits in the unsigned decimal value field, refused with the hex literal to write.
void BM_PasteMegabyte_Value64(benchmark::State& state)
{
    PasteMegabyte<ShownForm64>(state, "txtLong", MegabyteOf(QStringLiteral("DEADBEEF")),
        static_cast<int>(IndexOf(DisplayMode::Unsigned)));
}
BENCHMARK(BM_PasteMegabyte_Value64)->UseManualTime()->Unit(benchmark::kMillisecond);

// The expression line, whose length limit refuses the paste.
void BM_PasteMegabyte_Expression(benchmark::State& state)
{
    PasteMegabyte<ShownForm>(state, "txtExpression", MegabyteOf(QStringLiteral("1 + ")));
}
BENCHMARK(BM_PasteMegabyte_Expression)->UseManualTime()->Unit(benchmark::kMillisecond);

// The longest expression the line takes, which lands, and is evaluated at once.
void BM_PasteLongestExpression(benchmark::State& state)
{
    PasteMegabyte<ShownForm>(
        state, "txtExpression", QStringLiteral("1 + ").repeated(8191) + QStringLiteral("1"));
}
BENCHMARK(BM_PasteLongestExpression)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tallyvex::bench
