// The component registry with the real banner library: registration by the library itself,
// creation by class identifier, removal, and the errors of a missing or wrong library.
#include "platform/components/component_abi.h"
#include "platform/components/component_loader.h"
#include "platform/components/component_registry.h"

#include "banner/tavoline_ids.h"
#include "platform/web/web_pane.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSettings>
#include <QSignalSpy>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <cstdlib>
#include <utility>
#include <vector>

#include <dlfcn.h>
#include <gtest/gtest.h>

namespace platform::components {
namespace {

// Collects the warnings Qt reports while it lives.
class WarningLog {
public:
    WarningLog() { m_previous = qInstallMessageHandler(&WarningLog::record); }
    ~WarningLog() { qInstallMessageHandler(m_previous); }
    static QStringList& messages()
    {
        static QStringList list;
        return list;
    }

private:
    static void record(QtMsgType, const QMessageLogContext&, const QString& message) { messages() << message; }
    QtMessageHandler m_previous = nullptr;
};

const QString kLibrary = QStringLiteral(TAVOLINE_LIBRARY);
const QString kClassId = QLatin1String(tavoline::kClassId);
const QString kInterfaceId = QLatin1String(tavoline::kInterfaceId);

// Sets an environment variable for as long as it lives.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const QString& value) : m_name(name), m_old(qgetenv(name)), m_was(qEnvironmentVariableIsSet(name))
    {
        qputenv(name, value.toLocal8Bit());
    }
    ~ScopedVariable()
    {
        if (m_was)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }

private:
    const char* m_name;
    QByteArray m_old;
    bool m_was;
};

// Points XDG_DATA_HOME at a fresh directory, and XDG_DATA_DIRS at two more, for as long as it lives.
class TemporaryDataHome {
public:
    QTemporaryDir dir;
    QTemporaryDir systemA;
    QTemporaryDir systemB;

private:
    ScopedVariable m_home{"XDG_DATA_HOME", dir.path()};
    ScopedVariable m_dirs{"XDG_DATA_DIRS", systemA.path() + u':' + systemB.path()};
};

// Every test gets its own data directory, so the registry file starts out absent.
class ComponentRegistryTest : public ::testing::Test {
protected:
    TemporaryDataHome home;
    QTemporaryDir& dataHome = home.dir;
    ComponentRegistry registry; // made after the data directory was set
};

TEST_F(ComponentRegistryTest, LibraryRegistersItselfAndItsControlIsCreatedByClassId)
{
    ASSERT_EQ(registry.filePath().toStdString(), (dataHome.path() + QStringLiteral("/sorivan/components.ini")).toStdString());
    QString error;
    ASSERT_TRUE(runRegistrationExport(kLibrary, RegistrationAction::Register, &error)) << error.toStdString();

    EXPECT_EQ(registry.libraryOf(kClassId), kLibrary);
    EXPECT_EQ(registry.libraryOf(kClassId.toLower()), kLibrary);
    EXPECT_EQ(registry.classOf(QLatin1String(tavoline::kProgId)), kClassId);
    EXPECT_EQ(registry.typeLibraryFileOf(QLatin1String(tavoline::kTypeLibId)), kLibrary);

    // The host has its own panes, as the program does; the banner's pane shows in the same profile
    // and opens no second one on the same storage.
    WarningLog warnings;
    platform::web::WebPane hostPane;
    QSignalSpy hostLoads(&hostPane, &platform::web::WebPane::DocumentComplete);
    hostPane.Navigate(QStringLiteral("about:<p>host</p>"));
    EXPECT_TRUE(hostLoads.wait(20000));

    QWidget container;
    const ControlCreation created = createControl(kClassId, kInterfaceId, &container, registry);
    ASSERT_NE(created.control, nullptr) << created.error.toStdString();
    EXPECT_EQ(created.control->parentWidget(), &container);
    EXPECT_STREQ(created.control->metaObject()->className(), "tavoline::Tavoline");

    // Late binding, as the program does it: the path by name, Click connected by name.
    QSignalSpy clicks(created.control, SIGNAL(Click()));
    ASSERT_TRUE(clicks.isValid());
    ASSERT_TRUE(QMetaObject::invokeMethod(created.control, tavoline::kGifFilePathSetter, Qt::DirectConnection,
                                          Q_ARG(QString, QStringLiteral("data:image/gif;base64,R0lGODlhAQABAAAAACw="))));
    EXPECT_TRUE(clicks.wait(20000)); // never shown: its own load raises Click
    EXPECT_TRUE(WarningLog::messages().filter(QStringLiteral("same data path")).isEmpty())
        << WarningLog::messages().join(u'\n').toStdString();
    const QList<QWebEngineView*> bannerViews = created.control->findChildren<QWebEngineView*>();
    ASSERT_FALSE(bannerViews.isEmpty());
    for (const QWebEngineView* view : bannerViews)
        EXPECT_EQ(view->page()->profile(), hostPane.view()->page()->profile());

    // The toolbox bitmap is a resource of the library, now loaded.
    const QImage bitmap(QStringLiteral(":/tavoline/bitmap/%1").arg(tavoline::kToolboxBitmapId));
    EXPECT_EQ(bitmap.size(), QSize(16, 15));
    EXPECT_LE(bitmap.colorCount(), 16);
    EXPECT_GT(bitmap.colorCount(), 0);

    delete created.control;

    // A host that asks for another interface gets no control.
    const ControlCreation other = createControl(kClassId, QStringLiteral("{00000000-0000-0000-0000-000000000001}"), &container, registry);
    EXPECT_EQ(other.control, nullptr);
    EXPECT_FALSE(other.error.isEmpty());
}

TEST_F(ComponentRegistryTest, UnregistrationRemovesExactlyTheLibrarysEntries)
{
    {
        QSettings other(registry.filePath(), QSettings::IniFormat);
        other.setValue(QStringLiteral("CLSID/11111111-2222-3333-4444-555555555555/InprocServer32"), QStringLiteral("/opt/other.so"));
        other.setValue(QStringLiteral("ProgID/Other.Control/CLSID"), QStringLiteral("{11111111-2222-3333-4444-555555555555}"));
    }
    ASSERT_TRUE(runRegistrationExport(kLibrary, RegistrationAction::Register));
    ASSERT_TRUE(runRegistrationExport(kLibrary, RegistrationAction::Unregister));

    EXPECT_FALSE(registry.libraryOf(kClassId).has_value());
    EXPECT_FALSE(registry.classOf(QLatin1String(tavoline::kProgId)).has_value());
    EXPECT_FALSE(registry.typeLibraryFileOf(QLatin1String(tavoline::kTypeLibId)).has_value());
    EXPECT_EQ(registry.libraryOf(QStringLiteral("{11111111-2222-3333-4444-555555555555}")), QStringLiteral("/opt/other.so"));
    EXPECT_EQ(registry.classOf(QStringLiteral("Other.Control")), QStringLiteral("{11111111-2222-3333-4444-555555555555}"));

    QWidget container;
    const ControlCreation created = createControl(kClassId, kInterfaceId, &container, registry);
    EXPECT_EQ(created.control, nullptr);
    EXPECT_TRUE(created.error.contains(QStringLiteral("not registered"))) << created.error.toStdString();
}

TEST_F(ComponentRegistryTest, UnregisteringOneCopyLeavesTheOtherCopysRegistration)
{
    // Two copies of the real library, as two clones or installations have them.
    const QString first = dataHome.filePath(QStringLiteral("first/libtavoline.so"));
    const QString second = dataHome.filePath(QStringLiteral("second/libtavoline.so"));
    ASSERT_TRUE(QDir().mkpath(dataHome.filePath(QStringLiteral("first"))));
    ASSERT_TRUE(QDir().mkpath(dataHome.filePath(QStringLiteral("second"))));
    ASSERT_TRUE(QFile::copy(kLibrary, first));
    ASSERT_TRUE(QFile::copy(kLibrary, second));

    ASSERT_TRUE(runRegistrationExport(first, RegistrationAction::Register));
    ASSERT_TRUE(runRegistrationExport(second, RegistrationAction::Register)); // the copy registered last wins
    ASSERT_TRUE(runRegistrationExport(first, RegistrationAction::Unregister));
    EXPECT_EQ(registry.libraryOf(kClassId), second);
    EXPECT_EQ(registry.classOf(QLatin1String(tavoline::kProgId)), kClassId);
    EXPECT_EQ(registry.typeLibraryFileOf(QLatin1String(tavoline::kTypeLibId)), second);
    QWidget container;
    const ControlCreation created = createControl(kClassId, kInterfaceId, &container, registry);
    EXPECT_NE(created.control, nullptr) << created.error.toStdString();

    // Removing the copy that is registered leaves nothing, not even an empty file.
    ASSERT_TRUE(runRegistrationExport(second, RegistrationAction::Unregister));
    EXPECT_FALSE(registry.libraryOf(kClassId).has_value());
    EXPECT_FALSE(registry.classOf(QLatin1String(tavoline::kProgId)).has_value());
    EXPECT_FALSE(QFile::exists(registry.filePath()));
}

TEST_F(ComponentRegistryTest, UserRegistrationWinsOverSystemWideOnesUnlessItsLibraryIsGone)
{
    const QString userLibrary = dataHome.filePath(QStringLiteral("user.so"));
    const QString systemLibraryA = home.systemA.filePath(QStringLiteral("a.so"));
    const QString systemLibraryB = home.systemB.filePath(QStringLiteral("b.so"));
    for (const QString& file : {userLibrary, systemLibraryA, systemLibraryB}) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const QString userFile = ComponentRegistry::userFilePath();
    const QString systemFileA = home.systemA.filePath(QStringLiteral("sorivan/components.ini"));
    const QString systemFileB = home.systemB.filePath(QStringLiteral("sorivan/components.ini"));
    ASSERT_EQ(registry.filePaths().mid(0, 3), (QStringList{userFile, systemFileA, systemFileB}));

    const struct {
        const char* name;
        std::vector<std::pair<QString, QString>> registered; // registry file, library
        QString expected;
    } cases[] = {
        {"OnlySystemWide", {{systemFileB, systemLibraryB}}, systemLibraryB},
        {"UserBeforeSystem", {{systemFileA, systemLibraryA}, {userFile, userLibrary}}, userLibrary},
        {"FirstSystemFolderFirst", {{systemFileB, systemLibraryB}, {systemFileA, systemLibraryA}}, systemLibraryA},
        {"DeletedUserLibraryDoesNotHide", {{userFile, dataHome.filePath(QStringLiteral("gone.so"))}, {systemFileB, systemLibraryB}},
         systemLibraryB},
    };
    for (const auto& c : cases) {
        for (const QString& file : {userFile, systemFileA, systemFileB})
            QFile::remove(file);
        for (const auto& [file, library] : c.registered) {
            ClassRegistration r;
            r.classId = kClassId;
            r.progId = QLatin1String(tavoline::kProgId);
            r.libraryPath = library;
            ASSERT_TRUE(ComponentRegistry(file).add(r));
        }
        EXPECT_EQ(ComponentRegistry().libraryOf(kClassId), c.expected) << c.name;
        EXPECT_EQ(ComponentRegistry().classOf(QLatin1String(tavoline::kProgId)), kClassId) << c.name;
    }
}

TEST_F(ComponentRegistryTest, MissingMovedOrWrongLibraryGivesAnErrorAndNoControl)
{
    QFile notALibrary(dataHome.filePath(QStringLiteral("libnotalibrary.so")));
    ASSERT_TRUE(notALibrary.open(QIODevice::WriteOnly));
    notALibrary.write("this is no library");
    notALibrary.close();

    const struct {
        QString path;
        const char* expected;
    } cases[] = {
        {dataHome.filePath(QStringLiteral("moved/libtavoline.so")), "does not exist"},
        {notALibrary.fileName(), "cannot open the library"},
        {QStringLiteral(NOT_A_COMPONENT), "is not a component library"},
    };
    for (const auto& c : cases) {
        ClassRegistration r;
        r.classId = kClassId;
        r.libraryPath = c.path;
        ASSERT_TRUE(registry.add(r));
        QWidget container;
        const ControlCreation created = createControl(kClassId, kInterfaceId, &container, registry);
        EXPECT_EQ(created.control, nullptr) << c.path.toStdString();
        EXPECT_TRUE(created.error.contains(QLatin1String(c.expected))) << created.error.toStdString();
        EXPECT_TRUE(created.error.contains(c.path)) << created.error.toStdString();
    }

    QString error;
    EXPECT_FALSE(runRegistrationExport(notALibrary.fileName(), RegistrationAction::Register, &error));
    EXPECT_TRUE(error.contains(QStringLiteral("cannot open the library")));
}

// A host that unloads the library whenever DllCanUnloadNow allows it, as hosts do to save memory, and
// later closes its browser profile, as it does at its end. Once the library has made a control, its copy
// of the browser code is tied to the host's profile: it must not be unloaded, and the host must survive.
void hostThatUnloadsWhatItMay()
{
    // The host's own browser profile, as the program has one.
    auto* hostPane = new platform::web::WebPane;
    QWebEngineProfile* profile = hostPane->view()->page()->profile();
    ClassRegistration r;
    r.classId = kClassId;
    r.libraryPath = kLibrary;
    ComponentRegistry registry(QDir::temp().filePath(QStringLiteral("sorivan-unload-%1.ini").arg(QCoreApplication::applicationPid())));
    registry.add(r);
    {
        QWidget container;
        delete createControl(kClassId, kInterfaceId, &container, registry).control;
    }
    QFile::remove(registry.filePath());
    void* library = dlopen(QFile::encodeName(kLibrary).constData(), RTLD_NOW | RTLD_NOLOAD);
    const auto canUnloadNow = reinterpret_cast<DllCanUnloadNowFunction>(dlsym(library, kDllCanUnloadNow));
    const HResult answer = canUnloadNow();
    dlclose(library);
    if (answer == kOk) {
        // Gives back every reference, the loader's too, as a host that owns the library would.
        while (void* again = dlopen(QFile::encodeName(kLibrary).constData(), RTLD_NOW | RTLD_NOLOAD)) {
            dlclose(again);
            dlclose(again);
        }
    }
    delete hostPane;
    delete profile;
    std::_Exit(answer == kFalse ? 0 : 3);
}

TEST(DllCanUnloadNow, SaysNoOnceAControlHasBeenMade)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(hostThatUnloadsWhatItMay(), ::testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace platform::components
