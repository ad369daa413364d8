// What the loader does with registrations and libraries that cannot be trusted: a relative path, exports
// that throw, and a class object that is something else. The host gets an error text and carries on.
#include "platform/components/component_loader.h"
#include "platform/components/component_registry.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

namespace platform::components {
namespace {

const QString kLibrary = QStringLiteral(MISBEHAVING_COMPONENT);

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
        const char* classId;
        const char* error;
    };
    for (const Case& c : {Case{"{0A000000-0000-0000-0000-000000000001}", "failed: the class object is out of order"},
                          Case{"{0A000000-0000-0000-0000-000000000002}", "handed back something that is not a class object"},
                          Case{"{0A000000-0000-0000-0000-000000000003}", "failed: no control today"}}) {
        const QString error = create(QLatin1String(c.classId), kLibrary);
        EXPECT_TRUE(error.contains(QLatin1String(c.error))) << error.toStdString();
        EXPECT_TRUE(error.contains(kLibrary)) << error.toStdString();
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

} // namespace
} // namespace platform::components
