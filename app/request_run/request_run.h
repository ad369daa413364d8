#pragma once
// The automatic request run: a state machine over the start/stop caption and two timers. It walks the
// member list from the selected member to the last, submitting each request page that does not show
// the already-linked phrase. It acts on the window through RunWorld, so it runs with or without one.
#include <QString>

#include <optional>

namespace app {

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
    virtual void submitRequestForm() = 0;
    virtual void showEndMessage() = 0;              // modal
};

enum class RunState { Idle, Checking, Advancing };

class RequestRun {
public:
    explicit RequestRun(RunWorld& world);

    // The state the caption and timers describe.
    RunState state() const;

    void buttonClick();  // start or stop
    void checkTick();    // Timer2
    void advanceTick();  // Timer3

private:
    void end(bool fromCheck);

    RunWorld& m_world;
};

} // namespace app
