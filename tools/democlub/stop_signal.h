#pragma once
// Lets handlers that wait on purpose (stalls, response delays, slow bodies) end at once when the
// server stops, so stopping never waits for them.
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace democlub {

class StopSignal {
public:
    // Waits for the duration; false when the wait was cut short by raise().
    bool sleepFor(std::chrono::milliseconds duration);
    bool raised() const;
    void raise();
    void reset();

private:
    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_raised = false;
};

} // namespace democlub
