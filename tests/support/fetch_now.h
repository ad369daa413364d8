#pragma once
// Fetching a page in a test and waiting for it with the real event loop, as the window waits.
#include "platform/web/page_fetcher.h"
#include "tests/support/wait.h"

#include <optional>
#include <ostream>

namespace platform::web {

// Outcomes by name in GoogleTest failure messages.
inline void PrintTo(FetchResult::Outcome outcome, std::ostream* os)
{
    static constexpr const char* kNames[] = {"Ok", "Refused", "TimedOut", "HttpError", "TooLarge", "Failed"};
    *os << kNames[static_cast<int>(outcome)];
}

} // namespace platform::web

namespace testing_support {

// The page's result, or a Failed result with the error "no answer" after the time limit.
inline platform::web::FetchResult fetchNow(platform::web::PageFetcher& fetcher, const QString& address, int timeoutMs = 60000)
{
    std::optional<platform::web::FetchResult> result;
    fetcher.openUrl(address, nullptr, [&](const platform::web::FetchResult& r) { result = r; });
    if (!waitUntil([&] { return result.has_value(); }, timeoutMs)) {
        platform::web::FetchResult none;
        none.error = QStringLiteral("no answer");
        return none;
    }
    return *result;
}

} // namespace testing_support
