/*
 * Runs the registered benchmarks under one QApplication, offscreen unless the environment names a
 * platform, and calls bench::releaseFilled() while that application still exists.
 */
#include "bench_data.h"

#include <QApplication>
#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    bench::releaseFilled();
    benchmark::Shutdown();
    return 0;
}
