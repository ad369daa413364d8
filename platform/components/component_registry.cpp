/*
 * Keeps the component registry in INI files through QSettings, with the groups CLSID/<GUID>,
 * ProgID/<name> and TypeLib/<GUID>. add and remove write only the first file in m_filePaths, and
 * classesOf reads only that one. libraryOf, classOf and typeLibraryFileOf search all files in
 * order. Each call opens its own QSettings, so nothing but the list of paths is held between
 * calls.
 */
#include "platform/components/component_registry.h"

#include "platform/components/component_abi.h"
#include "platform/components/module_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace platform::components {
namespace {

const QString kRelativeFile = QStringLiteral("sorivan/components.ini");

// GUIDs are matched without braces and case: the INI format would escape the braces in keys.
QString guidKey(const QString& guid)
{
    // Only a pair of braces is stripped: " {ab-cd} " gives "AB-CD", but "{ab" stays "{AB".
    QString key = guid.trimmed().toUpper();
    if (key.startsWith(QLatin1Char('{')) && key.endsWith(QLatin1Char('}')))
        key = key.mid(1, key.size() - 2);
    return key;
}

QString classGroup(const QString& classId) { return QStringLiteral("CLSID/") + guidKey(classId); }
QString progIdGroup(const QString& progId) { return QStringLiteral("ProgID/") + progId; }
QString typeLibGroup(const QString& typeLibId) { return QStringLiteral("TypeLib/") + guidKey(typeLibId); }
// The leading slash lets these be appended to a group name to form a full key; inside beginGroup
// they are used with mid(1).
const QString kLibraryKey = QStringLiteral("/InprocServer32");
const QString kTypeLibPathKey = QStringLiteral("/Path");

// The same file, whether written the same way or reached through another link to it.
bool sameLibrary(const QString& a, const QString& b)
{
    if (a == b)
        return true;
    // canonicalFilePath is empty for a file that does not exist, so two missing files match only
    // when they are written the same.
    const QString canonicalA = QFileInfo(a).canonicalFilePath();
    return !canonicalA.isEmpty() && canonicalA == QFileInfo(b).canonicalFilePath();
}

bool finish(QSettings& settings, QString* error)
{
    // sync writes the file now, so status reports a failed write before the caller returns.
    settings.sync();
    if (settings.status() == QSettings::NoError)
        return true;
    if (error)
        *error = QStringLiteral("cannot write the component registry %1").arg(settings.fileName());
    return false;
}

QString readValue(const QString& file, const QString& key)
{
    if (!QFileInfo::exists(file))
        return {};
    const QSettings settings(file, QSettings::IniFormat);
    return settings.value(key).toString();
}

std::optional<QString> firstValue(const QStringList& files, const QString& key)
{
    for (const QString& file : files) {
        // An empty value counts as absent, so a later file can still answer.
        QString value = readValue(file, key);
        if (!value.isEmpty())
            return value;
    }
    return std::nullopt;
}

} // namespace

ComponentRegistry::ComponentRegistry()
{
    // The variable, when set, takes the user file's place as the file written; system files follow
    // it without repeats.
    const QString chosen = qEnvironmentVariable(kRegistryFileVariable);
    m_filePaths << (chosen.isEmpty() ? userFilePath() : chosen);
    for (const QString& file : systemFilePaths()) {
        if (!m_filePaths.contains(file))
            m_filePaths << file;
    }
}

ComponentRegistry::ComponentRegistry(QStringList filePaths) : m_filePaths(std::move(filePaths))
{
    Q_ASSERT(!m_filePaths.isEmpty());
}

QString ComponentRegistry::userFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QLatin1Char('/') + kRelativeFile;
}

QStringList ComponentRegistry::systemFilePaths()
{
    QStringList files;
    QStringList folders = QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    folders.removeFirst(); // the user's own folder
    for (const QString& folder : folders)
        files << QDir::cleanPath(folder + QLatin1Char('/') + kRelativeFile);
    const QString installation = installationFilePath();
    // The installation file is added only when no XDG folder already yields the same path.
    if (!installation.isEmpty() && !files.contains(installation))
        files << installation;
    return files;
}

QString ComponentRegistry::installationFilePath()
{
    const QString executable = executableFile();
    if (executable.isEmpty())
        return {};
    // cleanPath resolves any .. in SORIVAN_BIN_TO_DATA_DIR against the executable's folder.
    return QDir::cleanPath(QFileInfo(executable).absolutePath() + QStringLiteral("/" SORIVAN_BIN_TO_DATA_DIR "/")
                           + kRelativeFile);
}

bool ComponentRegistry::add(const ClassRegistration& r, QString* error) const
{
    // guidKey of "{}" or blank text is empty, so such a class identifier is refused like a missing
    // one.
    if (guidKey(r.classId).isEmpty() || r.libraryPath.isEmpty()) {
        if (error)
            *error = QStringLiteral("a registration needs a class identifier and a library path");
        return false;
    }
    if (!QDir().mkpath(QFileInfo(filePath()).absolutePath())) {
        if (error)
            *error = QStringLiteral("cannot create the folder of the component registry %1").arg(filePath());
        return false;
    }
    QSettings settings(filePath(), QSettings::IniFormat);
    settings.beginGroup(classGroup(r.classId));
    settings.remove(QString()); // a class registered again starts from a clean entry
    settings.setValue(kLibraryKey.mid(1), r.libraryPath);
    settings.setValue(QStringLiteral("ThreadingModel"), QStringLiteral("Apartment"));
    settings.setValue(QStringLiteral("Control"), true);
    if (!r.progId.isEmpty())
        settings.setValue(QStringLiteral("ProgID"), r.progId);
    if (!r.typeLibId.isEmpty())
        settings.setValue(QStringLiteral("TypeLib"), r.typeLibId);
    if (!r.version.isEmpty())
        settings.setValue(QStringLiteral("Version"), r.version);
    if (r.toolboxBitmapId != 0)
        settings.setValue(QStringLiteral("ToolboxBitmap32"), QStringLiteral("%1,%2").arg(r.libraryPath).arg(r.toolboxBitmapId));
    settings.endGroup();

    if (!r.progId.isEmpty())
        settings.setValue(progIdGroup(r.progId) + QStringLiteral("/CLSID"), r.classId);

    if (!r.typeLibId.isEmpty()) {
        settings.beginGroup(typeLibGroup(r.typeLibId));
        // A type library registered again is also rewritten from scratch; its name and version are
        // written even when empty.
        settings.remove(QString());
        settings.setValue(QStringLiteral("Name"), r.typeLibName);
        settings.setValue(QStringLiteral("Version"), r.version);
        settings.setValue(kTypeLibPathKey.mid(1), r.libraryPath);
        settings.endGroup();
    }
    return finish(settings, error);
}

bool ComponentRegistry::remove(const ClassRegistration& r, QString* error) const
{
    // With no file there is nothing to remove, which counts as success.
    if (!QFileInfo::exists(filePath()))
        return true;
    QSettings settings(filePath(), QSettings::IniFormat);
    const QString ownClass = classGroup(r.classId);
    // A path that differs in text but leads to the same file through a link still matches.
    if (sameLibrary(settings.value(ownClass + kLibraryKey).toString(), r.libraryPath))
        settings.remove(ownClass);
    if (!r.typeLibId.isEmpty()) {
        const QString ownTypeLib = typeLibGroup(r.typeLibId);
        if (sameLibrary(settings.value(ownTypeLib + kTypeLibPathKey).toString(), r.libraryPath))
            settings.remove(ownTypeLib);
    }
    if (!r.progId.isEmpty()) {
        const QString progId = progIdGroup(r.progId);
        const QByteArray named = settings.value(progId + QStringLiteral("/CLSID")).toString().toLatin1();
        const QByteArray own = r.classId.toLatin1();
        // This runs after the class entry may have been removed, so the identifier goes only when
        // it names this class (sameGuid ignores braces and case) and no library entry for the
        // class is left.
        if (sameGuid(named.constData(), own.constData()) && !settings.contains(ownClass + kLibraryKey))
            settings.remove(progId);
    }
    if (!finish(settings, error))
        return false;
    // allKeys reflects the removals, so a file with nothing left is deleted rather than kept
    // empty.
    if (settings.allKeys().isEmpty() && !QFile::remove(filePath())) {
        if (error)
            *error = QStringLiteral("cannot delete the empty component registry %1").arg(filePath());
        return false;
    }
    return true;
}

std::optional<QString> ComponentRegistry::libraryOf(const QString& classId) const
{
    std::optional<QString> first;
    for (const QString& file : m_filePaths) {
        const QString library = readValue(file, classGroup(classId) + kLibraryKey);
        if (library.isEmpty())
            continue;
        // If the user file names a deleted library and a system file names one that exists, the
        // system one is returned; when none exists, the first found is returned so the caller can
        // name the missing path.
        if (QFileInfo(library).isFile())
            return library;
        if (!first)
            first = library;
    }
    return first;
}

std::optional<QString> ComponentRegistry::classOf(const QString& progId) const
{
    return firstValue(m_filePaths, progIdGroup(progId) + QStringLiteral("/CLSID"));
}

std::optional<QString> ComponentRegistry::typeLibraryFileOf(const QString& typeLibId) const
{
    // Unlike libraryOf, the first value found wins without any check that its file exists.
    return firstValue(m_filePaths, typeLibGroup(typeLibId) + kTypeLibPathKey);
}

QStringList ComponentRegistry::classesOf(const QString& libraryPath) const
{
    QStringList classes;
    if (!QFileInfo::exists(filePath()))
        return classes;
    QSettings settings(filePath(), QSettings::IniFormat);
    settings.beginGroup(QStringLiteral("CLSID"));
    // Group names are stored without braces, as classGroup writes them; the braces are put back,
    // so key ABC gives {ABC}.
    for (const QString& key : settings.childGroups()) {
        if (sameLibrary(settings.value(key + kLibraryKey).toString(), libraryPath))
            classes << QLatin1Char('{') + key + QLatin1Char('}');
    }
    return classes;
}

} // namespace platform::components
