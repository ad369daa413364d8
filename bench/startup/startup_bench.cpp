// Time from process start to the main window on screen, and memory, for the program and for a minimal
// Qt program with three browser panes, measured side by side in one run. The banner library is
// registered for the probes, as an installation registers it, so the program's start-up includes
// loading it through the component registry.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include <fcntl.h>

#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Launch {
    double secondsToShown = 0;
    double peakKb = 0; // the main process
    double treeKb = 0; // the main process and its helper processes
    bool ok = false;
};

Launch launch(const char* mode)
{
    int out[2];
    if (pipe(out) != 0)
        return {};
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
            setenv("QT_QPA_PLATFORM", "offscreen", 0);
        execl(SORIVAN_STARTUP_PROBE, SORIVAN_STARTUP_PROBE, mode, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    Launch result;
    FILE* lines = fdopen(out[0], "r");
    char line[256];
    while (lines && std::fgets(line, sizeof line, lines)) {
        if (std::strncmp(line, "shown", 5) == 0)
            result.secondsToShown = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        long long peak = 0, tree = 0;
        if (std::sscanf(line, "memory %lld %lld", &peak, &tree) == 2) {
            result.peakKb = static_cast<double>(peak);
            result.treeKb = static_cast<double>(tree);
        }
    }
    if (lines)
        std::fclose(lines);
    int status = 0;
    waitpid(child, &status, 0);
    result.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && result.secondsToShown > 0;
    return result;
}

void startup(benchmark::State& state, const char* mode)
{
    double peak = 0, tree = 0;
    for (auto _ : state) {
        const Launch l = launch(mode);
        if (!l.ok) {
            state.SkipWithError("the probe did not show its window");
            return;
        }
        state.SetIterationTime(l.secondsToShown);
        peak += l.peakKb;
        tree += l.treeKb;
    }
    state.counters["main_rss_peak_kb"] = benchmark::Counter(peak / static_cast<double>(state.iterations()));
    state.counters["tree_rss_kb"] = benchmark::Counter(tree / static_cast<double>(state.iterations()));
}

// A data folder of the run's own in which regcomponent registers the banner library; the probes read it.
class RegisteredBanner {
public:
    RegisteredBanner()
    {
        char dir[] = "/tmp/sorivan-startup-XXXXXX";
        if (!mkdtemp(dir))
            return;
        m_dir = dir;
        const pid_t child = fork();
        if (child == 0) {
            const int quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, STDOUT_FILENO);
            setenv("XDG_DATA_HOME", dir, 1);
            execl(SORIVAN_REGCOMPONENT, SORIVAN_REGCOMPONENT, SORIVAN_TAVOLINE, static_cast<char*>(nullptr));
            _exit(127);
        }
        int status = 0;
        waitpid(child, &status, 0);
        if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
            setenv("XDG_DATA_HOME", dir, 1);
        else
            std::fprintf(stderr, "startup_bench: the banner could not be registered; the program starts without it\n");
    }
    ~RegisteredBanner()
    {
        if (!m_dir.empty())
            std::filesystem::remove_all(m_dir);
    }

private:
    std::string m_dir;
};

const RegisteredBanner registeredBanner;

} // namespace

BENCHMARK_CAPTURE(startup, three_panes_baseline, "baseline")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(startup, sorivan_main_window, "sorivan")->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

BENCHMARK_MAIN();
