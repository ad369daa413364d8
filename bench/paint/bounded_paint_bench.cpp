// What a button costs to show, hover and click when its size, caption or picture is far beyond what its
// image can hold, beside the largest that it can hold, in the same run: time and the memory the painting
// takes on top of what the process already holds.
//
// Sizes: every style at 8192 x 8192 pixels (the largest image, the baseline), at Qt's largest widget size
// (16777215) and at 2147483520 device pixels (that size at a device pixel ratio of 128, about INT_MAX).
// Captions: on the main window's start button (121 x 49) and on an 8192 x 8192 one, the usual caption (the
// baseline) beside 262144 characters and 1 MB captions of "&\0" pairs and of "a\n&b\r\n".
// Pictures: on an 8192 x 8192 button, an 8192 x 8192 picture (the baseline) beside a 20000 x 20000 one.
//
// Each iteration runs in a child process of its own, so that nothing laid out or converted by one is kept
// for the next, and so that the peak of its resident memory can be read.
#include "controls/glossbutton/gloss_button_p.h"
#include "controls/glossbutton/painting/snapshot.h"
#include "platform/hosting/standalone_host.h"


#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>

#include <csignal>

#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int kLargestImage = 8192;
constexpr int kLargestWidget = 16777215;
// 16777215 pixels at this ratio are 2147483520 device pixels.
constexpr double kHugeRatio = 128.0;

struct Cost {
    double seconds = 0;
    double grownMb = 0; // the peak resident memory above the resident memory at the start
    bool ok = false;
};

long residentKb()
{
    long pages = 0;
    long resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// prepare runs untimed; measured is timed, and the memory it adds is measured, in a child process.
Cost costInChild(const std::function<void()>& prepare, const std::function<void()>& measured)
{
    int out[2];
    if (pipe(out) != 0)
        return {};
    const pid_t child = fork();
    if (child == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        close(out[0]);
        prepare();
        const long start = residentKb();
        const auto begin = std::chrono::steady_clock::now();
        measured();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        const Cost cost{seconds, static_cast<double>(usage.ru_maxrss - start) / 1024.0, true};
        const ssize_t written = write(out[1], &cost, sizeof cost);
        _exit(written == sizeof cost ? 0 : 1);
    }
    close(out[1]);
    Cost cost;
    if (read(out[0], &cost, sizeof cost) != sizeof cost)
        cost = {};
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    cost.ok = cost.ok && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return cost;
}

void report(benchmark::State& state, const std::function<void()>& prepare, const std::function<void()>& measured)
{
    double grown = 0;
    for (auto _ : state) {
        const Cost cost = costInChild(prepare, measured);
        if (!cost.ok) {
            state.SkipWithError("the child process failed");
            return;
        }
        state.SetIterationTime(cost.seconds);
        grown = std::max(grown, cost.grownMb);
    }
    state.counters["peak_mb"] = grown;
}

platform::StandaloneHost& host()
{
    static platform::StandaloneHost standalone(false, 0x00F0F0F0);
    return standalone;
}

std::unique_ptr<controls::GlossButton> makeButton(int width, int height, std::int32_t style, double ratio,
                                                  const QString& caption)
{
    auto button = std::make_unique<controls::GlossButton>(host());
    button->resize(width, height);
    controls::GlossButtonSnapshot::setDeviceRatio(*button, ratio);
    controls::UserControl_InitProperties(*button);
    button->setFont(host().ambientFont());
    button->setCaption(caption);
    button->setStyle(style);
    return button;
}

// Shown, then the mouse comes over it, presses and releases it.
void showHoverClick(controls::GlossButton& button)
{
    controls::GlossButtonSnapshot::paint(button, controls::StateNormal);
    controls::GlossButtonSnapshot::redraw(button, controls::StateHover);
    controls::GlossButtonSnapshot::redraw(button, controls::StatePressed);
    controls::GlossButtonSnapshot::redraw(button, controls::StateHover);
}

const QString& startCaption()
{
    static const QString caption = QString::fromUtf8("자동 시작");
    return caption;
}

// ---- Sizes ---------------------------------------------------------------------------------

void Size(benchmark::State& state)
{
    const auto style = static_cast<std::int32_t>(state.range(0));
    const int side = state.range(1) == 0 ? kLargestImage : kLargestWidget;
    const double ratio = state.range(1) == 2 ? kHugeRatio : 1.0;
    std::unique_ptr<controls::GlossButton> button;
    report(
        state, [&] { button = makeButton(0, 0, style, ratio, startCaption()); },
        [&] {
            button->resize(side, side);
            showHoverClick(*button);
        });
}

void everyStyleAndSize(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"style", "size"});
    for (int style = 0; style < 8; ++style)
        for (int size = 0; size < 3; ++size)
            b->Args({style, size});
}

// ---- Captions ------------------------------------------------------------------------------

QString longCaption(int which)
{
    QString text;
    switch (which) {
    case 1:
        text.fill(QChar(u'가'), 262144);
        break;
    case 2:
        for (int i = 0; i < 512 * 1024; ++i)
            text += QStringLiteral("&") + QChar(u'\0');
        break;
    case 3:
        while (text.size() < 1024 * 1024)
            text += QStringLiteral("a\n&b\r\n");
        break;
    default:
        text = startCaption() + QStringLiteral("!");
        break;
    }
    return text;
}

// The button is shown with the usual caption; then the new caption is set (which paints it) and the button
// hovered, pressed and released.
void Caption(benchmark::State& state)
{
    const bool large = state.range(1) == 1;
    const QString caption = longCaption(static_cast<int>(state.range(0)));
    std::unique_ptr<controls::GlossButton> button;
    report(
        state,
        [&] {
            button = makeButton(large ? kLargestImage : 121, large ? kLargestImage : 49, 3, 1.0, startCaption());
            controls::GlossButtonSnapshot::paint(*button, controls::StateNormal);
        },
        [&] {
            button->setCaption(caption);
            controls::GlossButtonSnapshot::redraw(*button, controls::StateHover);
            controls::GlossButtonSnapshot::redraw(*button, controls::StatePressed);
            controls::GlossButtonSnapshot::redraw(*button, controls::StateHover);
        });
}

void everyCaption(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"caption", "button"});
    for (int button = 0; button < 2; ++button)
        for (int caption = 0; caption < 4; ++caption)
            b->Args({caption, button});
}

// ---- Pictures ------------------------------------------------------------------------------

platform::PictureRef picture(int side, platform::PictureType type)
{
    // A picture with ink and white (a bitmap) or transparent (an icon) pixels in stripes.
    QImage image(side, side, QImage::Format_ARGB32);
    const QRgb blank = type == platform::PictureType::Icon ? qRgba(0, 0, 0, 0) : qRgb(255, 255, 255);
    for (int y = 0; y < side; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < side; ++x)
            line[x] = (x / 16 + y / 16) % 2 ? qRgb(200, 40, 90) : blank;
    }
    return platform::makePicture(image, type);
}

// An 8192 x 8192 button with the picture at its top-left corner, its silhouette shown under the mouse.
void Picture(benchmark::State& state)
{
    const int side = state.range(0) == 0 ? kLargestImage : 20000;
    const auto type = state.range(1) == 0 ? platform::PictureType::Bitmap : platform::PictureType::Icon;
    const platform::PictureRef shown = picture(side, type);
    std::unique_ptr<controls::GlossButton> button;
    report(
        state,
        [&] {
            button = makeButton(kLargestImage, kLargestImage, 0, 1.0, QString());
            button->setPictureAlignment(4);
            button->setIconHighLite(true);
            button->setIconHighLiteColor(0x00FF00);
            controls::GlossButtonSnapshot::paint(*button, controls::StateNormal);
        },
        [&] {
            controls::setPictureObject(*button, shown);
            showHoverClick(*button);
            button->setEnabled(false);
        });
}

void everyPicture(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"side", "icon"});
    for (int type = 0; type < 2; ++type)
        for (int side = 0; side < 2; ++side)
            b->Args({side, type});
}

BENCHMARK(Size)->Apply(everyStyleAndSize)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Caption)->Apply(everyCaption)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Picture)->Apply(everyPicture)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
