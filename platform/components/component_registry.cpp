#include "platform/components/component_registry.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace platform::components {
namespace {

// GUIDs are matched without braces and case: the INI format would escape the braces in keys.
QString guidKey(const QString& guid)
{
    QString key = guid.trimmed().toUpper();
    if (key.startsWith(QLatin1Char('{')) && key.endsWith(QLatin1Char('}')))
        key = key.mid(1, key.size() - 2);
    return key;
}

QString classGroup(const QString& classId) { return QStringLiteral("CLSID/") + guidKey(classId); }
QString progIdGroup(const QString& progId) { return QStringLiteral("ProgID/") + progId; }
QString typeLibGroup(const QString& typeLibId) { return QStringLiteral("TypeLib/") + guidKey(typeLibId); }

bool finish(QSettings& settings, QString* error)
{
    settings.sync();
    if (settings.status() == QSettings::NoError)
        return true;
    if (error)
        *error = QStringLiteral("cannot write the component registry %1").arg(settings.fileName());
    return false;
}

std::optional<QString> readValue(const QString& file, const QString& key)
{
    if (!QFileInfo::exists(file))
        return std::nullopt;
    const QSettings settings(file, QSettings::IniFormat);
    const QString value = settings.value(key).toString();
    if (value.isEmpty())
        return std::nullopt;
    return value;
}

} // namespace

ComponentRegistry::ComponentRegistry() : m_filePath(defaultFilePath()) {}

ComponentRegistry::ComponentRegistry(QString filePath) : m_filePath(std::move(filePath)) {}

QString ComponentRegistry::defaultFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/sorivan/components.ini");
}

bool ComponentRegistry::add(const ClassRegistration& r, QString* error) const
{
    if (guidKey(r.classId).isEmpty() || r.libraryPath.isEmpty()) {
        if (error)
            *error = QStringLiteral("a registration needs a class identifier and a library path");
        return false;
    }
    if (!QDir().mkpath(QFileInfo(m_filePath).absolutePath())) {
        if (error)
            *error = QStringLiteral("cannot create the folder of the component registry %1").arg(m_filePath);
        return false;
    }
    QSettings settings(m_filePath, QSettings::IniFormat);
    settings.beginGroup(classGroup(r.classId));
    settings.remove(QString()); // a class registered again starts from a clean entry
    settings.setValue(QStringLiteral("InprocServer32"), r.libraryPath);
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
        settings.remove(QString());
        settings.setValue(QStringLiteral("Name"), r.typeLibName);
        settings.setValue(QStringLiteral("Version"), r.version);
        settings.setValue(QStringLiteral("Path"), r.libraryPath);
        settings.endGroup();
    }
    return finish(settings, error);
}

bool ComponentRegistry::remove(const ClassRegistration& r, QString* error) const
{
    if (!QFileInfo::exists(m_filePath))
        return true;
    QSettings settings(m_filePath, QSettings::IniFormat);
    settings.remove(classGroup(r.classId));
    if (!r.progId.isEmpty())
        settings.remove(progIdGroup(r.progId));
    if (!r.typeLibId.isEmpty())
        settings.remove(typeLibGroup(r.typeLibId));
    return finish(settings, error);
}

std::optional<QString> ComponentRegistry::libraryOf(const QString& classId) const
{
    return readValue(m_filePath, classGroup(classId) + QStringLiteral("/InprocServer32"));
}

std::optional<QString> ComponentRegistry::classOf(const QString& progId) const
{
    return readValue(m_filePath, progIdGroup(progId) + QStringLiteral("/CLSID"));
}

std::optional<QString> ComponentRegistry::typeLibraryFileOf(const QString& typeLibId) const
{
    return readValue(m_filePath, typeLibGroup(typeLibId) + QStringLiteral("/Path"));
}

} // namespace platform::components
