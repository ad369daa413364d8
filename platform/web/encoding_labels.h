#pragma once
// The web's table of character encoding labels: the names pages and servers use for an encoding,
// mapped to the encoding a browser then decodes with.
#include <QByteArrayView>
#include <QString>

namespace platform::web {

// The canonical name of the encoding a label stands for ("EUC-KR" for "ks_c_5601-1987"), matched
// without case after trimming ASCII whitespace, as browsers match it; "" for a label browsers ignore.
QString encodingForLabel(QByteArrayView label);

} // namespace platform::web
