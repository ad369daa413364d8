// The request run as a person leaves it running, against the demo club in this process:
// - the longest stall of the window's thread (the gap between two turns of its event loop) during a
//   50-member run at the real intervals against a club whose pages take 1.6 s, against a club that
//   stalls every request, beside the same window left idle (the baseline);
// - the time per member on the submit path at the real intervals (check, submission, its answer and
//   the advance), against a club that answers at once and one whose answers take 1.6 s, with what the
//   club kept;
// - the main process's resident memory after member 100 and after member 1000 of a run at short
//   intervals, beside its memory when the list is ready (the baseline).
#include "app/main_window/form1.h"
#include "app/main_window/list_box.h"
#include "app/request_run/run_record.h"
#include "controls/glossbutton/gloss_button.h"
#include "platform/desktop/message_box.h"
#include "platform/web/web_engine_setup.h"
#include "platform/web/web_pane.h"
#include "tests/support/wait.h"
#include "tools/democlub/server.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <memory>

namespace {

using namespace std::chrono_literals;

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
        // A record of its own: members sent in an earlier scene are not skipped as sent before.
        QDir(app::RunRecord::defaultFolder()).removeRecursively();
        club.start(0);
        club.setBoardMembers(members(count));
        previousSink = platform::setMessageBoxSink([this](const platform::MessageBoxRequest&) { ++boxes; });
        form = std::make_unique<app::Form1>(app::Settings::forLocalClub(static_cast<quint16>(club.port())), intervals);
        form->Form_Load();
        form->show();
        (void)QTest::qWaitForWindowExposed(form.get());
        QTest::mouseClick(form->Command1, Qt::LeftButton, {}, form->Command1->rect().center());
        ready = testing_support::waitUntil([&] { return form->List1->ListCount() == count && !form->w2->isLoading(); }, 60000);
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
        testing_support::waitUntil([] { return false; }, 60000);
        reportStall(state, watch, static_cast<double>(clock.elapsed()) / 1000);
    }
}

// A 50-member run at the real intervals against a club whose request pages and submissions take
// delayMs; against a club that stalls, the run stops with its box once three checks in a row found no
// answer.
void runAgainstTheClub(benchmark::State& state, int delayMs)
{
    for (auto _ : state) {
        Scene scene(50);
        if (!scene.ready) {
            state.SkipWithError("the list was not fetched");
            return;
        }
        scene.club.setResponseDelayMs(delayMs);
        StallWatch watch;
        QElapsedTimer clock;
        clock.start();
        scene.start();
        if (!testing_support::waitUntil([&] { return scene.ended(); }, 1200000)) {
            state.SkipWithError("the run did not end");
            return;
        }
        reportStall(state, watch, static_cast<double>(clock.elapsed()) / 1000);
        state.counters["sent"] = static_cast<double>(scene.club.submissions().size());
        scene.club.setResponseDelayMs(0);
    }
}

// A 20-member run at the real intervals; every submission is answered answerDelayMs late.
void perMemberOnTheSubmitPath(benchmark::State& state, int answerDelayMs)
{
    constexpr int kMembers = 20;
    for (auto _ : state) {
        Scene scene(kMembers);
        if (!scene.ready) {
            state.SkipWithError("the list was not fetched");
            return;
        }
        democlub::SubmissionAnswer slow;
        slow.delayMs = answerDelayMs;
        scene.club.setSubmissionAnswer("", slow);
        StallWatch watch;
        QElapsedTimer clock;
        clock.start();
        scene.start();
        if (!testing_support::waitUntil([&] { return scene.ended(); }, 600000)) {
            state.SkipWithError("the run did not end");
            return;
        }
        const double seconds = static_cast<double>(clock.elapsed()) / 1000;
        reportStall(state, watch, seconds);
        state.counters["per_member_s"] = seconds / kMembers;
        state.counters["sent"] = static_cast<double>(scene.club.submissions().size());
        state.counters["kept"] = static_cast<double>(scene.club.keptSubmissions().size());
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
        if (!testing_support::waitUntil([&] { return scene.club.submissions().size() >= 100; }, 600000)) {
            state.SkipWithError("member 100 was not reached");
            return;
        }
        const qint64 at100 = residentKb();
        if (!testing_support::waitUntil([&] { return scene.ended(); }, 3600000)) {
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
BENCHMARK_CAPTURE(runAgainstTheClub, pages_take_1600ms, 1600)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(runAgainstTheClub, club_stalls_every_request, 600000)
    ->UseManualTime()
    ->Unit(benchmark::kSecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(perMemberOnTheSubmitPath, answered_at_once, 0)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);
BENCHMARK_CAPTURE(perMemberOnTheSubmitPath, answers_take_1600ms, 1600)
    ->UseManualTime()
    ->Unit(benchmark::kSecond)
    ->Iterations(1);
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
