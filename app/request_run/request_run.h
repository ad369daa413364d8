#pragma once
// The automatic request run: a state machine over the start/stop caption and two timers. It walks the
// member list from the selected member to the last, submitting each request page that does not show
// the already-linked phrase. It acts on the window through RunWorld, so it runs with or without one.
//
// A check that cannot decide is tried again rather than taken as a sent request: when the page cannot
// be fetched, or the request pane has not loaded the member's form. After kMaxAttempts such checks of
// one member the run gives up on it: an unreachable site stops the run on that member (so it can be
// resumed there), a page that keeps showing no form is passed over as if sent.
#include <QString>

#include <optional>

namespace app {

// What the request pane shows now, as far as the run is concerned.
enum class RequestPageState {
    Loading, // a page is still loading (or its form has not been looked at yet)
    Ready,   // the page has loaded and holds the request form
    NoForm,  // the page has loaded without a request form
};

// What the run reads and changes. Any call may throw; the run then goes on with its next step.
class RunWorld {
public:
    virtual ~RunWorld() = default;
    virtual QString caption() const = 0;            // of the start/stop button
    virtual void setCaption(const QString& caption) = 0;
    virtual bool checkTimerEnabled() const = 0;     // Timer2
    virtual void setCheckTimerEnabled(bool on) = 0;
    virtual bool advanceTimerEnabled() const = 0;   // Timer3
    virtual void setAdvanceTimerEnabled(bool on) = 0;
    virtual int listIndex() const = 0;
    virtual int listCount() const = 0;
    virtual void setListIndex(int index) = 0;       // selecting opens that member's page; throws outside the list
    virtual std::optional<QString> fetchRequestPage() = 0; // the text of the request pane's page; nothing on failure
    virtual RequestPageState requestPageState() const = 0;
    virtual void reloadRequestPage() = 0;           // opens the current member's page again
    virtual void submitRequestForm() = 0;
    virtual void showEndMessage() = 0;              // modal
};

enum class RunState { Idle, Checking, Advancing };

class RequestRun {
public:
    static constexpr int kMaxAttempts = 3;

    explicit RequestRun(RunWorld& world);

    // The state the caption and timers describe.
    RunState state() const;

    void buttonClick();  // start or stop
    void checkTick();    // Timer2
    void advanceTick();  // Timer3

private:
    void submit();
    void skipOrEnd(int index, int count);
    void retry(bool siteUnreachable, int index);
    void end(bool fromCheck);
    void stop();

    RunWorld& m_world;
    int m_attemptMember = -1; // the member the failed checks were about
    int m_attempts = 0;       // failed checks of that member in a row
};

} // namespace app
