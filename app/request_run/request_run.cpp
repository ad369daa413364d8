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

void RequestRun::rememberSent(const QSet<QString>& members)
{
    m_wentOut.unite(members);
}

RunState RequestRun::state() const
{
    if (m_world.caption() == kStartCaption)
        return RunState::Idle;
    return m_world.advanceTimerEnabled() ? RunState::Advancing : RunState::Checking;
}

void RequestRun::buttonClick()
{
    if (m_world.caption() != kStartCaption) {
        stop();
        return;
    }
    int count = 0;
    step([&] { count = m_world.listCount(); });
    if (count == 0) {
        // No list, or a board without members: there is no run to start.
        step([&] { m_world.showMessage(noOneToSendMessage()); });
        return;
    }
    // The run begins with the member selected now; the selection is not moved.
    m_noForm = 0;
    m_unreachableMember.reset();
    m_unreachableRow.clear();
    m_slowDowns = 0;
    step([&] { m_world.setCaption(kStopCaption); });
    step([&] { m_world.setCheckTimerEnabled(true); });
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

void RequestRun::select(int index)
{
    // The list's Click that follows is the run's own move, not the person's choice.
    m_selecting = true;
    step([&] { m_world.setListIndex(index); });
    m_selecting = false;
}

void RequestRun::checkTick()
{
    // A new list is on its way: the run goes on with it once it is in.
    if (busy() || m_world.listBeingFetched())
        return;
    if (waiting()) {
        if (m_world.now() < m_waitUntil)
            return;
        endWait();
    }
    const std::optional<Member> member = selected();
    if (!member) {
        // No member is selected (the list went empty): on to the advance, which ends the run.
        toAdvance();
        return;
    }
    if (m_wentOut.contains(member->id)) {
        // A request went to this member already (in this run, before a stop, or in an earlier one):
        // whatever brought the run back here, it never goes again.
        const std::optional<MemberOutcome> now = m_summary.outcomeOf(member->id);
        if (now != MemberOutcome::Sent && now != MemberOutcome::Unconfirmed)
            note(*member, MemberOutcome::AlreadySent, QStringLiteral("a request went to this member before"));
        skipOrEnd(member->index);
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
        onUnreachable(member, check);
        return;
    }
    // The club answered.
    m_unreachableMember.reset();
    m_unreachableRow.clear();
    if (check.verdict == PageCheck::Verdict::SlowDown) {
        onSlowDown(member, check.retryAfter);
        return;
    }
    m_slowDowns = 0;

    switch (check.verdict) {
    case PageCheck::Verdict::AlreadyLinked:
        m_noForm = 0;
        note(member, MemberOutcome::Skipped);
        skipOrEnd(member.index);
        return;
    case PageCheck::Verdict::Failed:
        m_noForm = 0;
        note(member, MemberOutcome::Failed, check.detail, check.page, check.httpStatus);
        toAdvance();
        return;
    case PageCheck::Verdict::SignedOut:
        note(member, MemberOutcome::Failed, check.detail, check.page);
        stopWith(signedOutStopMessage(member.index, member.id, m_summary));
        return;
    case PageCheck::Verdict::NoForm: {
        const QString saved = note(member, MemberOutcome::NoForm, check.detail, check.page);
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
    case PageCheck::Verdict::SlowDown:
        break;
    }
}

void RequestRun::onUnreachable(const Member& member, const PageCheck& check)
{
    // One slow or unreachable page is looked at once more, then it is that member's failure; only
    // different members in a row mean the club itself cannot be reached.
    m_unreachableChecks = m_unreachableMember == member ? m_unreachableChecks + 1 : 1;
    m_unreachableMember = member;
    if (m_unreachableChecks < kUnreachableChecks)
        return; // looked at again at the next tick
    m_unreachableMember.reset();
    m_unreachableRow.push_back(member);
    if (static_cast<int>(m_unreachableRow.size()) < kUnreachableMembers) {
        m_noForm = 0;
        note(member, MemberOutcome::Failed, check.detail, {}, check.httpStatus);
        toAdvance();
        return;
    }
    // The run goes on from the first of them once the club is back.
    const Member first = m_unreachableRow.front();
    m_unreachableRow.clear();
    note(member, MemberOutcome::Unreachable, check.detail);
    stop();
    select(first.index);
    step([&] { m_world.showMessage(unreachableStopMessage(first.index, first.id, m_summary)); });
}

void RequestRun::onSlowDown(const Member& member, std::optional<std::chrono::milliseconds> wait)
{
    const std::chrono::milliseconds asked = wait.value_or(std::chrono::milliseconds(0));
    const QDateTime until = m_world.now().addMSecs(asked.count());
    if (++m_slowDowns >= kSlowDownsInARow || asked > kLongestWait) {
        m_slowDowns = 0;
        note(member, MemberOutcome::Failed,
             QStringLiteral("the club asked to wait until %1; the run stopped").arg(until.toString(Qt::ISODate)));
        stopWith(slowDownStopMessage(member.index, member.id, until, m_summary));
        return;
    }
    // The same member is checked again once the wait is over; the check timer keeps running.
    if (asked.count() > 0) {
        m_waitUntil = until;
        step([&] { m_world.showWaiting(until); });
    }
}

void RequestRun::submit(const Member& member)
{
    m_submitting = true;
    const quint64 token = ++m_token;
    m_world.submitRequestForm(member.id, [this, life = life(), token, member](const SubmitResult& result) {
        if (life.lock())
            onSubmitted(token, member, result);
    });
}

void RequestRun::onSubmitted(quint64 token, const Member& member, const SubmitResult& result)
{
    m_submitting = false;
    // What became of a request is recorded whatever happened meanwhile, and one that went is never
    // sent again; the run moves on only if it is still at that member.
    const bool current = token == m_token && state() == RunState::Checking && selected() == member;
    using Kind = SubmitResult::Kind;
    switch (result.kind) {
    case Kind::Sent:
    case Kind::Unconfirmed:
        m_wentOut.insert(member.id);
        m_noForm = 0;
        m_slowDowns = 0;
        m_unsentMember.reset();
        note(member, result.kind == Kind::Sent ? MemberOutcome::Sent : MemberOutcome::Unconfirmed, result.detail);
        if (current)
            toAdvance(); // the advance follows 1000 ms after the answer
        return;
    case Kind::Failed:
        m_noForm = 0;
        m_slowDowns = 0;
        note(member, MemberOutcome::Failed, result.detail, result.page, result.httpStatus);
        if (current)
            toAdvance();
        return;
    case Kind::SlowDown:
        // Turned away for now: the same member is checked again, and that check hears how long to wait.
        note(member, MemberOutcome::Failed, result.detail, result.page, result.httpStatus);
        if (current)
            onSlowDown(member, std::nullopt);
        return;
    case Kind::SignedOut:
        note(member, MemberOutcome::Failed, result.detail, result.page);
        if (state() != RunState::Idle)
            stopWith(signedOutStopMessage(member.index, member.id, m_summary));
        return;
    case Kind::NotSent:
        break;
    }
    if (!current)
        return;
    // Not sent: the page changed under the check, and it is looked at again at the next tick; a page
    // that keeps changing is passed over.
    m_unsent = m_unsentMember == member ? m_unsent + 1 : 1;
    m_unsentMember = member;
    if (m_unsent < kUnsentAttempts)
        return;
    m_unsentMember.reset();
    note(member, MemberOutcome::Failed, QStringLiteral("the form could not be sent"));
    toAdvance();
}

QString RequestRun::note(const Member& member, MemberOutcome outcome, const QString& detail, const QByteArray& page, long httpStatus)
{
    m_summary.add(member.id, outcome, reasonNotSent(outcome, httpStatus, detail));
    QString saved;
    step([&] { saved = m_world.record(member.id, outcome, detail, page); });
    return saved;
}

void RequestRun::toAdvance()
{
    step([&] { m_world.setCheckTimerEnabled(false); });
    step([&] { m_world.setAdvanceTimerEnabled(true); });
}

void RequestRun::toCheck()
{
    step([&] { m_world.setAdvanceTimerEnabled(false); });
    step([&] { m_world.setCheckTimerEnabled(true); });
}

void RequestRun::skipOrEnd(int index)
{
    int count = 0;
    step([&] { count = m_world.listCount(); });
    if (index + 1 == count)
        end(true);
    else
        select(index + 1); // the check timer keeps running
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
    if (index + 1 < count) {
        select(index + 1);
        toCheck();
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
    endWait();
    step([&] { m_world.setCaption(kStartCaption); });
    const RunMessage message = endMessage(m_summary);
    m_summary.clear();
    step([&] { m_world.showMessage(message); });
}

void RequestRun::stop()
{
    dropCheck();
    endWait();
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

void RequestRun::endWait()
{
    if (!waiting())
        return;
    m_waitUntil = QDateTime();
    step([&] { m_world.showWaiting(QDateTime()); });
}

void RequestRun::selectionChanged()
{
    dropCheck();
    if (m_selecting)
        return;
    // The person chose a member while the run was between members: it goes on from that one.
    if (state() == RunState::Advancing)
        toCheck();
}

void RequestRun::listFetchStarted()
{
    dropCheck();
    // The run goes on from the new list's first member, which is then checked.
    if (state() == RunState::Advancing)
        toCheck();
}

} // namespace app
