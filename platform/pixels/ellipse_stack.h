#pragma once
// Where each ellipse of a stack of nested ellipses shows, row by row, in an image.
//
// The ellipses of a stack share one centre and each box lies inside the one before it, so in every row
// each ellipse shows only at both ends of the one inside it, and the pixels of the stack form one span
// cut into consecutive pieces, symmetric about the stack's centre column. The layout lists, for each row
// of the image, the pieces of the left half, the part of the right half that mirrors pixels of the left
// half already painted, and the pieces of the right half whose mirror image lies outside the image;
// all clipped to the image. Painting them gives the same pixels as painting the ellipses one over the
// other, each pixel written once. A layout is kept for the boxes and the image size it was built for, so
// that a stack painted again in other colours (a button's glow in another state) does not compute its
// rows again.
#include "platform/pixels/rect.h"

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
    // Consecutive pieces from x.
    struct Pieces {
        std::int32_t x = 0;
        std::int32_t end = 0; // just after the last piece
        std::span<const Piece> pieces;
    };
    struct Row {
        Pieces left;
        // Pixels mirrorFrom to mirrorTo (inclusive) take the colour of pixel mirrorSum - x, on the left.
        std::int32_t mirrorFrom = 0;
        std::int32_t mirrorTo = -1;
        std::int64_t mirrorSum = 0;
        Pieces right; // to the right of the mirrored pixels
        // A row below the stack's centre row has the pixels of its mirror image above it, which is painted
        // first: pixels spanFrom to spanTo (inclusive) of row sameAs, or -1 for a row painted from its pieces.
        std::int32_t sameAs = -1;
        std::int32_t spanFrom = 0;
        std::int32_t spanTo = -1;
    };

    // Whether each box lies inside the one before it with the same centre.
    static bool nests(std::span<const Rect> boxes);

    // Lays out the stack of these boxes (which nest) in an image of width by height pixels, unless the
    // layout already is for exactly these boxes and that size.
    void layOut(std::span<const Rect> boxes, std::int32_t width, std::int32_t height);

    // The rows that hold pixels of the stack: firstRow() up to, not including, endRow().
    std::int32_t firstRow() const { return m_FirstRow; }
    std::int32_t endRow() const { return m_FirstRow + static_cast<std::int32_t>(m_Rows.size()); }
    Row row(std::int32_t y) const
    {
        const RowLayout& at = m_Rows[static_cast<std::size_t>(y - m_FirstRow)];
        return {pieces(at.left), at.mirrorFrom, at.mirrorTo, at.mirrorSum, pieces(at.right), at.sameAs, at.spanFrom,
                at.spanTo};
    }

private:
    struct PiecesAt {
        std::int32_t x = 0;
        std::int32_t end = 0;
        std::uint32_t first = 0; // index of the first piece
        std::uint32_t count = 0;
    };
    struct RowLayout {
        PiecesAt left;
        std::int32_t mirrorFrom = 0;
        std::int32_t mirrorTo = -1;
        std::int64_t mirrorSum = 0;
        PiecesAt right;
        std::int32_t sameAs = -1;
        std::int32_t spanFrom = 0;
        std::int32_t spanTo = -1;
    };
    Pieces pieces(const PiecesAt& at) const
    {
        return {at.x, at.end, std::span<const Piece>(m_Pieces.data() + at.first, at.count)};
    }
    void build();
    RowLayout layOutRow(std::int32_t y);
    void add(PiecesAt& to, std::int64_t first, std::int64_t last, std::size_t ring);

    std::vector<Rect> m_Boxes;
    std::int32_t m_Width = -1;
    std::int32_t m_Height = -1;
    std::int32_t m_FirstRow = 0;
    std::vector<RowLayout> m_Rows;
    std::vector<Piece> m_Pieces;
    std::vector<std::int64_t> m_Firsts; // scratch: the left end of each ellipse in the row being laid out
};

} // namespace platform
