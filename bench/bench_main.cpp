#include "ui/look.h"
#include "ui/own_config_home.h"

#include <benchmark/benchmark.h>
#include <QApplication>

// The window benchmarks need one application object for the whole run, with the calculator's
// look; without a display they draw into memory, which times the toolkit's own painting
// without a screen's.
int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const tallyvex::testing::OwnConfigHome configHome;
    QApplication application(argc, argv);
    tallyvex::ui::UseTallyvexLook(application);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
