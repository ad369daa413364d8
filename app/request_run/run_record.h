#pragma once
// The run record: one line per member outcome, on standard error and appended to a JSON Lines file
// in the user's state directory, so that a person who left the run alone can see afterwards what it
// did. The page of a member that failed or showed no form is saved beside it and named in its line,
// so a changed site can be seen rather than guessed at.
#include "app/request_run/page_check.h"

#include <QDateTime>
#include <QFile>
#include <QSet>
#include <QString>

#include <cstdio>

namespace app {

class RunRecord {
public:
    // Records into folder/requests.jsonl and folder/pages/; every line goes to `echo` as well.
    explicit RunRecord(QString folder = defaultFolder(), std::FILE* echo = stderr);

    // ~/.local/state/sorivan unless XDG_STATE_HOME says otherwise.
    static QString defaultFolder();
    QString filePath() const;

    // Appends one line, written out at once so that nothing is lost if the program is killed; a page
    // that is given is saved first. A line is in the file whole or not at all. Returns the saved
    // page's path, "" when none was saved.
    QString write(const QString& member, MemberOutcome outcome, const QString& detail, const QByteArray& page = {});
    // Every line so far is in the file.
    bool everyLineWritten() const { return !m_warned; }

    // The members the record shows a request was sent to since then.
    QSet<QString> membersSentSince(const QDateTime& since) const;

private:
    QString savePage(const QString& member, const QByteArray& page);
    bool append(QByteArray line);
    void echo(const QString& line);

    QString m_folder;
    std::FILE* m_echo;
    QFile m_file;
    bool m_warned = false; // a line could not be written: said once, on standard error
};

} // namespace app
