#pragma once
// Reading a Content-Type header value the way browsers do.
#include <QByteArray>
#include <QByteArrayView>

namespace platform::web {

// The value of the charset parameter of a Content-Type value, as written (quotes and escapes
// removed); "" when the value is not a valid MIME type or has no charset. Other parameters never
// count, even when their values contain "charset=", and the first charset parameter wins.
QByteArray charsetParameter(QByteArrayView contentType);

} // namespace platform::web
