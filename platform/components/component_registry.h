#pragma once
// The component registry: INI files that map a class identifier to the library that provides it, a
// programmatic identifier to its class, and a type library to its file. Libraries write their own
// entries (DllRegisterServer) and remove them again. A user's own file comes first, then the
// system-wide ones, so a user's registration wins over a machine-wide one.
#include <QString>
#include <QStringList>

#include <optional>

namespace platform::components {

// What a library registers for one hostable control class.
struct ClassRegistration {
    QString classId;         // GUID in braces
    QString progId;          // "Library.Class"
    QString typeLibId;       // GUID in braces
    QString typeLibName;
    QString version;         // "major.minor" of the class and its type library
    QString libraryPath;     // absolute path of the library file
    int toolboxBitmapId = 0; // resource id of the library's toolbox bitmap, 0 for none
};

// Names the registry file that registrations of this process are written to, instead of the user's
// own; regcomponent --system sets it before it calls a library's registration export.
inline constexpr char kRegistryFileVariable[] = "SORIVAN_COMPONENT_REGISTRY";

class ComponentRegistry {
public:
    // Writes to this user's file ($XDG_DATA_HOME/sorivan/components.ini, default ~/.local/share), or
    // to the file named by kRegistryFileVariable; reads that file, then the system-wide ones.
    ComponentRegistry();
    // Reads and writes these files only; the first is the one written.
    explicit ComponentRegistry(QStringList filePaths);
    explicit ComponentRegistry(const QString& filePath) : ComponentRegistry(QStringList{filePath}) {}

    static QString userFilePath();
    // sorivan/components.ini in every folder of $XDG_DATA_DIRS, then in the data folder of the
    // installation the running program belongs to (installationFilePath), without repeats.
    static QStringList systemFilePaths();
    // <prefix>/share/sorivan/components.ini of the installation whose bin folder holds the running
    // executable: the system-wide registry that an installed package writes.
    static QString installationFilePath();

    // The file written; the files read, in order of preference.
    const QString& filePath() const { return m_filePaths.front(); }
    const QStringList& filePaths() const { return m_filePaths; }

    // Writes the class (marked as a control), its programmatic identifier and its type library.
    bool add(const ClassRegistration& registration, QString* error = nullptr) const;
    // Removes the entries of that class and type library that point at registration.libraryPath, and
    // the programmatic identifier when it names that class and no entry of the class is left; entries
    // of another copy of the library stay. A file left empty is deleted.
    bool remove(const ClassRegistration& registration, QString* error = nullptr) const;

    // The library registered for a class: the first registration, in order of preference, whose file
    // exists (one whose library was deleted does not hide a working one), else the first at all.
    std::optional<QString> libraryOf(const QString& classId) const;
    // The class a programmatic identifier names, if any.
    std::optional<QString> classOf(const QString& progId) const;
    // The file registered for a type library, if any.
    std::optional<QString> typeLibraryFileOf(const QString& typeLibId) const;
    // The classes that the written file registers for this library.
    QStringList classesOf(const QString& libraryPath) const;

private:
    QStringList m_filePaths;
};

} // namespace platform::components
