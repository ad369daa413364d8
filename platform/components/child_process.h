#pragma once
// Running a program as a short-lived child process: its standard output is collected, and a child that
// takes longer than it may is ended, so that whatever it does cannot hold up or bring down the caller.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <chrono>

namespace platform::components {

struct ChildEnd {
    enum class How {
        Exited,     // it ended with an exit code
        Signalled,  // a signal ended it (a crash, an abort)
        TimedOut,   // it was still running at the limit and was killed
        NotStarted, // the program could not be started
    };
    How how = How::NotStarted;
    int code = 0;      // the exit code, or the signal's number
    QByteArray output; // what it wrote to its standard output (its standard error is the caller's)
};

// Runs program with the arguments and waits for it, at most `limit`.
ChildEnd runChild(const QString& program, const QStringList& arguments, std::chrono::milliseconds limit);

} // namespace platform::components
