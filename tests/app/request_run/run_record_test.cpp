// The run record as a person finds it afterwards: one JSON line per outcome, written out at once, the
// page of a member that was not sent saved beside it under a name the member ID cannot steer, and the
// same line on standard error.
#include "app/request_run/run_record.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>

#include <sys/resource.h>

namespace {

using app::MemberOutcome;

QList<QJsonObject> lines(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QList<QJsonObject> objects;
    for (const QByteArray& line : file.readAll().split('\n')) {
        if (!line.isEmpty())
            objects << QJsonDocument::fromJson(line).object();
    }
    return objects;
}

QString readAndClose(std::FILE* file)
{
    std::rewind(file);
    char buffer[4096] = {};
    const std::size_t n = std::fread(buffer, 1, sizeof buffer - 1, file);
    std::fclose(file);
    return QString::fromLocal8Bit(buffer, static_cast<qsizetype>(n));
}

TEST(RunRecord, WritesEachOutcomeAtOnceAndSavesThePageOfAMemberNotSent)
{
    QTemporaryDir dir;
    std::FILE* echo = std::tmpfile();
    app::RunRecord record(dir.path() + QStringLiteral("/state/sorivan"), echo);

    EXPECT_TRUE(record.write(QStringLiteral("11111111"), MemberOutcome::Sent, {}).isEmpty());
    // Read while the record is still open: nothing waits in a buffer.
    ASSERT_EQ(lines(record.filePath()).size(), 1);

    const QByteArray page = "<html><body>\xFF 없음</body></html>";
    const QString saved = record.write(QStringLiteral("../../x\n\x1b[2J"), MemberOutcome::NoForm,
                                       QStringLiteral("the page has no request form"), page);
    ASSERT_FALSE(saved.isEmpty());
    EXPECT_EQ(QFileInfo(saved).absolutePath(), QDir(dir.path() + QStringLiteral("/state/sorivan/pages")).absolutePath());
    QFile savedFile(saved);
    ASSERT_TRUE(savedFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(savedFile.readAll(), page);

    const QList<QJsonObject> written = lines(record.filePath());
    ASSERT_EQ(written.size(), 2);
    EXPECT_EQ(written[0][QStringLiteral("member")].toString(), QStringLiteral("11111111"));
    EXPECT_EQ(written[0][QStringLiteral("outcome")].toString(), QStringLiteral("sent"));
    EXPECT_FALSE(written[0].contains(QStringLiteral("page")));
    EXPECT_EQ(written[1][QStringLiteral("member")].toString(), QStringLiteral("../../x\n\x1b[2J"));
    EXPECT_EQ(written[1][QStringLiteral("outcome")].toString(), QStringLiteral("no-form"));
    EXPECT_EQ(written[1][QStringLiteral("detail")].toString(), QStringLiteral("the page has no request form"));
    EXPECT_EQ(written[1][QStringLiteral("page")].toString(), saved);
    EXPECT_TRUE(QDateTime::fromString(written[1][QStringLiteral("time")].toString(), Qt::ISODateWithMs).isValid());

    // Standard error gets one line per outcome, without the ID's control characters.
    const QString echoed = readAndClose(echo);
    EXPECT_EQ(echoed.count(QLatin1Char('\n')), 2);
    EXPECT_TRUE(echoed.startsWith(QStringLiteral("sorivan: 11111111 sent\n")));
    EXPECT_FALSE(echoed.contains(QChar(0x1b)));
    EXPECT_TRUE(echoed.contains(saved));
}

TEST(RunRecord, AFolderThatCannotBeWrittenIsSaidOnceAndTheRunGoesOn)
{
    QTemporaryDir dir;
    QFile blocker(dir.path() + QStringLiteral("/file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    std::FILE* echo = std::tmpfile();
    app::RunRecord record(blocker.fileName() + QStringLiteral("/sorivan"), echo); // a folder inside a file
    EXPECT_TRUE(record.write(QStringLiteral("1"), MemberOutcome::Failed, QStringLiteral("x"), "page").isEmpty());
    record.write(QStringLiteral("2"), MemberOutcome::Sent, {});
    const QString echoed = readAndClose(echo);
    EXPECT_EQ(echoed.count(QStringLiteral("cannot be written")), 1);
    EXPECT_TRUE(echoed.contains(QStringLiteral("sorivan: 2 sent")));
}

// A disk that fills up at a given size: every file this process writes stops there, as on a full disk
// (a write that crosses it goes in part).
class FullDiskAt {
public:
    explicit FullDiskAt(qint64 bytes)
    {
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN); // the write fails instead of the process
        getrlimit(RLIMIT_FSIZE, &m_old);
        rlimit limit = m_old;
        limit.rlim_cur = static_cast<rlim_t>(bytes);
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDiskAt()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};

QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(RunRecord, ALineThatCannotBeWrittenWholeIsCutBackAndTheNextOneIsWhole)
{
    QTemporaryDir dir;
    std::FILE* echo = std::tmpfile();
    app::RunRecord record(dir.path(), echo);
    record.write(QStringLiteral("11111111"), MemberOutcome::Sent, {});
    const QByteArray before = contents(record.filePath());
    {
        FullDiskAt full(before.size() + 20); // the next line goes in part
        record.write(QStringLiteral("22222222"), MemberOutcome::Sent, {});
    }
    EXPECT_EQ(contents(record.filePath()), before);
    record.write(QStringLiteral("33333333"), MemberOutcome::Sent, {});

    const QList<QByteArray> written = contents(record.filePath()).split('\n');
    ASSERT_EQ(written.size(), 3); // two lines and the empty rest after the last newline
    EXPECT_EQ(QJsonDocument::fromJson(written[1]).object()[QStringLiteral("member")].toString(), QStringLiteral("33333333"));
    EXPECT_TRUE(written[2].isEmpty());
    EXPECT_EQ(readAndClose(echo).count(QStringLiteral("cannot be written")), 1);
}

TEST(RunRecord, ARecordLeftWithoutItsLastNewlineGetsOneBeforeTheNextLine)
{
    QTemporaryDir dir;
    app::RunRecord first(dir.path(), nullptr);
    first.write(QStringLiteral("11111111"), MemberOutcome::Sent, {});
    {
        // An earlier program stopped in the middle of a line.
        QFile file(first.filePath());
        ASSERT_TRUE(file.open(QIODevice::Append));
        file.write(R"({"time":"2024-05-01T12:00:00.000+09:00","member":"2222)");
    }
    app::RunRecord next(dir.path(), nullptr);
    next.write(QStringLiteral("33333333"), MemberOutcome::Sent, {});
    const QList<QJsonObject> whole = lines(next.filePath()); // the cut line reads as nothing
    QStringList members;
    for (const QJsonObject& line : whole) {
        if (!line.isEmpty())
            members << line[QStringLiteral("member")].toString();
    }
    EXPECT_EQ(members, QStringList({"11111111", "33333333"}));
}

TEST(RunRecord, APageIsNamedOnlyWhenAllOfItWasSaved)
{
    // A page smaller than a file's buffer on a disk already full, and one larger than the room left.
    for (const auto& [pageBytes, room] : {std::pair{4 * 1024, 0}, std::pair{64 * 1024, 16 * 1024}}) {
        QTemporaryDir dir;
        app::RunRecord record(dir.path(), nullptr);
        const QByteArray page(pageBytes, 'x');
        QString saved;
        {
            FullDiskAt full(room);
            saved = record.write(QStringLiteral("11111111"), MemberOutcome::Failed, QStringLiteral("x"), page);
        }
        if (!saved.isEmpty()) {
            EXPECT_EQ(contents(saved).size(), page.size()) << "a page named in the record is whole";
        }
        EXPECT_TRUE(saved.isEmpty()) << pageBytes;
        EXPECT_TRUE(QDir(dir.path() + QStringLiteral("/pages")).entryList(QDir::Files).isEmpty()) << "no part of a page is left";
    }
}

// Which earlier lines keep a member from being sent again: `sent` lines since the given time, in any
// time zone the record was written in; other outcomes, older lines and cut or foreign lines do not.
TEST(RunRecord, MembersSentSinceAreTheSentLinesFromThenOn)
{
    QTemporaryDir dir;
    app::RunRecord record(dir.path(), nullptr);
    const QDateTime since = QDateTime::fromString(QStringLiteral("2024-05-01T12:00:00.000+09:00"), Qt::ISODateWithMs);
    {
        QFile file(record.filePath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(R"({"time":"2024-05-01T11:59:59.999+09:00","member":"10000001","outcome":"sent"}
{"time":"2024-05-01T12:00:00.000+09:00","member":"10000002","outcome":"sent"}
{"time":"2024-05-01T03:30:00.000Z","member":"10000003","outcome":"sent"}
{"time":"2024-05-01T02:59:00.000Z","member":"10000004","outcome":"sent"}
{"time":"2024-05-02T00:00:00.000+09:00","member":"10000005","outcome":"failed"}
{"time":"2024-05-02T00:00:00.000+09:00","member":"10000006","outcome":"unconfirmed"}
{"time":"2024-05-02T00:00:00.000+09:00","member":"10000007","outcome":"already-sent"}
{"time":"not a time","member":"10000008","outcome":"sent"}
{"time":"2024-05-02T00:00:00.000+09:00","member":"1000)");
    }
    record.write(QStringLiteral("10000009"), MemberOutcome::Sent, {});
    EXPECT_EQ(record.membersSentSince(since), QSet<QString>({"10000002", "10000003", "10000009"}));
}

} // namespace
