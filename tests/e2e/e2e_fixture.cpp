/*
 * Drives the real main window against a local demo club: the constructor clears the run record,
 * starts the club, diverts every message box into `boxes` with its time, then builds the form, and
 * the destructor undoes this in reverse. Helpers click buttons and poll with waitUntil until a
 * condition holds or time runs out. The readers turn the club's submissions and the requests.jsonl
 * run record into ordered lists.
 */
#include "tests/support/wait.h"
#include "tests/e2e/e2e_fixture.h"

#include "app/main_window/list_box.h"
#include "app/request_run/run_record.h"
#include "controls/glossbutton/gloss_button.h"
#include "platform/web/web_pane.h"
#include "tests/support/browser_pane_helpers.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace e2e {

// Only the three intervals set here differ from the defaults.
app::TimerIntervals quickIntervals()
{
    app::TimerIntervals t;
    t.harvest = std::chrono::milliseconds(300);
    t.check = std::chrono::milliseconds(600);
    t.advance = std::chrono::milliseconds(400);
    return t;
}

MainWindowFixture::MainWindowFixture(app::TimerIntervals intervals)
{
    // Each test reads the record its own run writes.
    QDir(app::RunRecord::defaultFolder()).removeRecursively();
    // Port 0 lets the club pick a free port, which the form reads back from club.port().
    club.start(0);
    // The old sink is kept for the destructor, because this lambda captures the fixture and must
    // not outlive it.
    m_previousSink = platform::setMessageBoxSink([this](const platform::MessageBoxRequest& r) {
        boxes.push_back({r, QDateTime::currentMSecsSinceEpoch()});
    });
    form = std::make_unique<app::Form1>(app::Settings::forLocalClub(static_cast<quint16>(club.port())), intervals);
}

MainWindowFixture::~MainWindowFixture()
{
    // The form goes first, so any box it shows while closing still lands in this fixture's sink,
    // and it never meets a stopped club.
    form.reset();
    platform::setMessageBoxSink(m_previousSink);
    club.stop();
}

void MainWindowFixture::signIn(const QString& member)
{
    platform::web::WebPane pane;
    pane.Navigate(QString::fromStdString(club.baseUrl()) + QStringLiteral("/login?member=") + member);
    (void)testing_support::waitUntil([&] { return !pane.isLoading(); }, 15000);
    // The profile hands its cookies over asynchronously.
    testing_support::pause(200);
}

void MainWindowFixture::openWindow()
{
    form->Form_Load();
    form->show();
    (void)QTest::qWaitForWindowExposed(form.get());
}

bool MainWindowFixture::fetchList(int timeoutMs)
{
    click(form->Command1);
    // All of these must hold at once; an empty list never reaches ListIndex() 0, so it ends in a
    // time-out and false.
    const bool ok = testing_support::waitUntil([&] {
        return form->Command1->Enabled() && form->List1->ListIndex() == 0 && !form->w2->isLoading()
            && form->w2->LocationURL().contains(QStringLiteral("contact_pop.asp"))
            && !testing_support::evaluateNow(*form->w2, QStringLiteral("function () { return document.forms.contact.content.value; }"))
                    .isEmpty();
    }, timeoutMs);
    return ok;
}

void MainWindowFixture::click(QWidget* button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
}

bool MainWindowFixture::startRunAndWaitForSubmissions(std::size_t count, int timeoutMs)
{
    click(form->GlossButton1);
    // Exact equality: if the count is passed without being seen, this waits until the time-out.
    return testing_support::waitUntil([&] { return club.submissions().size() == count; }, timeoutMs);
}

bool MainWindowFixture::runUntilABox(int timeoutMs)
{
    // Taken before the click, so only boxes shown afterwards count.
    const std::size_t before = boxes.size();
    click(form->GlossButton1);
    return testing_support::waitUntil([&] { return boxes.size() > before; }, timeoutMs);
}

QList<QPair<QString, QString>> MainWindowFixture::recordedOutcomes() const
{
    QFile file(app::RunRecord::defaultFolder() + QStringLiteral("/requests.jsonl"));
    QList<QPair<QString, QString>> outcomes;
    // No record yet gives an empty list.
    if (!file.open(QIODevice::ReadOnly))
        return outcomes;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const QJsonObject o = QJsonDocument::fromJson(line).object();
        // Blank lines, such as the one after the last newline, and lines that are not JSON objects
        // parse to an empty object and are skipped.
        if (!o.isEmpty())
            outcomes.append({o.value(QStringLiteral("member")).toString(), o.value(QStringLiteral("outcome")).toString()});
    }
    return outcomes;
}

QStringList MainWindowFixture::submittedIds() const
{
    QStringList ids;
    for (const democlub::Submission& s : club.submissions())
        ids << QString::fromStdString(s.tid);
    return ids;
}

QStringList MainWindowFixture::keptIds() const
{
    QStringList ids;
    for (const democlub::Submission& s : club.keptSubmissions())
        ids << QString::fromStdString(s.tid);
    return ids;
}

QStringList MainWindowFixture::recorded(const QString& outcome) const
{
    QStringList members;
    for (const auto& [member, what] : recordedOutcomes()) {
        if (what == outcome)
            members << member;
    }
    return members;
}

QStringList MainWindowFixture::listEntries() const
{
    QStringList entries;
    for (int i = 0; i < form->List1->ListCount(); ++i)
        entries << form->List1->List(i);
    return entries;
}

QString awkwardName(int variant)
{
    // Any variant other than 0, 1 or 2, negative ones included, gives the last name.
    switch (variant) {
    case 0: return QStringLiteral("\"파롬\" '작은'");
    case 1: return QStringLiteral("back\\slash \\\" \\u0041");
    case 2: return QStringLiteral("</script><script>alert(1)</script>");
    default: return QStringLiteral("😀𠜎 파롬　＿");
    }
}

} // namespace e2e
