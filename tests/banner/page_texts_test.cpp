/*
 * Checks the banner's text helpers. pixelsText turns twips into pixels at 15 twips per pixel and
 * writes the number without trailing zeros. imagePage and blankPage build whole "about:" pages,
 * the first with the image scaled to those pixel sizes.
 */
#include "banner/page_texts.h"

#include <gtest/gtest.h>

namespace tavoline {
namespace {

TEST(PageTexts, SizesAreWrittenAsSinglePrecisionPixels)
{
    const struct {
        float twips;
        const char* text;
    } cases[] = {{1800, "120"}, {1805, "120.3333"}, {3600, "240"}, {4800, "320"}, {15, "1"},
                 {1, "0.06666667"}, {0, "0"}, {1807.5f, "120.5"}, {150000, "10000"}};
    // Each row goes through pixelsText, e.g. 1805 / 15 = 120.3333 and 1807.5 / 15 = 120.5; the
    // twips are streamed into a failure so the failing row shows.
    for (const auto& c : cases)
        EXPECT_EQ(pixelsText(c.twips), QLatin1String(c.text)) << c.twips << " twips";
}

TEST(PageTexts, ImagePageScalesTheImageAndKeepsTheAddressAsGiven)
{
    EXPECT_EQ(imagePage(1800, 3600, QStringLiteral("http://127.0.0.1:8080/ad/banner.gif?a=1&b=2")),
              QStringLiteral("about:<HTML><BODY scroll='no'><BODY TOPMARGIN='0' LEFTMARGIN='0' MARGINWIDTH='0' "
                             "MARGINHEIGHT='0' oncontextmenu='return false' onselectstart='return false' "
                             "ondragstart='return false'><A href='' onfocus=this.blur()><img border='0' "
                             "width='120' height='240' src='http://127.0.0.1:8080/ad/banner.gif?a=1&b=2'>"
                             "</A></BODY></HTML>"));
    // Sizes that are not whole pixels go into the page unrounded, and the address goes in
    // untrimmed, spaces and all.
    EXPECT_TRUE(imagePage(1805, 1805, QStringLiteral(" x ")).contains(
        QStringLiteral("width='120.3333' height='120.3333' src=' x '")));
}

TEST(PageTexts, BlankPageNavigatesOnAnyClick)
{
    EXPECT_EQ(blankPage(),
              QStringLiteral("about:<HTML><BODY scroll='no'><BODY TOPMARGIN='0' LEFTMARGIN='0' MARGINWIDTH='0' "
                             "MARGINHEIGHT='0' oncontextmenu='return false' onselectstart='return false' "
                             "ondragstart='return false' style='cursor:hand' onclick=\"location.href='';\">"
                             "</BODY></HTML>"));
}

} // namespace
} // namespace tavoline
