#pragma once
// The real main window against the demo club on a free loopback port: sign-in, clicks, and what the
// club received.
#include "app/main_window/form1.h"
#include "tests/support/qt_printers.h"
#include "tests/support/recorders.h"
#include "tools/democlub/server.h"

#include <QDateTime>
#include <QStringList>

#include <memory>
#include <vector>

namespace e2e {

struct ShownBox {
    platform::MessageBoxRequest request;
    qint64 atMs = 0; // since the Unix epoch, as the club records
};

// Timer intervals shortened in proportion, for runs over many members or slow pages.
app::TimerIntervals quickIntervals();

class MainWindowFixture {
public:
    explicit MainWindowFixture(app::TimerIntervals intervals = {});
    ~MainWindowFixture();

    democlub::Server club;
    std::unique_ptr<app::Form1> form;
    std::vector<ShownBox> boxes;

    // Signs the browser profile in to the club as this member.
    void signIn(const QString& member);
    // Builds the window, runs Load and shows it.
    void openWindow();
    // Presses the fetch-list button and waits until the list is ready and the first member's form
    // is filled in; false on time-out.
    bool fetchList(int timeoutMs = 30000);
    void click(QWidget* button);
    // Presses the start button and waits for that many submissions; false on time-out.
    bool startRunAndWaitForSubmissions(std::size_t count, int timeoutMs = 15000);
    // Presses the start/stop button and waits for a box (the end message or a stop); false on time-out.
    bool runUntilABox(int timeoutMs = 60000);
    // The submissions' member IDs, in order.
    QStringList submittedIds() const;
    // The member IDs of the submissions the club kept, in order.
    QStringList keptIds() const;
    QStringList listEntries() const;
    // The run record's lines as (member, outcome) pairs, in order.
    QList<QPair<QString, QString>> recordedOutcomes() const;
    // The members of the record's lines with this outcome, in order.
    QStringList recorded(const QString& outcome) const;

private:
    platform::MessageBoxSink m_previousSink;
};

// The pieces of text a name can hold that trouble scripts and forms.
QString awkwardName(int variant);

} // namespace e2e
