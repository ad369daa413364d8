#include "platform/components/component_registry.h"

#include "banner/tavoline_ids.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct Outcome {
    int exitCode = -1;
    QString out;
    QString err;
};

class RegcomponentTest : public ::testing::Test {
protected:
    Outcome regcomponent(const QStringList& arguments)
    {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_DATA_HOME"), dataHome.path());
        process.setProcessEnvironment(env);
        process.start(QStringLiteral(REGCOMPONENT), arguments);
        EXPECT_TRUE(process.waitForFinished(60000));
        return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardOutput()),
                QString::fromLocal8Bit(process.readAllStandardError())};
    }

    QTemporaryDir dataHome;
    platform::components::ComponentRegistry registry{dataHome.path() + QStringLiteral("/sorivan/components.ini")};
};

TEST_F(RegcomponentTest, RegistersAndWithSlashUUnregistersTheLibrary)
{
    const QString library = QStringLiteral(TAVOLINE_LIBRARY);
    const QString classId = QLatin1String(tavoline::kClassId);

    const Outcome registered = regcomponent({library});
    EXPECT_EQ(registered.exitCode, 0) << registered.err.toStdString();
    EXPECT_EQ(registered.out, QStringLiteral("DllRegisterServer in %1 succeeded.\n").arg(library));
    EXPECT_EQ(registry.libraryOf(classId), library);
    EXPECT_EQ(registry.classOf(QLatin1String(tavoline::kProgId)), classId);

    const Outcome unregistered = regcomponent({QStringLiteral("/u"), library});
    EXPECT_EQ(unregistered.exitCode, 0) << unregistered.err.toStdString();
    EXPECT_EQ(unregistered.out, QStringLiteral("DllUnregisterServer in %1 succeeded.\n").arg(library));
    EXPECT_FALSE(registry.libraryOf(classId).has_value());
    EXPECT_FALSE(registry.classOf(QLatin1String(tavoline::kProgId)).has_value());
}

TEST_F(RegcomponentTest, BadUseAndMissingLibraryFailWithAMessage)
{
    const struct {
        QStringList arguments;
        int exitCode;
        const char* message;
    } cases[] = {
        {{}, 2, "usage: regcomponent [/u] <library>"},
        {{QStringLiteral("/u")}, 2, "usage: regcomponent [/u] <library>"},
        {{QStringLiteral("a.so"), QStringLiteral("b.so")}, 2, "usage: regcomponent [/u] <library>"},
        {{QStringLiteral("/nowhere/libtavoline.so")}, 1, "the library /nowhere/libtavoline.so does not exist"},
    };
    for (const auto& c : cases) {
        const Outcome run = regcomponent(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments.join(u' ').toStdString();
        EXPECT_TRUE(run.err.contains(QLatin1String(c.message))) << run.err.toStdString();
    }
    EXPECT_FALSE(QFile::exists(registry.filePath()));
}

} // namespace
