#pragma once
// The automatic request run: a state machine over the start/stop caption and two timers. It walks the
// member list from the selected member to the last, submitting each request page that does not show
// the already-linked phrase. It acts on the window through RunWorld, so it runs with or without one.
//
// A check never holds the thread: it asks the world to look at the selected member's request page
// and decides when the answer comes. Ticks that come meanwhile do nothing, and an answer about a
// member who is no longer selected is dropped, so a page is submitted only for the member it was
// checked for. A member whose request went out is remembered and never submitted for again.
#include "app/request_run/page_check.h"
#include "app/request_run/run_summary.h"

#include <QDateTime>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace app {

// A modal box the run shows: its end message, or why it stopped on its own.
struct RunMessage {
    QString text;
    QString details; // shown behind the box's details button
    bool warning = false;
};

// What the run reads and changes. Only setting the list index and reading an entry outside the list
// throw, as the list box does.
class RunWorld {
public:
    using CheckDone = std::function<void(const PageCheck&)>;
    using SubmitDone = std::function<void(const SubmitResult&)>;

    virtual ~RunWorld() = default;
    virtual QString caption() const = 0; // of the start/stop button
    virtual void setCaption(const QString& caption) = 0;
    virtual bool checkTimerEnabled() const = 0; // Timer2
    virtual void setCheckTimerEnabled(bool on) = 0;
    virtual bool advanceTimerEnabled() const = 0; // Timer3
    virtual void setAdvanceTimerEnabled(bool on) = 0;
    virtual int listIndex() const = 0;
    virtual int listCount() const = 0;
    virtual QString listEntry(int index) const = 0; // throws outside the list
    virtual void setListIndex(int index) = 0;       // selecting opens that member's page; throws outside the list
    virtual bool listBeingFetched() const = 0;
    virtual QDateTime now() const = 0;

    // Looks at the member's request page: the request pane is made to show it, its text is fetched,
    // and `done` runs once both are in (or with Failed when the pane has not loaded it in time).
    // `done` never runs after cancelCheck().
    virtual void checkRequestPage(const QString& member, CheckDone done) = 0;
    virtual void cancelCheck() = 0;
    // Sends the request form of the page last checked for this member, if the pane still shows it
    // without the already-linked phrase, and waits for the club's answer; `done` says what it was.
    virtual void submitRequestForm(const QString& member, SubmitDone done) = 0;

    // Writes the member's outcome to the run record; returns where the page was saved ("" if not).
    virtual QString record(const QString& member, MemberOutcome outcome, const QString& detail, const QByteArray& page) = 0;
    virtual void showMessage(const RunMessage& message) = 0; // modal
    // Tells the person that the run waits for the club until then (an invalid time: no longer).
    virtual void showWaiting(const QDateTime& until) = 0;
};

enum class RunState { Idle, Checking, Advancing };

class RequestRun {
public:
    // Different members in a row whose club could not be reached before the run stops.
    static constexpr int kUnreachableMembers = 3;
    // Checks of one member that could not reach the club before it is passed over.
    static constexpr int kUnreachableChecks = 2;
    // Members in a row whose page had no form before the run stops: the site has changed.
    static constexpr int kNoFormInARow = 3;
    // Checks of one member whose form could not be sent (its page changed each time) before it is
    // passed over as failed.
    static constexpr int kUnsentAttempts = 3;
    // Requests in a row to slow down before the run stops, and the longest wait it accepts.
    static constexpr int kSlowDownsInARow = 3;
    static constexpr std::chrono::minutes kLongestWait{10};

    explicit RequestRun(RunWorld& world);

    // Members a request went to before this run, from the run record: they are not sent again.
    void rememberSent(const QSet<QString>& members);

    // The state the caption and timers describe.
    RunState state() const;
    // A check or a submission is under way.
    bool busy() const { return m_checking || m_submitting; }
    // Waiting because the club asked to be asked later.
    bool waiting() const { return m_waitUntil.isValid(); }

    void buttonClick(); // start or stop
    void checkTick();   // Timer2
    void advanceTick(); // Timer3
    void selectionChanged(); // the list's Click: another member (or the same one again) was chosen
    void listFetchStarted(); // the fetch-list command: the run waits for the new list

private:
    struct Member {
        int index = -1;
        QString id;
        bool operator==(const Member&) const = default;
    };

    std::optional<Member> selected() const;
    void select(int index);
    void startCheck(const Member& member);
    void onChecked(quint64 token, const Member& member, const PageCheck& check);
    void onUnreachable(const Member& member, const PageCheck& check);
    void onSlowDown(const Member& member, std::optional<std::chrono::milliseconds> wait);
    void submit(const Member& member);
    void onSubmitted(quint64 token, const Member& member, const SubmitResult& result);
    QString note(const Member& member, MemberOutcome outcome, const QString& detail = {}, const QByteArray& page = {},
                 long httpStatus = 0);
    void toAdvance();
    void toCheck();
    void skipOrEnd(int index);
    void end(bool fromCheck);
    void stop();
    void stopWith(RunMessage message);
    void dropCheck();
    void endWait();
    std::weak_ptr<int> life() const { return m_life; }

    RunWorld& m_world;
    RunSummary m_summary;
    quint64 m_token = 0;          // an answer counts only while the token it was asked with is current
    bool m_checking = false;      // a check's answer is awaited
    bool m_submitting = false;    // a submission's answer is awaited; a stop does not forget it
    bool m_selecting = false;     // the run itself is moving the selection
    QSet<QString> m_wentOut;      // members a request went to: never submitted for again
    int m_noForm = 0;
    std::optional<Member> m_unsentMember; // whose form could not be sent, and how often in a row
    int m_unsent = 0;
    std::optional<Member> m_unreachableMember; // whose checks found no club, and how often in a row
    int m_unreachableChecks = 0;
    std::vector<Member> m_unreachableRow; // different members in a row passed over for it
    int m_slowDowns = 0;
    QDateTime m_waitUntil;
    std::shared_ptr<int> m_life = std::make_shared<int>(0); // answers after the run's end are dropped
};

} // namespace app
