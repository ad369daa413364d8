#pragma once
// Pixel-set regions as the window shape and the painting tests need them: rectangles combined with XOR,
// rounded rectangles, the point test, and the conversion to a QRegion for a widget's mask.
//
// A region keeps, for every row, the sorted x positions where membership flips (pixel x is inside when an
// odd number of them are <= x). XOR with a rectangle then toggles two positions in each of its rows.
// Only the pixels from -kMaxImageSide up to kMaxImageSide on both axes are kept (pixel_bounds.h): what lies
// beyond can be in no image, and a shape reaching the ends of the 32-bit range stays small.
#include <QRegion>

#include <cstdint>
#include <span>
#include <vector>

namespace platform {

class Region {
public:
    Region() = default;

    // CreateRectRgn: the pixels from (left, top) up to, not including, (right, bottom); corners in any order.
    static Region rect(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom);

    // CreateRoundRectRgn: the rectangle (left, top) to (right, bottom), right and bottom excluded, with its
    // corners cut by quarter ellipses. The ellipse of width ew and height eh (each limited to the rectangle's
    // size) sits in each corner; a row within eh / 2 rows of the top (bottom) edge starts where the top (bottom)
    // corner ellipse's row starts and ends as far from the right edge. Ellipse pixels follow ellipseRow.
    // A row where the corner ellipse has no pixel is left out; ew or eh of 0 gives the plain rectangle.
    static Region roundRect(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom,
                            std::int32_t ew, std::int32_t eh);

    // CombineRgn with RGN_XOR and a rectangle: toggles the pixels from (left, top) up to (right, bottom).
    void xorRect(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom);

    // PtInRegion.
    bool contains(std::int32_t x, std::int32_t y) const;
    bool isEmpty() const;

    // The flip positions of row y: runs [edges[0], edges[1]), [edges[2], edges[3]), ... in increasing order.
    std::span<const std::int32_t> rowEdges(std::int32_t y) const;

    // The same pixels as a QRegion (rectangles banded by rows, as QRegion keeps them).
    QRegion toQRegion() const;

    // Same pixel set.
    bool operator==(const Region& other) const;

private:
    // The sorted flip positions of one row; the few that shapes need are kept in place, more on the heap.
    class Edges {
    public:
        std::span<const std::int32_t> view() const;
        void toggle(std::int32_t x);
        void assign(std::int32_t a, std::int32_t b);

    private:
        static constexpr std::size_t kInPlace = 6;
        std::size_t m_Count = 0;
        std::int32_t m_InPlace[kInPlace] = {};
        std::vector<std::int32_t> m_More; // all the edges once there were more than kInPlace
    };

    void coverRows(std::int32_t top, std::int32_t bottom);

    std::int32_t m_Top = 0;
    std::vector<Edges> m_Rows;
};

} // namespace platform
