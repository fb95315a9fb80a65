#pragma once

#include <QApplication>

#include <benchmark/benchmark.h>

// The main of a benchmark program that needs widgets, fonts or pixmaps:
// an application object on the offscreen platform unless one is chosen.
inline int runGuiBenchmarks(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
