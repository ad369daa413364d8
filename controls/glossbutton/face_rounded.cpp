// The face of Style 6: a vertical gradient from ColorBright at the top and bottom to the face colour in the
// middle, a light crescent below the top edge and a dark one-pixel outline, painted pixel by pixel.
#include "controls/glossbutton/colour.h"
#include "controls/glossbutton/gloss_button.h"
#include "controls/glossbutton/shape_geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <span>

namespace controls {
namespace {

// Pixels of the left half of a row, x = 0 to half, as runs of x in increasing order, apart from each other.
struct Runs {
    static constexpr int kCapacity = 12;
    std::int32_t first[kCapacity];
    std::int32_t last[kCapacity];
    int count = 0;

    Runs() = default;
    // The runs of a row of the pixel test, cut to the left half.
    Runs(const RoundRectRow& row, std::int64_t half)
    {
        for (int i = 0; i < row.count; ++i)
            add(std::max<std::int64_t>(row.first[i], 0), std::min(row.last[i], half));
    }
    void add(std::int64_t from, std::int64_t to)
    {
        if (from > to)
            return;
        if (count > 0 && from <= std::int64_t{last[count - 1]} + 1) {
            last[count - 1] = static_cast<std::int32_t>(std::max<std::int64_t>(last[count - 1], to));
        } else if (count < kCapacity) {
            first[count] = static_cast<std::int32_t>(from);
            last[count] = static_cast<std::int32_t>(to);
            ++count;
        }
    }
};

// The pixels in both. Two lists of at most n and m runs give at most n + m - 1 runs.
Runs intersect(const Runs& a, const Runs& b)
{
    Runs both;
    for (int i = 0, j = 0; i < a.count && j < b.count;) {
        both.add(std::max(a.first[i], b.first[j]), std::min(a.last[i], b.last[j]));
        if (a.last[i] < b.last[j])
            ++i;
        else
            ++j;
    }
    return both;
}

// The pixels of a that are not in b. At most a.count + b.count runs.
Runs subtract(const Runs& a, const Runs& b)
{
    Runs rest;
    int j = 0;
    for (int i = 0; i < a.count; ++i) {
        std::int64_t x = a.first[i];
        while (j < b.count && b.last[j] < x)
            ++j;
        for (int k = j; k < b.count && b.first[k] <= a.last[i]; ++k) {
            rest.add(x, std::int64_t{b.first[k]} - 1);
            x = std::max<std::int64_t>(x, std::int64_t{b.last[k]} + 1);
        }
        rest.add(x, a.last[i]);
    }
    return rest;
}

// One row of the face: runs of the left half, each painted with its mirror image (W1 - x).
class MirroredRow {
public:
    explicit MirroredRow(std::int32_t W1) : m_W1(W1) {}

    void clear() { m_Count = 0; }
    void add(const Runs& runs, OleColor colour)
    {
        for (int i = 0; i < runs.count && m_Count + 2 <= kCapacity; ++i) {
            m_Runs[m_Count++] = {runs.first[i], runs.last[i], colour};
            m_Runs[m_Count++] = {m_W1 - runs.last[i], m_W1 - runs.first[i], colour};
        }
    }
    std::span<const platform::ColourRun> runs() const { return {m_Runs.data(), m_Count}; }

private:
    // The outline, the crescent and the rest of the face, each of at most a few runs.
    static constexpr std::size_t kCapacity = 6 * Runs::kCapacity;
    std::int32_t m_W1;
    std::array<platform::ColourRun, kCapacity> m_Runs;
    std::size_t m_Count = 0;
};

} // namespace

void GlossButton::DrawRoundedFace(std::int32_t& State)
{
    const auto W1 = static_cast<std::int32_t>(std::nearbyint(width() - 1.0));
    const auto H1 = static_cast<std::int32_t>(std::nearbyint(height() - 1.0));
    // An unknown state (5, -1, ...) paints no face.
    const auto colour = faceColour(State);
    if (!colour)
        return;
    PaintRoundedFace(W1, H1, *colour);
}

void GlossButton::PaintRoundedFace(std::int32_t W1, std::int32_t H1, OleColor Colour)
{
    const std::int32_t r = m_CornerRadius;
    std::int32_t fifty = 50;
    const auto dark = static_cast<OleColor>(controls::BlendColors(0x000000, Colour, fifty));
    OleColor light = 0;
    const std::int32_t crescentRadius = (2 * r) / 3;
    const std::int64_t half = W1 / 2;
    if (half < 0)
        return;
    MirroredRow row(W1);
    // Each pixel of the left half takes the first answer of: inside the face, then Light inside the crescent
    // (A and not B) or the gradient; else inside the outline, then Dark; else nothing.
    for (std::int32_t y = 0; y <= H1; ++y) {
        if (y < r) {
            std::int32_t pct = (y * 30) / r;
            light = static_cast<OleColor>(controls::BlendColors(0xFFFFFF, Colour, pct));
        }
        // A face 1 pixel high (H1 = 0) would divide by zero; its only row counts as a top row (100). No
        // pixel of such a face is inside the shape, so nothing is painted either way.
        std::int32_t v = H1 == 0 ? 100 : std::abs(((2 * y - H1) * 100) / H1);
        // Each pixel is painted once: the outline outside the face, the crescent (inside the face and A,
        // not inside B) and the rest of the face.
        const Runs face(InsideRoundRectRuns(y, 1, 1, W1 - 2, H1 - 2, r), half);
        const Runs outline(InsideRoundRectRuns(y, 0, 0, W1, H1, r), half);
        Runs crescent;
        if (face.count > 0) {
            const Runs inA = intersect(face, Runs(InsideRoundRectRuns(y, 4, 2, W1 - r, 2 * r - 1, crescentRadius), half));
            if (inA.count > 0)
                crescent = subtract(inA, Runs(InsideRoundRectRuns(y, 4, r / 2, W1 - r, 2 * r - 1, crescentRadius), half));
        }
        row.clear();
        row.add(subtract(outline, face), dark);
        row.add(crescent, light);
        if (face.count > 0)
            row.add(subtract(face, crescent), static_cast<OleColor>(controls::BlendColors(Colour, m_ColorBright, v)));
        m_Surface.rowRuns(y, row.runs());
    }
}

} // namespace controls
