#include "app/request_run/run_record.h"

#include "platform/desktop/state_directory.h"

#include <QDateTime>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>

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

    if (!m_file.isOpen()) {
        QDir().mkpath(m_folder);
        m_file.setFileName(filePath());
        // Unbuffered: every line is one write of its own, in the file before the next step of the run.
        m_file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered);
    }
    const QByteArray bytes = QJsonDocument(line).toJson(QJsonDocument::Compact) + '\n';
    if ((!m_file.isOpen() || m_file.write(bytes) != bytes.size()) && !m_warned) {
        m_warned = true;
        echo(QStringLiteral("sorivan: the run record cannot be written to %1").arg(filePath()));
    }
    return saved;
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
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly) || file.write(page) != page.size())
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
