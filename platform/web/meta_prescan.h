#pragma once
// Finding the encoding a page declares in a <meta> element, by the prescan browsers run over the
// first 1024 bytes: comments, other tags and their attributes are stepped over, and only a <meta>
// with charset=, or with http-equiv="content-type" and a content naming a charset, counts.
#include <QByteArrayView>
#include <QString>

namespace platform::web {

// The canonical encoding name the page declares (UTF-16 declarations read as UTF-8, as browsers
// read them), or "" when it declares none that browsers know.
QString prescanMetaEncoding(QByteArrayView body);

} // namespace platform::web
