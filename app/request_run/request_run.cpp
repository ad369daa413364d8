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
    if (m_world.caption() == kStartCaption) {
        // The run begins with the member selected now; the selection is not moved.
        step([&] { m_world.setCaption(kStopCaption); });
        step([&] { m_world.setCheckTimerEnabled(true); });
    } else {
        step([&] { m_world.setCaption(kStartCaption); });
        step([&] { m_world.setCheckTimerEnabled(false); });
        step([&] { m_world.setAdvanceTimerEnabled(false); });
    }
}

void RequestRun::checkTick()
{
    QString text;
    step([&] { text = m_world.fetchRequestPage().value_or(QString()); });
    if (!text.contains(kAlreadyLinkedPhrase)) {
        // A page that has not loaded or has no form gets no submission; the run advances all the same.
        step([&] { m_world.submitRequestForm(); });
        step([&] { m_world.setCheckTimerEnabled(false); });
        step([&] { m_world.setAdvanceTimerEnabled(true); });
        return;
    }
    int index = 0;
    int count = 0;
    step([&] { index = m_world.listIndex(); count = m_world.listCount(); });
    if (index + 1 == count)
        end(true);
    else
        step([&] { m_world.setListIndex(index + 1); }); // the check timer keeps running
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

} // namespace app
