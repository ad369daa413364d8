// How long one repaint of a GlossButton takes, per style, at the sizes of the main window's two buttons,
// against Qt's Fusion style painting a QPushButton of the same size and caption into an image; and how long
// re-applying the window shape takes (it runs before every paint of the window); and how long the image as the
// window shows it takes to make, against copying the image.
#include "controls/glossbutton/gloss_button_p.h"
#include "controls/glossbutton/shape/shape_geometry.h"
#include "controls/glossbutton/painting/snapshot.h"
#include "platform/hosting/standalone_host.h"

#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct Size {
    int width;
    int height;
    const char* caption;
};
// The start button and the fetch-list button of the main window.
const Size kSizes[] = {{121, 49, "자동 시작"}, {233, 41, "목록 가져오기"}};

// Design mode, as a button on a form being designed: no hover tracking is set up.
platform::StandaloneHost makeHost()
{
    return platform::StandaloneHost(false, 0x00F0F0F0);
}

std::unique_ptr<controls::GlossButton> makeButton(platform::StandaloneHost& host, std::int32_t style, const Size& size)
{
    auto button = std::make_unique<controls::GlossButton>(host);
    button->resize(size.width, size.height);
    controls::UserControl_InitProperties(*button);
    button->setFont(host.ambientFont());
    button->setCaption(QString::fromUtf8(size.caption));
    button->setStyle(style);
    controls::GlossButtonSnapshot::applyShape(*button);
    return button;
}

void Redraw(benchmark::State& state)
{
    platform::StandaloneHost host = makeHost();
    const Size& size = kSizes[state.range(1)];
    auto button = makeButton(host, static_cast<std::int32_t>(state.range(0)), size);
    for (auto _ : state) {
        controls::GlossButtonSnapshot::redraw(*button, 0);
        benchmark::DoNotOptimize(controls::GlossButtonSnapshot::image(*button).constBits());
    }
}

// ApplyShape as it runs before every paint: the style and size have not changed.
void ApplyShape(benchmark::State& state)
{
    platform::StandaloneHost host = makeHost();
    auto button = makeButton(host, static_cast<std::int32_t>(state.range(0)), kSizes[state.range(1)]);
    for (auto _ : state)
        controls::GlossButtonSnapshot::applyShape(*button);
}

// What ApplyShape builds after a resize or a change of style: the window shape, as a mask, and the inner region.
void BuildShapes(benchmark::State& state)
{
    const auto style = static_cast<std::int32_t>(state.range(0));
    const Size& size = kSizes[state.range(1)];
    const std::int32_t r = *controls::cornerRadiusForStyle(style, size.width, size.height);
    for (auto _ : state) {
        const QRegion mask = controls::BuildShapeRegion(0, 0, size.width, size.height, r).toQRegion();
        const platform::Region inner = controls::BuildShapeRegion(1, 1, size.width - 2, size.height - 2, r);
        benchmark::DoNotOptimize(mask);
        benchmark::DoNotOptimize(inner);
    }
}

void roundedStylesAndSizes(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"style", "size"});
    for (int size = 0; size < 2; ++size)
        for (int style = 2; style < 8; ++style)
            b->Args({style, size});
}

void FusionPushButton(benchmark::State& state)
{
    const Size& size = kSizes[state.range(0)];
    std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    QPushButton button(QString::fromUtf8(size.caption));
    button.setFont(QFont(QStringLiteral("Tahoma"), 9));
    button.resize(size.width, size.height);
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    option.rect = QRect(0, 0, size.width, size.height);
    option.state |= QStyle::State_Raised;
    QImage image(size.width, size.height, QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&image);
        painter.fillRect(option.rect, QColor(0xF0, 0xF0, 0xF0));
        fusion->drawControl(QStyle::CE_PushButton, &option, &painter, &button);
        painter.end();
        benchmark::DoNotOptimize(image.constBits());
    }
}

// What the gallery tool writes of a large rounded button: its image with the pixels outside the window shape
// in the container's colour, beside a plain copy of the image, the least any such step costs.
std::unique_ptr<controls::GlossButton> makeLargeButton(platform::StandaloneHost& host)
{
    static const Size kLarge{1000, 1000, "자동 시작"};
    auto button = makeButton(host, 5, kLarge);
    controls::GlossButtonSnapshot::redraw(*button, 0);
    return button;
}

void WindowImage(benchmark::State& state)
{
    platform::StandaloneHost host = makeHost();
    auto button = makeLargeButton(host);
    for (auto _ : state)
        benchmark::DoNotOptimize(controls::GlossButtonSnapshot::windowImage(*button, 0xFFF0F0F0).constBits());
}

void ImageCopy(benchmark::State& state)
{
    platform::StandaloneHost host = makeHost();
    auto button = makeLargeButton(host);
    for (auto _ : state)
        benchmark::DoNotOptimize(controls::GlossButtonSnapshot::image(*button).copy().constBits());
}

void everyStyleAndSize(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"style", "size"});
    for (int size = 0; size < 2; ++size)
        for (int style = 0; style < 8; ++style)
            b->Args({style, size});
}

BENCHMARK(FusionPushButton)->ArgName("size")->Arg(0)->Arg(1);
BENCHMARK(Redraw)->Apply(everyStyleAndSize);
BENCHMARK(ApplyShape)->Apply(everyStyleAndSize);
BENCHMARK(BuildShapes)->Apply(roundedStylesAndSizes);
BENCHMARK(ImageCopy)->Unit(benchmark::kMillisecond);
BENCHMARK(WindowImage)->Unit(benchmark::kMillisecond);

} // namespace
