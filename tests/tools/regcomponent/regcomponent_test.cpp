// The regcomponent command as a process, on copies of the real banner library, with the user's and
// the system-wide registry in temporary folders.
#include "platform/components/component_registry.h"

#include "banner/tavoline_ids.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct Outcome {
    // -1 stays only if the process result is never filled in.
    int exitCode = -1;
    QString out;
    QString err;
};

// The class id of the banner library, compared against what the registries hold.
const QString kClassId = QLatin1String(tavoline::kClassId);

class RegcomponentTest : public ::testing::Test {
protected:
    // Each test gets its own installation folder, holding the command and two copies of the
    // library at different paths, so the two registrations can be told apart.
    void SetUp() override
    {
        // An installation of its own: prefix/bin/regcomponent, whose system-wide registry is
        // prefix/share/sorivan/components.ini.
        ASSERT_TRUE(QDir().mkpath(prefix.filePath(QStringLiteral("bin"))));
        ASSERT_TRUE(QFile::copy(QStringLiteral(REGCOMPONENT), installedCommand));
        for (const QString& library : {first, second}) {
            ASSERT_TRUE(QDir().mkpath(QFileInfo(library).absolutePath()));
            ASSERT_TRUE(QFile::copy(QStringLiteral(TAVOLINE_LIBRARY), library));
        }
    }

    // XDG_DATA_HOME points at dataHome, so the command writes its user registry where the user
    // field below reads it, not into the real user's folders.
    Outcome regcomponent(const QStringList& arguments)
    {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome.path());
        process.setProcessEnvironment(env);
        process.start(installedCommand, arguments);
        EXPECT_TRUE(process.waitForFinished(60000));
        // The exit code and both output streams are kept, so tests can check messages and status
        // separately.
        return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardOutput()),
                QString::fromLocal8Bit(process.readAllStandardError())};
    }

    // These two directories are declared before the paths built from them. Members are constructed
    // in declaration order, so the directories exist before the paths are made from them.
    QTemporaryDir dataHome;
    QTemporaryDir prefix;
    const QString installedCommand = prefix.filePath(QStringLiteral("bin/regcomponent"));
    const QString first = prefix.filePath(QStringLiteral("first/libtavoline.so"));
    const QString second = prefix.filePath(QStringLiteral("second/libtavoline.so"));
    const platform::components::ComponentRegistry user{dataHome.path() + QStringLiteral("/sorivan/components.ini")};
    const platform::components::ComponentRegistry system{prefix.filePath(QStringLiteral("share/sorivan/components.ini"))};
};

TEST_F(RegcomponentTest, RegistersForTheUserAndWithSystemForTheInstallation)
{
    const Outcome registered = regcomponent({first});
    EXPECT_EQ(registered.exitCode, 0) << registered.err.toStdString();
    EXPECT_EQ(registered.out, QStringLiteral("regcomponent: registered %1 in %2\n").arg(first, user.filePath()));
    EXPECT_EQ(user.libraryOf(kClassId), first);
    EXPECT_EQ(user.classOf(QLatin1String(tavoline::kProgId)), kClassId);
    // Registering for the user does not create the system-wide registry.
    EXPECT_FALSE(QFile::exists(system.filePath()));

    const Outcome systemWide = regcomponent({QStringLiteral("--system"), second});
    EXPECT_EQ(systemWide.exitCode, 0) << systemWide.err.toStdString();
    EXPECT_EQ(systemWide.out, QStringLiteral("regcomponent: registered %1 in %2\n").arg(second, system.filePath()));
    EXPECT_EQ(system.libraryOf(kClassId), second);
    EXPECT_EQ(user.libraryOf(kClassId), first);

    // Removing the only system-wide registration deletes the whole file, and the user's
    // registration is left alone.
    const Outcome unregistered = regcomponent({QStringLiteral("--system"), QStringLiteral("/u"), second});
    EXPECT_EQ(unregistered.exitCode, 0) << unregistered.err.toStdString();
    EXPECT_EQ(unregistered.out, QStringLiteral("regcomponent: removed the registration of %1 from %2\n").arg(second, system.filePath()));
    EXPECT_FALSE(QFile::exists(system.filePath()));
    EXPECT_EQ(user.libraryOf(kClassId), first);
}

TEST_F(RegcomponentTest, UnregisteringACopyThatIsNotRegisteredRemovesNothingAndSaysSo)
{
    ASSERT_EQ(regcomponent({first}).exitCode, 0);
    // All three spellings of the unregister option are tried. Since second was never registered,
    // each must leave the class, the prog id and the type library pointing at first.
    for (const QString& unregister : {QStringLiteral("/u"), QStringLiteral("-u"), QStringLiteral("--unregister")}) {
        const Outcome run = regcomponent({unregister, second});
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        EXPECT_EQ(run.out, QStringLiteral("regcomponent: %1 was not registered in %2; nothing was removed\n").arg(second, user.filePath()));
        EXPECT_EQ(user.libraryOf(kClassId), first);
        EXPECT_EQ(user.classOf(QLatin1String(tavoline::kProgId)), kClassId);
        EXPECT_EQ(user.typeLibraryFileOf(QLatin1String(tavoline::kTypeLibId)), first);
    }
}

TEST_F(RegcomponentTest, HelpAndBadUse)
{
    const Outcome help = regcomponent({QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.startsWith(QStringLiteral("usage: regcomponent [--system] [/u] <library>\n"))) << help.out.toStdString();
    EXPECT_TRUE(help.out.contains(QStringLiteral("--system"))) << help.out.toStdString();
    EXPECT_TRUE(help.err.isEmpty()) << help.err.toStdString();

    // Usage mistakes end with exit code 2 and the usage line; a library that does not exist ends
    // with 1.
    const struct {
        QStringList arguments;
        int exitCode;
        const char* message;
    } cases[] = {
        {{}, 2, "give the library to register"},
        {{QStringLiteral("/u")}, 2, "give the library to register"},
        {{QStringLiteral("a.so"), QStringLiteral("b.so")}, 2, "give exactly one library"},
        {{QStringLiteral("--sytem"), QStringLiteral("a.so")}, 2, "unknown option --sytem"},
        {{QStringLiteral("/nowhere/libtavoline.so")}, 1, "the library /nowhere/libtavoline.so does not exist"},
        {{QStringLiteral("/u"), QStringLiteral("/nowhere/libtavoline.so")}, 1, "the library /nowhere/libtavoline.so does not exist"},
    };
    for (const auto& c : cases) {
        const Outcome run = regcomponent(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments.join(u' ').toStdString();
        EXPECT_TRUE(run.err.contains(QLatin1String(c.message))) << run.err.toStdString();
        if (c.exitCode == 2) {
            EXPECT_TRUE(run.err.contains(QStringLiteral("usage: regcomponent [--system] [/u] <library>"))) << run.err.toStdString();
        }
    }
    // None of the refused runs may create either registry.
    EXPECT_FALSE(QFile::exists(user.filePath()));
    EXPECT_FALSE(QFile::exists(system.filePath()));
}

// Libraries that misbehave while they are loaded and registered: regcomponent stays up, says what is
// wrong and registers nothing.
TEST_F(RegcomponentTest, RefusesALibraryThatMisbehavesWhenLoaded)
{
    const struct {
        const char* library;
        const char* error;
    } cases[] = {
        {THROWING_INITIALIZER_COMPONENT, "crashed while it was being test-loaded in a separate process (Aborted)"},
        {CRASHING_INITIALIZER_COMPONENT, "crashed while it was being test-loaded in a separate process (Segmentation fault)"},
        {WILD_COMPONENT, "handed back something that is not a class object for the class {0A000000-0000-0000-0000-000000000004} "
                         "(it does not lie in the library)"},
        {MISBEHAVING_COMPONENT, "failed with an exception that tells nothing"},
    };
    for (const auto& c : cases) {
        // Each library is tried both for registering and for unregistering with /u. Both must fail
        // with exit code 1, name the library and leave stdout empty.
        for (const QStringList& arguments : {QStringList{QLatin1String(c.library)}, QStringList{QStringLiteral("/u"), QLatin1String(c.library)}}) {
            const Outcome run = regcomponent(arguments);
            EXPECT_EQ(run.exitCode, 1) << c.library;
            EXPECT_TRUE(run.err.contains(QStringLiteral("regcomponent: ")) && run.err.contains(QLatin1String(c.error))
                        && run.err.contains(QLatin1String(c.library)))
                << run.err.toStdString();
            EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
        }
    }
    // The misbehaving libraries leave the user's registry uncreated.
    EXPECT_FALSE(QFile::exists(user.filePath()));
}

} // namespace
