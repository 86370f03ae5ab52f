#include "ui/window_settings.h"

#include <benchmark/benchmark.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace tallyvex::bench {
namespace {

// What a window pays at its opening for the settings: nothing but a look for the file at the
// first start, and reading a file of both widths with a hundred expressions each later on.
void BM_ReadRememberedWindow(benchmark::State& state)
{
    const QTemporaryDir home;
    const QByteArray previousHome = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    QByteArray text;
    if (state.range(0) != 0) {
        for (const int width : { 32, 64 }) {
            text += QStringLiteral("[%1-bit]\nsize=@Size(640 420)\nmaximised=false\nexpressions=")
                        .arg(width)
                        .toUtf8();
            for (int i = 1; i <= 100; ++i)
                text += QStringLiteral("rol(x, %1) ^ 0x%2, ").arg(i).arg(i * 7919, 0, 16).toUtf8();
            text += "x\n";
        }
    }
    QDir(home.path()).mkpath(QStringLiteral("tallyvex"));
    QFile file(ui::WindowSettingsPath());
    bool longer = false;
    for (auto _ : state) {
        // The settings keep a file they read until it changes: a new length each time makes
        // every read a first one, as at a start.
        state.PauseTiming();
        if (!text.isEmpty() && file.open(QIODevice::WriteOnly)) {
            longer = !longer;
            file.write(longer ? text + '\n' : text);
            file.close();
        }
        state.ResumeTiming();
        benchmark::DoNotOptimize(ui::ReadRememberedWindow(32));
    }
    qputenv("XDG_CONFIG_HOME", previousHome);
}
BENCHMARK(BM_ReadRememberedWindow)->ArgName("full_file")->Arg(0)->Arg(1);

} // namespace
} // namespace tallyvex::bench
