#include "controls/glossbutton/faces/gloss_rows.h"

#include "controls/glossbutton/painting/colour.h"

#include <algorithm>
#include <limits>

namespace controls {
namespace {

constexpr std::int64_t kNone = std::numeric_limits<std::int64_t>::max();

// The first x in first..last inside the runs of the band's row, or nothing.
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

BandShape bandShape(const GlossParameters& P)
{
    return {P.BandLeft, P.BandTop, P.BandRight, P.BandBottom, P.BandCorner};
}

platform::Region bandRegion(const BandShape& band)
{
    // The corner ellipse is limited to the band's size by the region; twice a corner beyond the 32-bit range
    // (at a device pixel ratio far beyond any screen's) is held to it first.
    const auto diameter = static_cast<std::int32_t>(
        std::clamp<std::int64_t>(2 * std::int64_t{band.corner}, std::numeric_limits<std::int32_t>::min(),
                                 std::numeric_limits<std::int32_t>::max()));
    return platform::Region::roundRect(band.left, band.top, band.right, band.bottom, diameter, diameter);
}

void GlossRows::layOut(std::int32_t W, std::int32_t H, std::int32_t rows, const platform::Region& inner,
                       std::uint64_t innerVersion, const BandShape& band)
{
    const Key key{W, H, rows, innerVersion, band};
    if (m_Key == key)
        return;
    layOut(W, H, rows, inner, bandRegion(band));
    m_Key = key;
}

void GlossRows::layOut(std::int32_t W, std::int32_t H, std::int32_t rows, const platform::Region& inner,
                       const platform::Region& band)
{
    m_Key.reset();
    m_Runs.clear();
    m_RowStart.assign(1, 0);
    const std::int64_t half = W / 2;
    const auto add = [this](std::int64_t x1, std::int64_t x2, Paint paint) {
        m_Runs.push_back({static_cast<std::int32_t>(x1), static_cast<std::int32_t>(x2), paint});
    };
    std::int64_t x = 0;
    // Rows past H, or past the image, lie outside the image: the scan that a band line moves there changes
    // nothing visible.
    const std::int32_t last = std::min(H, rows - 1);
    for (std::int32_t y = 0; y <= last; ++y) {
        const auto runs = inner.rowEdges(y);
        const auto bandRuns = band.rowEdges(y);
        std::optional<std::int64_t> hit;
        std::size_t k = 0;
        while (x <= half && !hit) {
            while (k + 1 < runs.size() && runs[k + 1] <= x)
                k += 2;
            const std::int64_t runStart = k < runs.size() ? runs[k] : kNone;
            if (x < runStart) {
                // Outside the inner region up to the next run: the edge colour, on both halves.
                const std::int64_t gapEnd = std::min(runStart - 1, half);
                add(x, gapEnd, Paint::Edge);
                add(W - gapEnd, W - x, Paint::Edge);
                x = gapEnd + 1;
                continue;
            }
            const std::int64_t runLast = std::min<std::int64_t>(std::int64_t{runs[k + 1]} - 1, half);
            hit = firstCommon(bandRuns, x, runLast);
            x = runLast + 1;
        }
        if (hit) {
            // The line from x to W - x + 1, whose end is not painted.
            add(*hit, W - *hit, Paint::Band);
            x = 1;
        } else {
            x = 0;
        }
        m_RowStart.push_back(static_cast<std::uint32_t>(m_Runs.size()));
    }
}

void paintGlossRows(platform::Surface& dc, const GlossRows& rows, platform::OleColor edge, platform::OleColor Colour,
                    const GlossParameters& P, std::int32_t r)
{
    std::vector<platform::ColourRun> paint; // one row's runs in their colours
    for (std::int32_t y = 0; y < rows.rowCount(); ++y) {
        paint.clear();
        platform::OleColor band = 0;
        for (const GlossRows::Run& run : rows.row(y)) {
            if (run.paint == GlossRows::Paint::Band) {
                std::int32_t pct = P.BandStart + (P.BandSlope * y) / r;
                band = static_cast<platform::OleColor>(BlendColors(0xFFFFFF, Colour, pct));
            }
            paint.push_back({run.x1, run.x2, run.paint == GlossRows::Paint::Band ? band : edge});
        }
        dc.rowRuns(y, paint);
    }
}

void paintGlossRows(platform::Surface& dc, std::int32_t W, std::int32_t H, const platform::Region& inner,
                    const platform::Region& band, platform::OleColor edge, platform::OleColor Colour,
                    const GlossParameters& P, std::int32_t r)
{
    GlossRows rows;
    rows.layOut(W, H, dc.height(), inner, band);
    paintGlossRows(dc, rows, edge, Colour, P, r);
}

} // namespace controls
