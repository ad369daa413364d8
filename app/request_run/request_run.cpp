#include "app/request_run/request_run.h"

#include "app/request_run/request_message.h"

namespace app {
namespace {

// Every step of the run goes on with the next one when it fails, and reports nothing.
template <typename Step>
void step(Step&& s)
{
    try {
        s();
    } catch (...) {
    }
}

} // namespace

RequestRun::RequestRun(RunWorld& world)
    : m_world(world)
{
}

RunState RequestRun::state() const
{
    if (m_world.caption() == kStartCaption)
        return RunState::Idle;
    return m_world.advanceTimerEnabled() ? RunState::Advancing : RunState::Checking;
}

void RequestRun::buttonClick()
{
    m_attempts = 0;
    if (m_world.caption() == kStartCaption) {
        // The run begins with the member selected now; the selection is not moved.
        step([&] { m_world.setCaption(kStopCaption); });
        step([&] { m_world.setCheckTimerEnabled(true); });
    } else {
        stop();
    }
}

void RequestRun::checkTick()
{
    int index = -1;
    int count = 0;
    step([&] { index = m_world.listIndex(); count = m_world.listCount(); });
    std::optional<QString> text;
    step([&] { text = m_world.fetchRequestPage(); });

    if (index < 0 || index >= count) {
        // No member is selected: nothing can be lost, and the run goes on to its end as if sent.
        submit();
        return;
    }
    if (!text) {
        retry(true, index);
        return;
    }
    if (text->contains(kAlreadyLinkedPhrase)) {
        m_attempts = 0;
        skipOrEnd(index, count);
        return;
    }
    RequestPageState page = RequestPageState::Loading;
    step([&] { page = m_world.requestPageState(); });
    if (page == RequestPageState::Ready) {
        submit();
        return;
    }
    if (page == RequestPageState::NoForm)
        step([&] { m_world.reloadRequestPage(); });
    retry(false, index);
}

void RequestRun::submit()
{
    m_attempts = 0;
    // The advance follows whether or not the submission got through.
    step([&] { m_world.submitRequestForm(); });
    step([&] { m_world.setCheckTimerEnabled(false); });
    step([&] { m_world.setAdvanceTimerEnabled(true); });
}

void RequestRun::skipOrEnd(int index, int count)
{
    if (index + 1 == count)
        end(true);
    else
        step([&] { m_world.setListIndex(index + 1); }); // the check timer keeps running
}

void RequestRun::retry(bool siteUnreachable, int index)
{
    if (index != m_attemptMember) {
        m_attemptMember = index;
        m_attempts = 0;
    }
    if (++m_attempts < kMaxAttempts)
        return; // checked again at the next tick
    m_attempts = 0;
    if (siteUnreachable) {
        // Going on would pass over every member without a request and then say all were sent.
        stop();
        return;
    }
    // The member's page never offered the form: it is passed over as if sent.
    step([&] { m_world.setCheckTimerEnabled(false); });
    step([&] { m_world.setAdvanceTimerEnabled(true); });
}

void RequestRun::advanceTick()
{
    int index = 0;
    int count = 0;
    step([&] { index = m_world.listIndex(); count = m_world.listCount(); });
    if (index + 1 != count) {
        step([&] { m_world.setListIndex(index + 1); });
        step([&] { m_world.setAdvanceTimerEnabled(false); });
        step([&] { m_world.setCheckTimerEnabled(true); });
    } else {
        end(false);
    }
}

void RequestRun::end(bool fromCheck)
{
    if (fromCheck)
        step([&] { m_world.setCheckTimerEnabled(false); });
    else
        step([&] { m_world.setAdvanceTimerEnabled(false); });
    step([&] { m_world.setCaption(kStartCaption); });
    step([&] { m_world.showEndMessage(); });
}

void RequestRun::stop()
{
    step([&] { m_world.setCaption(kStartCaption); });
    step([&] { m_world.setCheckTimerEnabled(false); });
    step([&] { m_world.setAdvanceTimerEnabled(false); });
}

} // namespace app
