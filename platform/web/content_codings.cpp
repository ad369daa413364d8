/*
 * Splits Content-Encoding and Transfer-Encoding header lines into trimmed, lower-case items and
 * checks them against the codings the panes undo. contentCodings returns an empty list for a plain
 * body, the known codings in listed order otherwise, and none as soon as any item is unknown.
 */
#include "platform/web/content_codings.h"

#include <algorithm>

namespace platform::web {
namespace {

// The comma-separated items of every line, trimmed and in lower case, empty ones kept.
QList<QByteArray> items(const QList<QByteArray>& headerValues)
{
    QList<QByteArray> all;
    for (const QByteArray& value : headerValues) {
        for (const QByteArray& item : value.split(','))
            all << item.trimmed().toLower();
    }
    return all;
}

std::optional<ContentCoding> codingNamed(const QByteArray& name)
{
    if (name == "gzip" || name == "x-gzip")
        return ContentCoding::Gzip;
    if (name == "deflate")
        return ContentCoding::Deflate;
    if (name == "br")
        return ContentCoding::Brotli;
    return std::nullopt;
}

} // namespace

std::optional<std::vector<ContentCoding>> contentCodings(const QList<QByteArray>& headerValues)
{
    const QList<QByteArray> named = items(headerValues);
    // Example: ["gzip, identity"] is not all plain, so the loop below meets identity, which
    // codingNamed does not know, and returns none.
    const bool plain = std::all_of(named.begin(), named.end(), [](const QByteArray& item) {
        return item.isEmpty() || item == "identity";
    });
    if (plain)
        return std::vector<ContentCoding>{};
    std::vector<ContentCoding> codings;
    for (const QByteArray& item : named) {
        const std::optional<ContentCoding> coding = codingNamed(item);
        if (!coding)
            return std::nullopt;
        codings.push_back(*coding);
    }
    return codings;
}

bool onlyChunkedTransfer(const QList<QByteArray>& headerValues)
{
    const QList<QByteArray> named = items(headerValues);
    // An empty item fails here, while no lines at all pass, since all_of holds over an empty list.
    return std::all_of(named.begin(), named.end(), [](const QByteArray& item) {
        return item == "chunked" || item == "identity";
    });
}

} // namespace platform::web
