#pragma once
// The edge ring and the gloss band of the gloss face, painted row by row from the left half and mirrored.
#include "controls/glossbutton/faces/gloss_parameters.h"
#include "platform/pixels/region.h"
#include "platform/pixels/surface.h"

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace controls {

// The rounded rectangle of the gloss band, as the gloss parameters give it.
struct BandShape {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
    std::int32_t corner = 0;
    friend bool operator==(const BandShape&, const BandShape&) = default;
};
BandShape bandShape(const GlossParameters& P);
// CreateRoundRectRgn of the band: its corners are ellipses of twice the band's corner radius.
platform::Region bandRegion(const BandShape& band);

// Which pixels of rows 0 to H take the edge colour and which start a band line. For each row, pixels
// x = 0 to W / 2 are scanned: a pixel outside the inner region is set with its mirror (W - x, y) to the edge
// colour; the first pixel inside both the inner region and the band region starts a band line from x to
// W - x, and the scan goes on in the next row from x = 1 (the rest of that row and column 0 of the next are
// not scanned). A row depends on the rows above it only, so only the rows of the image (the first `rows`) are
// laid out, whatever H is. The rows depend only on the size and the two regions: they are laid out once and kept.
class GlossRows {
public:
    enum class Paint : std::uint8_t { Edge, Band };
    // Pixels x1 to x2 of a row, both inclusive, in the order they are painted.
    struct Run {
        std::int32_t x1 = 0;
        std::int32_t x2 = 0;
        Paint paint = Paint::Edge;
    };

    // Lays out the rows, as many as an image `rows` high shows, against the inner region and the band region.
    void layOut(std::int32_t W, std::int32_t H, std::int32_t rows, const platform::Region& inner,
                const platform::Region& band);
    // The same, unless the rows are already laid out for this size, this band and the inner region of this
    // version (the owner of the inner region gives each region it builds a new version).
    void layOut(std::int32_t W, std::int32_t H, std::int32_t rows, const platform::Region& inner,
                std::uint64_t innerVersion, const BandShape& band);

    std::int32_t rowCount() const { return static_cast<std::int32_t>(m_RowStart.size()) - 1; }
    std::span<const Run> row(std::int32_t y) const
    {
        const auto i = static_cast<std::size_t>(y);
        return {m_Runs.data() + m_RowStart[i], m_Runs.data() + m_RowStart[i + 1]};
    }

private:
    struct Key {
        std::int32_t W = 0;
        std::int32_t H = 0;
        std::int32_t rows = 0;
        std::uint64_t innerVersion = 0;
        BandShape band;
        friend bool operator==(const Key&, const Key&) = default;
    };
    std::optional<Key> m_Key;
    std::vector<std::uint32_t> m_RowStart{0};
    std::vector<Run> m_Runs;
};

// Paints the rows: the edge colour, and the band line of row y in BlendColors(white, Colour,
// BandStart + BandSlope * y / r), so that the band fades toward the face colour by BandSlope percent per
// r rows. Runs of pixels are painted at once, with the same result as the pixel-by-pixel scan.
void paintGlossRows(platform::Surface& dc, const GlossRows& rows, platform::OleColor edge, platform::OleColor Colour,
                    const GlossParameters& P, std::int32_t r);
// The same, laid out for this surface's image.
void paintGlossRows(platform::Surface& dc, std::int32_t W, std::int32_t H, const platform::Region& inner,
                    const platform::Region& band, platform::OleColor edge, platform::OleColor Colour,
                    const GlossParameters& P, std::int32_t r);

} // namespace controls
