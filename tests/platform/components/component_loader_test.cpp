// What the loader does with registrations and libraries that cannot be trusted: a relative path, exports
// that throw, and a class object that is something else. The host gets an error text and carries on.
// And how a test load in a child process reads however that child ended.
#include "platform/components/component_loader.h"
#include "platform/components/component_registry.h"
#include "platform/components/test_load.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

namespace platform::components {
namespace {

const QString kLibrary = QStringLiteral(MISBEHAVING_COMPONENT);
const QString kWildLibrary = QStringLiteral(WILD_COMPONENT);

class ComponentLoaderTest : public ::testing::Test {
protected:
    ComponentLoaderTest() : registry(dir.filePath(QStringLiteral("components.ini"))) {}

    QString create(const QString& classId, const QString& libraryPath)
    {
        ClassRegistration r;
        r.classId = classId;
        r.libraryPath = libraryPath;
        EXPECT_TRUE(registry.add(r));
        const ControlCreation created = createControl(classId, QStringLiteral("{0B000000-0000-0000-0000-000000000000}"),
                                                      &container, registry);
        EXPECT_EQ(created.control, nullptr) << classId.toStdString();
        return created.error;
    }

    QTemporaryDir dir;
    ComponentRegistry registry;
    QWidget container;
};

TEST_F(ComponentLoaderTest, MisbehavingLibrariesGiveAClearErrorAndNoControl)
{
    struct Case {
        const QString& library;
        const char* classId;
        const char* error;
    };
    for (const Case& c : {Case{kLibrary, "{0A000000-0000-0000-0000-000000000001}", "failed: the class object is out of order"},
                          Case{kLibrary, "{0A000000-0000-0000-0000-000000000002}", "handed back something that is not a class object"},
                          Case{kLibrary, "{0A000000-0000-0000-0000-000000000003}", "failed: no control today"},
                          // Never read, let alone called: each would crash the host.
                          Case{kWildLibrary, "{0A000000-0000-0000-0000-000000000004}", "not a class object for the class {0A000000-0000-0000-0000-000000000004} (it does not lie in the library)"},
                          Case{kWildLibrary, "{0A000000-0000-0000-0000-000000000005}", "(it does not lie in the library)"},
                          Case{kWildLibrary, "{0A000000-0000-0000-0000-000000000006}", "(it makes controls with code outside the library)"}}) {
        const QString error = create(QLatin1String(c.classId), c.library);
        EXPECT_TRUE(error.contains(QLatin1String(c.error))) << error.toStdString();
        EXPECT_TRUE(error.contains(c.library)) << error.toStdString();
    }
    EXPECT_TRUE(container.children().isEmpty());
}

TEST_F(ComponentLoaderTest, ARelativePathIsNeverLookedUpInTheCurrentDirectory)
{
    // A library of that name lies in the current directory, where a relative path would find it.
    ASSERT_TRUE(QFile::copy(kLibrary, dir.filePath(QStringLiteral("libmisbehaving.so"))));
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dir.path()));
    const QString error = create(QStringLiteral("{0A000000-0000-0000-0000-000000000002}"), QStringLiteral("libmisbehaving.so"));
    QDir::setCurrent(before);
    EXPECT_TRUE(error.contains(QStringLiteral("is not an absolute path"))) << error.toStdString();
}

TEST(RegistrationExports, ThatThrowGiveAClearError)
{
    struct Case {
        RegistrationAction action;
        const char* error;
    };
    for (const Case& c : {Case{RegistrationAction::Register, "DllRegisterServer in " MISBEHAVING_COMPONENT " failed"},
                          Case{RegistrationAction::Unregister, "failed: the registry is read-only"}}) {
        QString error;
        EXPECT_FALSE(runRegistrationExport(kLibrary, c.action, &error));
        EXPECT_TRUE(error.contains(QLatin1String(c.error))) << error.toStdString();
    }
}

// Stand-ins for the child that test-loads a library, each ending the way a bad library makes it end.
TEST(TestLoadInAChild, TellsHowTheChildEnded)
{
    QTemporaryDir dir;
    const struct {
        const char* script;
        const char* error; // "" for a library that passed
    } cases[] = {
        {"echo 'test-load: ok'", ""},
        {"echo 'printed by the library'; echo 'test-load: the library has no DllGetClassObject'; exit 1",
         "the library has no DllGetClassObject"},
        {"kill -SEGV $$", "/lib.so crashed while it was being test-loaded in a separate process (Segmentation fault)"},
        {"kill -ABRT $$", "(Aborted)"},
        {"echo 'test-load: ok'; exit 3", "/lib.so ended the process that test-loaded it (exit code 3)"},
        {"exit 0", "ended the process that test-loaded it (exit code 0)"},
        {"exec sleep 30", "/lib.so did not finish loading within 1 s"},
    };
    int n = 0;
    for (const auto& c : cases) {
        const QString program = dir.filePath(QStringLiteral("child%1").arg(++n));
        QFile file(program);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("#!/bin/sh\n") + c.script + "\n");
        file.close();
        file.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
        const TestLoad load = testLoadInChild(QStringLiteral("/lib.so"), program, std::chrono::seconds(1));
        EXPECT_EQ(load.ok, !*c.error) << c.script;
        EXPECT_TRUE(load.error.contains(QLatin1String(c.error))) << c.script << " gave: " << load.error.toStdString();
    }
}

} // namespace
} // namespace platform::components
