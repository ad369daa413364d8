#pragma once
// Which pixels of the Style 6 face take which of its colours, row by row.
//
// The face of W1 by H1 (corner radius r) paints, in each row, a dark outline, a light crescent below the top
// edge and the gradient colour of the row over the rest of the face; every other pixel is left alone. Which
// pixel is which depends only on W1, H1 and r, so it is laid out once for a size and kept: painting the
// face again (in another state, after a change of colour) only looks up the colours of each row. Only the rows
// that an image shows are laid out, however high the face.
#include "platform/hosting/ole_types.h"

#include <cstdint>
#include <span>
#include <vector>

namespace controls {

class RoundedFaceLayout {
public:
    enum class Paint : std::uint8_t { Dark, Light, Gradient };
    // Pixels x1 to x2 of a row, both inclusive; the runs of a row are apart from each other.
    struct Run {
        std::int32_t x1 = 0;
        std::int32_t x2 = 0;
        Paint paint = Paint::Dark;
    };

    // Lays out rows 0 to H1, as many as an image `rows` high shows, unless they already are laid out for this
    // size and radius. Sizes and radius are in device pixels; the pixel offsets of the outline and the crescent
    // are taken times the device pixel ratio.
    void layOut(std::int32_t W1, std::int32_t H1, std::int32_t r, std::int32_t rows, double ratio = 1.0);

    std::int32_t rowCount() const { return static_cast<std::int32_t>(m_RowStart.size()) - 1; }
    // Row y, 0 to rowCount() - 1, and its runs.
    std::span<const Run> row(std::int32_t y) const
    {
        const auto i = static_cast<std::size_t>(y);
        return {m_Runs.data() + m_RowStart[i], m_Runs.data() + m_RowStart[i + 1]};
    }

private:
    struct Key {
        std::int32_t W1 = 0;
        std::int32_t H1 = 0;
        std::int32_t r = 0;
        std::int32_t rows = 0;
        double ratio = 1.0;
        friend bool operator==(const Key&, const Key&) = default;
    };
    void build();

    Key m_Key{-1, -1, -1, -1, 0.0};
    std::vector<std::uint32_t> m_RowStart{0};
    std::vector<Run> m_Runs;
};

} // namespace controls
