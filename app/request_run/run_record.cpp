#include "app/request_run/run_record.h"

#include "platform/desktop/state_directory.h"

#include <QDateTime>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace app {
namespace {

// A member ID comes from the board page: in a file name only letters, digits, '-' and '_' of it are
// kept, so it can never name another folder or file.
QString fileNamePart(const QString& member)
{
    QString part;
    for (QChar c : member.left(32)) {
        const bool plain = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'-';
        part += plain ? c : QChar(u'_');
    }
    return part.isEmpty() ? QStringLiteral("_") : part;
}

// A member ID on a terminal: control characters could move the cursor or change colours.
QString printable(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text)
        out += c.category() == QChar::Other_Control || c.category() == QChar::Other_Format ? QChar(u'?') : c;
    return out;
}

} // namespace

RunRecord::RunRecord(QString folder, std::FILE* echo)
    : m_folder(std::move(folder))
    , m_echo(echo)
{
}

QString RunRecord::defaultFolder()
{
    return platform::userStateDirectory(QStringLiteral("sorivan"));
}

QString RunRecord::filePath() const
{
    return m_folder + QStringLiteral("/requests.jsonl");
}

QString RunRecord::write(const QString& member, MemberOutcome outcome, const QString& detail, const QByteArray& page)
{
    const QString saved = page.isNull() ? QString() : savePage(member, page);
    const QDateTime now = QDateTime::currentDateTime();

    QJsonObject line{{QStringLiteral("time"), now.toOffsetFromUtc(now.offsetFromUtc()).toString(Qt::ISODateWithMs)},
                     {QStringLiteral("member"), member},
                     {QStringLiteral("outcome"), outcomeName(outcome)},
                     {QStringLiteral("detail"), detail}};
    if (!saved.isEmpty())
        line.insert(QStringLiteral("page"), saved);

    QString echoed = QStringLiteral("sorivan: %1 %2").arg(printable(member), outcomeName(outcome));
    if (!detail.isEmpty())
        echoed += QStringLiteral(": ") + printable(detail);
    if (!saved.isEmpty())
        echoed += QStringLiteral(" (page saved as %1)").arg(saved);
    echo(echoed);

    if (!append(QJsonDocument(line).toJson(QJsonDocument::Compact)) && !m_warned) {
        m_warned = true;
        echo(QStringLiteral("sorivan: the run record cannot be written to %1").arg(filePath()));
    }
    return saved;
}

bool RunRecord::append(QByteArray line)
{
    if (!m_file.isOpen()) {
        QDir().mkpath(m_folder);
        m_file.setFileName(filePath());
        // Unbuffered: every line is one write of its own, in the file before the next step of the run.
        if (!m_file.open(QIODevice::ReadWrite | QIODevice::Append | QIODevice::Unbuffered))
            return false;
    }
    line += '\n';
    const qint64 end = m_file.size();
    // A line left unfinished (by a full disk, or a program killed mid-write) is closed first, so that
    // it stays a line of its own that readers pass over, and this one is whole.
    if (end > 0 && m_file.seek(end - 1)) {
        char last = '\n';
        if (m_file.read(&last, 1) == 1 && last != '\n')
            line.prepend('\n');
    }
    if (m_file.write(line) == line.size())
        return true;
    // What went of it is cut back: the record holds whole lines only.
    m_file.resize(end);
    return false;
}

QSet<QString> RunRecord::membersSentSince(const QDateTime& since) const
{
    QSet<QString> members;
    QFile file(filePath());
    if (!file.open(QIODevice::ReadOnly))
        return members;
    const QString sent = outcomeName(MemberOutcome::Sent);
    for (const QByteArray& bytes : file.readAll().split('\n')) {
        const QJsonObject line = QJsonDocument::fromJson(bytes).object();
        if (line.value(QStringLiteral("outcome")).toString() != sent)
            continue;
        const QDateTime time = QDateTime::fromString(line.value(QStringLiteral("time")).toString(), Qt::ISODateWithMs);
        if (time.isValid() && time >= since)
            members.insert(line.value(QStringLiteral("member")).toString());
    }
    return members;
}

QString RunRecord::savePage(const QString& member, const QByteArray& page)
{
    const QString folder = m_folder + QStringLiteral("/pages");
    if (!QDir().mkpath(folder))
        return {};
    const QString stem = folder + QLatin1Char('/') + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss-zzz"))
        + QLatin1Char('-') + fileNamePart(member);
    QString path = stem + QStringLiteral(".html");
    for (int n = 2; QFile::exists(path); ++n)
        path = stem + QStringLiteral("-%1.html").arg(n);
    // Written beside and renamed into place once whole: a page is named only when all of it is there.
    // Unbuffered, so that a write that fails is seen by the write itself and by the commit, not lost
    // in a flush that reports nothing.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write(page) != page.size() || !file.commit())
        return {};
    return path;
}

void RunRecord::echo(const QString& line)
{
    if (!m_echo)
        return;
    std::fputs((line + QLatin1Char('\n')).toLocal8Bit().constData(), m_echo);
    std::fflush(m_echo);
}

} // namespace app
