/*
 * Runs a program with posix_spawn, its standard output sent into a pipe, and reads that pipe with
 * poll until end of file or the deadline. It then checks the child with non-blocking waitpid every
 * 10 ms and kills it with SIGKILL once the deadline passes. A single deadline, set after spawning,
 * covers both reading and waiting. A failed pipe, spawn or wait gives a default ChildEnd, which
 * reads as NotStarted.
 */
#include "platform/components/child_process.h"

#include <QFile>

#include <cerrno>
#include <csignal>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace platform::components {
namespace {

constexpr qsizetype kMaxOutput = 64 * 1024;

using Clock = std::chrono::steady_clock;

int millisecondsUntil(Clock::time_point deadline)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

ChildEnd ended(int status, QByteArray output)
{
    ChildEnd end;
    end.output = std::move(output);
    if (WIFSIGNALED(status)) {
        end.how = ChildEnd::How::Signalled;
        end.code = WTERMSIG(status);
    } else {
        end.how = ChildEnd::How::Exited;
        end.code = WEXITSTATUS(status);
    }
    return end;
}

} // namespace

ChildEnd runChild(const QString& program, const QStringList& arguments, std::chrono::milliseconds limit)
{
    // words owns the bytes argv points into and is complete before argv is built, so the pointers
    // stay valid; posix_spawn does not search PATH, so program must be a path.
    std::vector<QByteArray> words{QFile::encodeName(program)};
    for (const QString& argument : arguments)
        words.push_back(argument.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent drops its write end at once, or read would never see end of file.
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return {};
    }

    const Clock::time_point deadline = Clock::now() + limit;
    QByteArray output;
    // Its output until it closes it (usually by ending), then its end; both within the limit.
    for (;;) {
        pollfd readable{out[0], POLLIN, 0};
        const int ready = poll(&readable, 1, millisecondsUntil(deadline));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0)
            break;
        char buffer[4096];
        const ssize_t n = read(out[0], buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        // Bytes past 64 KiB are dropped, but reading goes on so the child is not left blocked on a
        // full pipe.
        if (output.size() < kMaxOutput)
            output.append(buffer, static_cast<qsizetype>(n));
    }
    close(out[0]);
    for (;;) {
        int status = 0;
        const pid_t done = waitpid(child, &status, WNOHANG);
        if (done == child)
            return ended(status, std::move(output));
        if (done < 0 && errno != EINTR)
            return {};
        if (millisecondsUntil(deadline) == 0) {
            kill(child, SIGKILL);
            // The blocking wait reaps the killed child so it does not linger as a zombie.
            waitpid(child, &status, 0);
            ChildEnd end;
            end.how = ChildEnd::How::TimedOut;
            end.output = std::move(output);
            return end;
        }
        usleep(10 * 1000);
    }
}

} // namespace platform::components
