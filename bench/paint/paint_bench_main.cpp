// The painting benchmarks' start: an offscreen application with the program's font substitution, so
// that captions are shaped with the same font as in the window.
#include <QApplication>
#include <QFont>

#include <benchmark/benchmark.h>

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication app(qtArgc, argv);
    QFont::insertSubstitution(QStringLiteral("Tahoma"), QStringLiteral("NanumGothic"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
