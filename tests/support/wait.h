#pragma once
// Waiting in tests with the application's real event loop. QTest's own waits process events in short
// bursts between sleeps, which starves the browser engine's scheduling: a page that loads in 20 ms
// under the event loop takes seconds under them.
#include <QEventLoop>
#include <QTimer>

#include <functional>

namespace testing_support {

// Runs the event loop until the condition holds (checked every 5 ms) or the time is up; returns it.
inline bool waitUntil(const std::function<bool()>& condition, int timeoutMs = 15000)
{
    if (condition())
        return true;
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (condition())
            loop.quit();
    });
    poll.start(5);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    return condition();
}

// Runs the event loop for this long.
inline void pause(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace testing_support
