#pragma once
// Turning a fetched page body into the text a browser pane shows for it. The encoding is chosen as
// browsers choose it: a byte order mark, then the Content-Type header's charset, then a <meta>
// declaration, and for a page that declares none, UTF-8 unless reading it as EUC-KR (the Korean sites'
// encoding) leaves fewer bytes unread. Bytes that are not valid in the
// encoding become U+FFFD, as a browser shows them, so one stray byte never loses a page.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace platform::web {

struct DecodedPage {
    QString text;
    QString encoding; // the canonical name of the encoding used ("UTF-8", "EUC-KR", ...)
};

DecodedPage decodeBody(const QByteArray& body, QByteArrayView contentType);

// The bytes as text in an encoding named by its canonical name (see encoding_labels.h).
QString decodeAs(QByteArrayView bytes, const QString& encoding);

} // namespace platform::web
