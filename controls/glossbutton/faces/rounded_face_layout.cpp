#include "controls/glossbutton/faces/rounded_face_layout.h"

#include "controls/glossbutton/painting/device_grid.h"
#include "controls/glossbutton/shape/shape_geometry.h"

#include <algorithm>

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

} // namespace

void RoundedFaceLayout::layOut(std::int32_t W1, std::int32_t H1, std::int32_t r, std::int32_t rows, double ratio)
{
    const Key key{W1, H1, r, rows, ratio};
    if (key == m_Key)
        return;
    m_Key = key;
    build();
}

void RoundedFaceLayout::build()
{
    const auto [W1, H1, r, rows, ratio] = m_Key;
    const std::int32_t one = devicePixels(1, ratio);
    const std::int32_t two = devicePixels(2, ratio);
    const std::int32_t four = devicePixels(4, ratio);
    m_Runs.clear();
    m_RowStart.assign(1, 0);
    const std::int32_t crescentRadius = (2 * r) / 3;
    const std::int64_t half = W1 / 2;
    // Each pixel of the left half, x = 0 to half, takes the first answer of: inside the face, then Light
    // inside the crescent (A and not B) or the gradient; else inside the outline, then Dark; else nothing.
    // Its mirror image W1 - x takes the same. Each pixel ends up in one run, except the middle column
    // (x = half = W1 - x, when W1 is even), which is in a run and its mirror image, with the same paint.
    const auto add = [&](const Runs& runs, Paint paint) {
        for (int i = 0; i < runs.count; ++i) {
            m_Runs.push_back({runs.first[i], runs.last[i], paint});
            m_Runs.push_back({W1 - runs.last[i], W1 - runs.first[i], paint});
        }
    };
    const std::int32_t last = std::min(H1, rows - 1);
    for (std::int32_t y = 0; y <= last; ++y) {
        if (half >= 0) {
            const Runs face(InsideRoundRectRuns(y, one, one, W1 - 2 * one, H1 - 2 * one, r), half);
            const Runs outline(InsideRoundRectRuns(y, 0, 0, W1, H1, r), half);
            Runs crescent;
            if (face.count > 0) {
                const Runs inA =
                    intersect(face, Runs(InsideRoundRectRuns(y, four, two, W1 - r, 2 * r - one, crescentRadius), half));
                if (inA.count > 0) {
                    crescent = subtract(
                        inA, Runs(InsideRoundRectRuns(y, four, r / 2, W1 - r, 2 * r - one, crescentRadius), half));
                }
            }
            add(subtract(outline, face), Paint::Dark);
            add(crescent, Paint::Light);
            add(subtract(face, crescent), Paint::Gradient);
        }
        m_RowStart.push_back(static_cast<std::uint32_t>(m_Runs.size()));
    }
}

} // namespace controls
