#pragma once
// Undoing the content codings of a fetched body (gzip, deflate, brotli) as the browser panes undo
// them, with a cap on what comes out, so a small answer cannot unpack into an unbounded one.
#include "platform/web/content_codings.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <vector>

namespace platform::web {

struct Decompressed {
    enum class Outcome {
        Ok,
        Broken,   // not a stream of that coding, or one cut before its end
        TooLarge, // it unpacks to more than the cap
    };
    Outcome outcome = Outcome::Ok;
    QByteArray body;
    QString error;
};

// The body with the codings undone, last applied first. A stream must reach its end, since the panes
// show a cut one as a cut page; what the panes overlook is overlooked here too: a missing or wrong
// gzip or zlib check value, and bytes after the end of the stream (but a second gzip member, which
// they do not show, makes the body broken). An empty body stays empty, as the panes show it.
Decompressed undoContentCodings(QByteArray body, const std::vector<ContentCoding>& codings, std::size_t maxBytes);

} // namespace platform::web
