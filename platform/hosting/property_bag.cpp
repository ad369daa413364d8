/*
 * Stores a control's settings as entries in the order they were written, with keys lower-cased on
 * every store and lookup so that case never matters. A value written equal to its default is
 * dropped, so the bag holds only settings that differ from their defaults. The readers share one
 * integer view of Booleans, integers and colours, so any of those three converts to a number.
 * Every other type throws PropertyTypeError.
 */
#include "platform/hosting/property_bag.h"

#include <algorithm>

namespace platform {
namespace {

// Integer view of a Boolean, integer or colour value; other types have none.
std::optional<std::int64_t> numeric(const PropertyValue& value)
{
    // True maps to -1, the platform's Boolean, so a bool true and a Long -1 compare equal.
    if (const auto* b = std::get_if<bool>(&value))
        return *b ? -1 : 0;
    if (const auto* l = std::get_if<std::int32_t>(&value))
        return *l;
    // A colour widens without sign, so 0xFFFFFFFF is 4294967295 here; sameValue and toLong compare
    // and cast through 32 bits.
    if (const auto* c = std::get_if<std::uint32_t>(&value))
        return static_cast<std::int64_t>(*c);
    return std::nullopt;
}

QString stored(const QString& key)
{
    return key.toLower();
}

} // namespace

bool sameValue(const PropertyValue& a, const PropertyValue& b)
{
    const auto na = numeric(a);
    const auto nb = numeric(b);
    // A numeric value never equals a non-numeric one: a Long 0 and no value differ.
    if (na || nb) {
        if (na && nb) {
            // A colour 0xFFFFFFFF and a Long -1 hold the same bits.
            return static_cast<std::uint32_t>(*na) == static_cast<std::uint32_t>(*nb);
        }
        return false;
    }
    if (a.index() != b.index())
        return false;
    if (const auto* pa = std::get_if<PictureRef>(&a))
        return *pa == std::get<PictureRef>(b);
    return a == b;
}

PropertyValue PropertyBag::ReadProperty(const QString& key, const PropertyValue& defaultValue) const
{
    const QString wanted = stored(key);
    const auto it = std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& e) { return e.key == wanted; });
    return it == m_entries.end() ? defaultValue : it->value;
}

void PropertyBag::WriteProperty(const QString& key, const PropertyValue& value, const PropertyValue& defaultValue)
{
    // Dropping the entry rather than storing the default lets a later read with the same default
    // give it back.
    if (sameValue(value, defaultValue)) {
        const QString wanted = stored(key);
        std::erase_if(m_entries, [&](const Entry& e) { return e.key == wanted; });
        return;
    }
    WriteProperty(key, value);
}

void PropertyBag::WriteProperty(const QString& key, const PropertyValue& value)
{
    const QString wanted = stored(key);
    const auto it = std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& e) { return e.key == wanted; });
    // Rewriting an existing key keeps its first position in keys().
    if (it != m_entries.end())
        it->value = value;
    else
        m_entries.push_back({wanted, value});
}

bool PropertyBag::contains(const QString& key) const
{
    const QString wanted = stored(key);
    return std::any_of(m_entries.begin(), m_entries.end(), [&](const Entry& e) { return e.key == wanted; });
}

std::vector<QString> PropertyBag::keys() const
{
    std::vector<QString> result;
    result.reserve(m_entries.size());
    for (const auto& e : m_entries)
        result.push_back(e.key);
    return result;
}

void PropertyBag::clear()
{
    m_entries.clear();
}

bool toBoolean(const PropertyValue& value)
{
    const auto n = numeric(value);
    if (!n)
        throw PropertyTypeError("value is not a Boolean");
    return *n != 0;
}

std::int32_t toLong(const PropertyValue& value)
{
    const auto n = numeric(value);
    if (!n)
        throw PropertyTypeError("value is not a number");
    // The value passes through 32 bits, so a colour 0xFFFFFFFF reads as -1, as does true.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(*n));
}

std::uint32_t toColour(const PropertyValue& value)
{
    const auto n = numeric(value);
    if (!n)
        throw PropertyTypeError("value is not a colour");
    return static_cast<std::uint32_t>(*n);
}

QString toText(const PropertyValue& value)
{
    if (const auto* s = std::get_if<QString>(&value))
        return *s;
    // A Boolean becomes "-1" or "0", and a colour its unsigned decimal value.
    if (const auto n = numeric(value))
        return QString::number(*n);
    throw PropertyTypeError("value is not text");
}

QFont toFont(const PropertyValue& value)
{
    if (const auto* f = std::get_if<QFont>(&value))
        return *f;
    throw PropertyTypeError("value is not a font");
}

PictureRef toPicture(const PropertyValue& value)
{
    // No value reads as a null picture rather than as an error.
    if (std::holds_alternative<std::monostate>(value))
        return nullptr;
    if (const auto* p = std::get_if<PictureRef>(&value))
        return *p;
    throw PropertyTypeError("value is not a picture");
}

} // namespace platform
