#pragma once
// Where each ellipse of a stack of nested ellipses shows, row by row, in an image.
//
// The ellipses of a stack share one centre and each box lies inside the one before it, so in every row
// each ellipse shows only at both ends of the one inside it, and the pixels of the stack form one span
// cut into consecutive pieces. The layout lists those pieces for each row of the image, clipped to it:
// painting them gives the same pixels as painting the ellipses one over the other, each pixel written
// once. A layout is kept for the boxes and the image size it was built for, so that a stack painted again
// in other colours (a button's glow in another state) does not compute its rows again.
#include "platform/rect.h"

#include <cstdint>
#include <span>
#include <vector>

namespace platform {

class EllipseStack {
public:
    // A piece of a row: `length` pixels of the ellipse `ring` (its index in the stack), starting where
    // the piece before it ends.
    struct Piece {
        std::int32_t length = 0;
        std::uint32_t ring = 0;
    };
    struct Row {
        std::int32_t x = 0;   // where the first piece starts
        std::int32_t end = 0; // just after the last piece
        std::span<const Piece> pieces;
    };

    // Whether each box lies inside the one before it with the same centre.
    static bool nests(std::span<const Rect> boxes);

    // Lays out the stack of these boxes (which nest) in an image of width by height pixels, unless the
    // layout already is for exactly these boxes and that size.
    void layOut(std::span<const Rect> boxes, std::int32_t width, std::int32_t height);

    // The rows that hold pieces: firstRow() up to, not including, endRow().
    std::int32_t firstRow() const { return m_FirstRow; }
    std::int32_t endRow() const { return m_FirstRow + static_cast<std::int32_t>(m_Rows.size()); }
    Row row(std::int32_t y) const
    {
        const RowStart& at = m_Rows[static_cast<std::size_t>(y - m_FirstRow)];
        return {at.x, at.end, std::span<const Piece>(m_Pieces.data() + at.first, at.count)};
    }

private:
    struct RowStart {
        std::int32_t x = 0;
        std::int32_t end = 0;
        std::uint32_t first = 0; // index of the row's first piece
        std::uint32_t count = 0;
    };
    void build();
    RowStart layOutRow(std::int32_t y);

    std::vector<Rect> m_Boxes;
    std::int32_t m_Width = -1;
    std::int32_t m_Height = -1;
    std::int32_t m_FirstRow = 0;
    std::vector<RowStart> m_Rows;
    std::vector<Piece> m_Pieces;
    std::vector<std::int32_t> m_Firsts; // scratch: the left end of each ellipse in the row being laid out
};

} // namespace platform
