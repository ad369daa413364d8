#pragma once
// Where the picture and the caption go on the face, for each PictureAlignment.
#include <cstdint>

namespace controls {

struct CaptionLayout {
    std::int32_t PX = 0; // top-left corner of the picture
    std::int32_t PY = 0;
    std::int32_t TX = 0; // top-left corner of the caption
    std::int32_t TY = 0;
    friend bool operator==(const CaptionLayout&, const CaptionLayout&) = default;
};

// Picture pw by ph and caption tw by th (pixels) on a SW by SH client area. cornerRadius gives the picture's
// margin for the left and right alignments (8 when it is 0). A pressed button moves both one pixel right
// and down.
CaptionLayout layoutPictureAndCaption(std::int32_t alignment, double SW, double SH, std::int32_t pw, std::int32_t ph,
                                      std::int32_t tw, std::int32_t th, std::int32_t cornerRadius, bool pressed);

} // namespace controls
