#include "app/request_run/request_run.h"

#include "app/request_run/request_message.h"
#include "app/request_run/run_messages.h"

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
        m_unreachable = 0;
        m_noForm = 0;
        step([&] { m_world.setCaption(kStopCaption); });
        step([&] { m_world.setCheckTimerEnabled(true); });
    } else {
        stop();
    }
}

std::optional<RequestRun::Member> RequestRun::selected() const
{
    const int index = m_world.listIndex();
    if (index < 0 || index >= m_world.listCount())
        return std::nullopt;
    try {
        return Member{index, m_world.listEntry(index)};
    } catch (...) {
        return std::nullopt;
    }
}

void RequestRun::checkTick()
{
    // A new list is on its way: the run goes on with it once it is in.
    if (busy() || m_world.listBeingFetched())
        return;
    const std::optional<Member> member = selected();
    if (!member) {
        // No member is selected (an empty list): on to the advance, which ends the run.
        toAdvance();
        return;
    }
    if (m_sent == member) {
        // Sent before the run was stopped: it goes on with the next member, and nothing goes twice.
        toAdvance();
        return;
    }
    startCheck(*member);
}

void RequestRun::startCheck(const Member& member)
{
    m_checking = true;
    const quint64 token = ++m_token;
    m_world.checkRequestPage(member.id, [this, life = life(), token, member](const PageCheck& check) {
        if (life.lock())
            onChecked(token, member, check);
    });
}

void RequestRun::onChecked(quint64 token, const Member& member, const PageCheck& check)
{
    if (token != m_token)
        return;
    m_checking = false;
    // An answer about a member who is no longer selected is dropped: the next tick checks the new one.
    if (state() != RunState::Checking || selected() != member)
        return;

    if (check.verdict == PageCheck::Verdict::Unreachable) {
        if (++m_unreachable < kUnreachableChecks)
            return; // looked at again at the next tick
        m_unreachable = 0;
        note(member, MemberOutcome::Unreachable, check);
        stopWith(unreachableStopMessage(member.index, member.id, m_summary));
        return;
    }
    m_unreachable = 0;

    switch (check.verdict) {
    case PageCheck::Verdict::AlreadyLinked:
        m_noForm = 0;
        note(member, MemberOutcome::Skipped, check);
        skipOrEnd(member.index);
        return;
    case PageCheck::Verdict::Failed:
        m_noForm = 0;
        note(member, MemberOutcome::Failed, check);
        toAdvance();
        return;
    case PageCheck::Verdict::NoForm: {
        const QString saved = note(member, MemberOutcome::NoForm, check);
        if (++m_noForm < kNoFormInARow) {
            toAdvance(); // passed over, as a request that did not go
            return;
        }
        m_noForm = 0;
        stopWith(noFormStopMessage(member.index, member.id, saved, m_summary));
        return;
    }
    case PageCheck::Verdict::Ready:
        submit(member);
        return;
    case PageCheck::Verdict::Unreachable:
        break;
    }
}

void RequestRun::submit(const Member& member)
{
    m_submitting = true;
    const quint64 token = ++m_token;
    m_world.submitRequestForm(member.id, [this, life = life(), token, member](bool sent) {
        if (life.lock())
            onSubmitted(token, member, sent);
    });
}

void RequestRun::onSubmitted(quint64 token, const Member& member, bool sent)
{
    m_submitting = false;
    // A request that went is recorded whatever happened meanwhile, so that it never goes twice.
    const bool stillSelected = selected() == member;
    if (sent) {
        m_noForm = 0;
        note(member, MemberOutcome::Sent, {});
        if (stillSelected)
            m_sent = member;
    }
    if (token != m_token || state() != RunState::Checking || !stillSelected)
        return;
    if (sent) {
        m_unsentMember.reset();
        toAdvance(); // the advance follows 1000 ms later
        return;
    }
    // Not sent: the page changed under the check, and it is looked at again at the next tick; a page
    // that keeps changing is passed over.
    m_unsent = m_unsentMember == member ? m_unsent + 1 : 1;
    m_unsentMember = member;
    if (m_unsent < kUnsentAttempts)
        return;
    m_unsentMember.reset();
    note(member, MemberOutcome::Failed, {PageCheck::Verdict::Failed, QStringLiteral("the form could not be sent"), 0, {}});
    toAdvance();
}

QString RequestRun::note(const Member& member, MemberOutcome outcome, const PageCheck& check)
{
    m_summary.add(member.id, outcome, check);
    QString saved;
    step([&] { saved = m_world.record(member.id, outcome, check); });
    return saved;
}

void RequestRun::toAdvance()
{
    step([&] { m_world.setCheckTimerEnabled(false); });
    step([&] { m_world.setAdvanceTimerEnabled(true); });
}

void RequestRun::skipOrEnd(int index)
{
    int count = 0;
    step([&] { count = m_world.listCount(); });
    if (index + 1 == count)
        end(true);
    else
        step([&] { m_world.setListIndex(index + 1); }); // the check timer keeps running
}

void RequestRun::advanceTick()
{
    if (m_world.listBeingFetched())
        return;
    int index = 0;
    int count = 0;
    step([&] {
        index = m_world.listIndex();
        count = m_world.listCount();
    });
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
    const RunMessage message = endMessage(m_summary);
    m_summary.clear();
    m_sent.reset();
    step([&] { m_world.showMessage(message); });
}

void RequestRun::stop()
{
    dropCheck();
    step([&] { m_world.setCaption(kStartCaption); });
    step([&] { m_world.setCheckTimerEnabled(false); });
    step([&] { m_world.setAdvanceTimerEnabled(false); });
}

void RequestRun::stopWith(RunMessage message)
{
    stop();
    step([&] { m_world.showMessage(message); });
}

void RequestRun::dropCheck()
{
    if (!m_checking)
        return;
    m_checking = false;
    ++m_token;
    step([&] { m_world.cancelCheck(); });
}

void RequestRun::selectionChanged()
{
    m_sent.reset();
    dropCheck();
}

void RequestRun::listFetchStarted()
{
    m_sent.reset();
    dropCheck();
    // The run goes on from the new list's first member, which is then checked.
    if (state() == RunState::Advancing) {
        step([&] { m_world.setAdvanceTimerEnabled(false); });
        step([&] { m_world.setCheckTimerEnabled(true); });
    }
}

} // namespace app
