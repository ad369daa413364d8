#pragma once
// A container's stored settings for one control: typed values under case-insensitive keys.
#include "platform/pixels/picture.h"

#include <QFont>
#include <QString>

#include <cstdint>
#include <stdexcept>
#include <variant>
#include <vector>

namespace platform {

// Boolean, 32-bit integer, colour, string, font or picture; monostate is "no value".
using PropertyValue = std::variant<std::monostate, bool, std::int32_t, std::uint32_t, QString, QFont, PictureRef>;

// A stored value that cannot be converted to the type its reader asks for.
class PropertyTypeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class PropertyBag {
public:
    // The stored value of the key, or defaultValue when the key is absent.
    PropertyValue ReadProperty(const QString& key, const PropertyValue& defaultValue = {}) const;
    // Stores the value; a value equal to its default (compared by value) is omitted and any old entry removed.
    void WriteProperty(const QString& key, const PropertyValue& value, const PropertyValue& defaultValue);
    // Stores the value whatever it is (a key written with no default).
    void WriteProperty(const QString& key, const PropertyValue& value);

    bool contains(const QString& key) const;
    // Keys in the order they were first written, as stored (lower case).
    std::vector<QString> keys() const;
    void clear();

private:
    struct Entry {
        QString key;
        PropertyValue value;
    };
    std::vector<Entry> m_entries;
};

// Whether two values are equal by value: integers and colours compare numerically, whatever their width.
bool sameValue(const PropertyValue& a, const PropertyValue& b);

// Conversions a reader makes; each throws PropertyTypeError when the value has another type.
bool toBoolean(const PropertyValue& value);
std::int32_t toLong(const PropertyValue& value);
std::uint32_t toColour(const PropertyValue& value);
QString toText(const PropertyValue& value);
QFont toFont(const PropertyValue& value);
PictureRef toPicture(const PropertyValue& value);

} // namespace platform
