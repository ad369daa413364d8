#pragma once
// Turning a fetched page body into text: its charset comes from the Content-Type header, then from a
// <meta> of the page, else UTF-8 when the bytes are valid UTF-8, else CP949 (the Korean Windows code page).
#include <QByteArray>
#include <QString>

#include <optional>

namespace platform::web {

// The charset named by a Content-Type value ("text/html; charset=euc-kr"), lower-cased; "" if none.
QString charsetFromContentType(const QByteArray& contentType);
// The charset a page declares in a <meta> near its start; "" if none.
QString charsetFromMeta(const QByteArray& body);

// The body as text in the chosen charset, or nothing when the bytes are not valid in it.
// Labels of the Korean code pages (euc-kr, ks_c_5601-1987, ...) decode as CP949, as browsers do.
std::optional<QString> decodeBody(const QByteArray& body, const QString& headerCharset);

} // namespace platform::web
