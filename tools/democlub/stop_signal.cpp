/*
 * StopSignal is a flag guarded by a mutex and a condition variable: raise sets it and wakes every
 * sleeper, reset clears it again, and sleepFor waits for the duration unless the flag is raised
 * first.
 */
#include "tools/democlub/stop_signal.h"

namespace democlub {

bool StopSignal::sleepFor(std::chrono::milliseconds duration)
{
    std::unique_lock lock(m_mutex);
    return !m_changed.wait_for(lock, duration, [this] { return m_raised; });
}

bool StopSignal::raised() const
{
    std::lock_guard lock(m_mutex);
    return m_raised;
}

void StopSignal::raise()
{
    {
        std::lock_guard lock(m_mutex);
        m_raised = true;
    }
    m_changed.notify_all();
}

void StopSignal::reset()
{
    std::lock_guard lock(m_mutex);
    m_raised = false;
}

} // namespace democlub
