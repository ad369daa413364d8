#pragma once
// The two pages the banner hands to its inner browser pane: the image page and the blank page.
#include <QString>

namespace tavoline {

// A length in twips written as pixels at 15 twips per pixel, as the pages write W and H: the quotient in
// single precision with at most seven significant digits, no trailing zeros and no trailing point.
QString pixelsText(float twips);

// The page showing the image scaled to the control's inner size (in twips); the address goes in as given.
QString imagePage(float scaleWidth, float scaleHeight, const QString& imageAddress);

// The page without an image; a click anywhere on it still navigates.
QString blankPage();

} // namespace tavoline
