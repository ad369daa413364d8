// The request run as a person leaves it running, against the demo club in this process:
// - the longest stall of the window's thread (the gap between two turns of its event loop) during a
//   50-member run at the real intervals against a club whose pages take 1.6 s, and against a club
//   that stalls every request, beside the same window left idle (the baseline);
// - the main process's resident memory after member 100 and after member 1000 of a run at short
//   intervals, beside its memory when the list is ready (the baseline).
#include "app/main_window/form1.h"
#include "app/main_window/list_box.h"
#include "controls/glossbutton/gloss_button.h"
#include "platform/message_box.h"
#include "platform/web/web_engine_setup.h"
#include "platform/web/web_pane.h"
#include "tools/democlub/server.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <functional>
#include <memory>

namespace {

using namespace std::chrono_literals;

// Runs the event loop until the condition holds or the time is up.
bool waitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit)
{
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (condition())
            loop.quit();
    });
    poll.start(5);
    QTimer::singleShot(limit, &loop, &QEventLoop::quit);
    if (!condition())
        loop.exec();
    return condition();
}

qint64 residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return 0;
}

// The longest time between two turns of the event loop while it watches.
class StallWatch {
public:
    StallWatch()
    {
        m_tick.setTimerType(Qt::PreciseTimer);
        QObject::connect(&m_tick, &QTimer::timeout, [this] {
            const qint64 now = m_clock.nsecsElapsed();
            m_longest = std::max(m_longest, now - m_last);
            m_last = now;
        });
        m_clock.start();
        m_last = m_clock.nsecsElapsed();
        m_tick.start(kTickMs);
    }
    // Beyond the tick's own interval.
    double longestStallMs() const { return std::max<double>(0, static_cast<double>(m_longest) / 1e6 - kTickMs); }

private:
    static constexpr int kTickMs = 5;
    QTimer m_tick;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_longest = 0;
};

std::vector<std::string> members(int count)
{
    std::vector<std::string> ids;
    for (int i = 0; i < count; ++i)
        ids.push_back(std::to_string(30000000 + i * 37));
    return ids;
}

// The window against a club of `count` members, with its list fetched and the first page filled in.
struct Scene {
    explicit Scene(int count, app::TimerIntervals intervals = {})
    {
        club.start(0);
        club.setBoardMembers(members(count));
        previousSink = platform::setMessageBoxSink([this](const platform::MessageBoxRequest&) { ++boxes; });
        form = std::make_unique<app::Form1>(app::Settings::forLocalClub(static_cast<quint16>(club.port())), intervals);
        form->Form_Load();
        form->show();
        (void)QTest::qWaitForWindowExposed(form.get());
        QTest::mouseClick(form->Command1, Qt::LeftButton, {}, form->Command1->rect().center());
        ready = waitUntil([&] { return form->List1->ListCount() == count && !form->w2->isLoading(); }, 60s);
    }
    ~Scene()
    {
        form.reset();
        platform::setMessageBoxSink(previousSink);
        club.stop();
    }
    void start() { QTest::mouseClick(form->GlossButton1, Qt::LeftButton, {}, form->GlossButton1->rect().center()); }
    bool ended() const { return boxes > 0; }

    democlub::Server club;
    std::unique_ptr<app::Form1> form;
    platform::MessageBoxSink previousSink;
    int boxes = 0;
    bool ready = false;
};

void reportStall(benchmark::State& state, const StallWatch& watch, double seconds)
{
    state.SetIterationTime(seconds);
    state.counters["longest_stall_ms"] = watch.longestStallMs();
}

void idleWindowBaseline(benchmark::State& state)
{
    for (auto _ : state) {
        Scene scene(50);
        StallWatch watch;
        QElapsedTimer clock;
        clock.start();
        waitUntil([] { return false; }, 60s);
        reportStall(state, watch, static_cast<double>(clock.elapsed()) / 1000);
    }
}

void runAgainstSlowPages(benchmark::State& state)
{
    for (auto _ : state) {
        Scene scene(50);
        if (!scene.ready) {
            state.SkipWithError("the list was not fetched");
            return;
        }
        scene.club.setResponseDelayMs(1600);
        StallWatch watch;
        QElapsedTimer clock;
        clock.start();
        scene.start();
        if (!waitUntil([&] { return scene.ended(); }, 20min)) {
            state.SkipWithError("the run did not end");
            return;
        }
        reportStall(state, watch, static_cast<double>(clock.elapsed()) / 1000);
        state.counters["sent"] = static_cast<double>(scene.club.submissions().size());
    }
}

void runAgainstAStallingClub(benchmark::State& state)
{
    for (auto _ : state) {
        Scene scene(50);
        if (!scene.ready) {
            state.SkipWithError("the list was not fetched");
            return;
        }
        scene.club.setResponseDelayMs(600000);
        StallWatch watch;
        QElapsedTimer clock;
        clock.start();
        scene.start();
        // The run stops with its box once the club has not answered three checks in a row.
        if (!waitUntil([&] { return scene.ended(); }, 5min)) {
            state.SkipWithError("the run did not stop");
            return;
        }
        reportStall(state, watch, static_cast<double>(clock.elapsed()) / 1000);
        scene.club.setResponseDelayMs(0);
    }
}

void memoryOverALongRun(benchmark::State& state)
{
    app::TimerIntervals quick;
    quick.harvest = 300ms;
    quick.check = 60ms;
    quick.advance = 40ms;
    for (auto _ : state) {
        Scene scene(1000, quick);
        if (!scene.ready) {
            state.SkipWithError("the list was not fetched");
            return;
        }
        const qint64 ready = residentKb();
        QElapsedTimer clock;
        clock.start();
        scene.start();
        if (!waitUntil([&] { return scene.club.submissions().size() >= 100; }, 10min)) {
            state.SkipWithError("member 100 was not reached");
            return;
        }
        const qint64 at100 = residentKb();
        if (!waitUntil([&] { return scene.ended(); }, 60min)) {
            state.SkipWithError("the run did not end");
            return;
        }
        const qint64 at1000 = residentKb();
        state.SetIterationTime(static_cast<double>(clock.elapsed()) / 1000);
        state.counters["rss_list_ready_mib"] = static_cast<double>(ready) / 1024;
        state.counters["rss_member_100_mib"] = static_cast<double>(at100) / 1024;
        state.counters["rss_member_1000_mib"] = static_cast<double>(at1000) / 1024;
        state.counters["growth_100_to_1000_mib"] = static_cast<double>(at1000 - at100) / 1024;
        state.counters["sent"] = static_cast<double>(scene.club.submissions().size());
    }
}

} // namespace

BENCHMARK(idleWindowBaseline)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(runAgainstSlowPages)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(runAgainstAStallingClub)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK(memoryOverALongRun)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);

int main(int argc, char** argv)
{
    // A home of its own: the browser profile, the run record and the registry stay out of the user's.
    QTemporaryDir home;
    for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
        qputenv(name, home.path().toUtf8() + '/' + name);
    if (qgetenv("DISPLAY").isEmpty() && qgetenv("WAYLAND_DISPLAY").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    platform::web::prepareWebEngine();
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
