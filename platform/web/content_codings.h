#pragma once
// Reading the codings an HTTP answer names for its body as the browser panes read them: which
// Content-Encoding lists they undo, and which Transfer-Encoding lists frame a body they show.
#include <QByteArray>
#include <QList>

#include <optional>
#include <vector>

namespace platform::web {

enum class ContentCoding { Gzip, Deflate, Brotli };

// The codings named by every Content-Encoding line of an answer, in the order they were applied;
// empty for a plain body (no value, empty values, identity alone). None when the panes would not undo
// the list: it names a coding they do not know, or mixes identity or an empty item with a real coding,
// for which they show the body undecoded.
std::optional<std::vector<ContentCoding>> contentCodings(const QList<QByteArray>& headerValues);

// Whether the Transfer-Encoding lines name only chunked (and identity, which changes nothing): any
// other transfer coding leaves the body in a form the panes do not undo.
bool onlyChunkedTransfer(const QList<QByteArray>& headerValues);

} // namespace platform::web
