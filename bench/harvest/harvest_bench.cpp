// Harvesting a 4 MiB board page with 20,000 member links (5,000 members): our harvest beside a harvest
// that looks every ID up in the list so far, and beside one plain search pass over the text (the floor).
#include "app/harvest/harvest.h"

#include <benchmark/benchmark.h>

#include <QStringList>

#include <algorithm>
#include <functional>

namespace {

const QString& boardPage()
{
    // Built once on the first call and shared by all three benchmarks, which each call it before
    // their timed loop, so building it is never timed.
    static const QString page = [] {
        const QString filler = QStringLiteral("<td class=\"subject\"><a href=\"/club/board/view.asp?no=%1\">오늘도 일촌 신청 받아요 ^^ 환영합니다</a>"
                                              "</td><td class=\"date\">2026.12.16</td><td class=\"hit\">42</td>");
        QString text = QStringLiteral("<html><head><title>클럽 게시판</title></head><body>") + QStringLiteral("<!-- 게시글-->");
        int post = 0;
        const qsizetype target = 4 * 1024 * 1024; // 4 Mi characters, as the page's text
        while (post < 20000) {
            // 7919 and 5000 share no factor, so posts 0 to 4999 give each of the 5000 IDs once
            // (post 0 gives 20000000, post 1 gives 20002919), and 20,000 posts give each ID four
            // times.
            const QString id = QStringLiteral("%1").arg(20000000 + (post * 7919) % 5000, 8, 10, QLatin1Char('0'));
            text += QStringLiteral("<tr><td><a href=\"javascript:PZPopup(") + id + QStringLiteral(");\">회원</a></td>");
            text += filler.arg(post);
            ++post;
        }
        while (text.size() < target)
            text += QStringLiteral("<!-- padding -->");
        // Padding fills up to the target and left() cuts any overshoot, so the page is exactly 4
        // Mi characters.
        return text.left(target);
    }();
    return page;
}

// The harvest as a list-scan: every ID compared with every entry so far.
QStringList listScanHarvest(const QString& text)
{
    QStringList list;
    const QStringList parts = text.split(app::kMemberPopupLink.toString());
    // parts[0] is the text before the first link, so IDs start at index 1.
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QString id = parts[i].left(app::kMemberIdLength);
        bool repeat = false;
        // A linear search of the list so far: with 5000 distinct IDs, the work grows with the
        // square of the member count.
        for (qsizetype j = 0; j < list.size(); ++j) {
            if (list[j] == id) {
                repeat = true;
                break;
            }
        }
        if (!repeat)
            list << id;
    }
    return list;
}

void harvest(benchmark::State& state)
{
    const QString& page = boardPage();
    for (auto _ : state)
        benchmark::DoNotOptimize(app::harvestMemberIds(app::cutAtPostList(page)));
    // QString holds UTF-16, two bytes per character, so the bytes processed are the characters
    // times two.
    state.SetBytesProcessed(state.iterations() * page.size() * 2);
    state.counters["page_chars"] = static_cast<double>(page.size());
    // Counted once, outside the timed loop, on the whole page rather than on the cut one.
    state.counters["members"] = static_cast<double>(app::harvestMemberIds(page).size());
}

void listScan(benchmark::State& state)
{
    const QString& page = boardPage();
    for (auto _ : state)
        benchmark::DoNotOptimize(listScanHarvest(app::cutAtPostList(page)));
    state.SetBytesProcessed(state.iterations() * page.size() * 2);
}

// The floor: one search over the text for every link, nothing else.
void singleSearchPass(benchmark::State& state)
{
    const QString& page = boardPage();
    // These views point into the QString's own UTF-16 buffer, so the search copies nothing.
    const std::u16string_view text(reinterpret_cast<const char16_t*>(page.utf16()), static_cast<std::size_t>(page.size()));
    const std::u16string_view link(reinterpret_cast<const char16_t*>(app::kMemberPopupLink.utf16()),
                                   static_cast<std::size_t>(app::kMemberPopupLink.size()));
    // The searcher's tables for the link are built once, outside the timed loop.
    const std::boyer_moore_horspool_searcher searcher(link.begin(), link.end());
    std::size_t links = 0;
    for (auto _ : state) {
        links = 0;
        for (auto it = std::search(text.begin(), text.end(), searcher); it != text.end();
             it = std::search(it + static_cast<std::ptrdiff_t>(link.size()), text.end(), searcher))
            ++links;
        benchmark::DoNotOptimize(links);
    }
    state.SetBytesProcessed(state.iterations() * page.size() * 2);
    // links holds the count from the last iteration, since each iteration resets it.
    state.counters["links"] = static_cast<double>(links);
}

} // namespace

BENCHMARK(singleSearchPass)->Unit(benchmark::kMillisecond);
BENCHMARK(harvest)->Unit(benchmark::kMillisecond);
BENCHMARK(listScan)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
