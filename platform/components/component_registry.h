#pragma once
// The component registry: an INI file under the user's data directory that maps a class identifier
// to the library that provides it, a programmatic identifier to its class, and a type library to
// its file. Libraries write their own entries (DllRegisterServer) and remove them again.
#include <QString>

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

class ComponentRegistry {
public:
    // The registry of this user: $XDG_DATA_HOME/sorivan/components.ini (default ~/.local/share).
    ComponentRegistry();
    explicit ComponentRegistry(QString filePath);

    static QString defaultFilePath();
    const QString& filePath() const { return m_filePath; }

    // Writes the class (marked as a control), its programmatic identifier and its type library.
    bool add(const ClassRegistration& registration, QString* error = nullptr) const;
    // Removes the entries of that class, programmatic identifier and type library, and nothing else.
    bool remove(const ClassRegistration& registration, QString* error = nullptr) const;

    // The library registered for a class, if any.
    std::optional<QString> libraryOf(const QString& classId) const;
    // The class a programmatic identifier names, if any.
    std::optional<QString> classOf(const QString& progId) const;
    // The file registered for a type library, if any.
    std::optional<QString> typeLibraryFileOf(const QString& typeLibId) const;

private:
    QString m_filePath;
};

} // namespace platform::components
