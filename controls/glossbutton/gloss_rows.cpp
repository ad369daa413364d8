#include "controls/glossbutton/gloss_rows.h"

#include "controls/glossbutton/colour.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <vector>

namespace controls {
namespace {

constexpr std::int64_t kNone = std::numeric_limits<std::int64_t>::max();

// The first x in first..last inside both runs lists, or nothing.
std::optional<std::int64_t> firstCommon(std::span<const std::int32_t> band, std::int64_t first, std::int64_t last)
{
    for (std::size_t k = 0; k + 1 < band.size(); k += 2) {
        const std::int64_t from = std::max<std::int64_t>(band[k], first);
        if (from < band[k + 1] && from <= last)
            return from;
        if (band[k] > last)
            break;
    }
    return std::nullopt;
}

} // namespace

void paintGlossRows(platform::Surface& dc, std::int32_t W, std::int32_t H, const platform::Region& inner,
                    const platform::Region& band, platform::OleColor edge, platform::OleColor Colour,
                    const GlossParameters& P, std::int32_t r)
{
    const std::int64_t half = W / 2;
    std::int32_t y = 0;
    std::int64_t x = 0;
    std::vector<platform::ColourRun> paint; // one row's runs, painted at once
    paint.reserve(8);
    // Rows past H lie outside the image: the scan that a band line moves there changes nothing visible.
    while (y <= H) {
        const auto runs = inner.rowEdges(y);
        const auto bandRuns = band.rowEdges(y);
        std::optional<std::int64_t> hit;
        std::size_t k = 0;
        paint.clear();
        while (x <= half && !hit) {
            while (k + 1 < runs.size() && runs[k + 1] <= x)
                k += 2;
            const std::int64_t runStart = k < runs.size() ? runs[k] : kNone;
            if (x < runStart) {
                // Outside the inner region up to the next run: the edge colour, on both halves.
                const std::int64_t gapEnd = std::min(runStart - 1, half);
                paint.push_back({static_cast<std::int32_t>(x), static_cast<std::int32_t>(gapEnd), edge});
                paint.push_back({static_cast<std::int32_t>(W - gapEnd), static_cast<std::int32_t>(W - x), edge});
                x = gapEnd + 1;
                continue;
            }
            const std::int64_t runLast = std::min<std::int64_t>(std::int64_t{runs[k + 1]} - 1, half);
            hit = firstCommon(bandRuns, x, runLast);
            x = runLast + 1;
        }
        if (hit) {
            std::int32_t pct = P.BandStart + (P.BandSlope * y) / r;
            const auto colour = static_cast<platform::OleColor>(BlendColors(0xFFFFFF, Colour, pct));
            // The line from x to W - x + 1, whose end is not painted.
            paint.push_back({static_cast<std::int32_t>(*hit), static_cast<std::int32_t>(W - *hit), colour});
            x = 1;
        } else {
            x = 0;
        }
        dc.rowRuns(y, paint);
        ++y;
    }
}

} // namespace controls
