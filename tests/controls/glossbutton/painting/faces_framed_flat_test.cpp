// The faces of Styles 0 and 1: whole columns of a 30 x 23 button in every state, and the corner pixels.
#include "tests/controls/glossbutton/painting/button_fixture.h"
#include "tests/support/pixels.h"

#include <gtest/gtest.h>

namespace {

using testing_support::column;
using testing_support::PaintedButton;
using testing_support::Rgb;
using Column = std::vector<Rgb>;

// The name becomes the suffix of the test's name. The expected colours run from row 0 to row 22 of
// column x.
struct ColumnCase {
    const char* name;
    std::int32_t style;
    std::int32_t state;
    int x;
    Column expected;
};

class FaceColumns : public ::testing::TestWithParam<ColumnCase> {};

TEST_P(FaceColumns, MatchRowByRow)
{
    // Each case paints a fresh 30 x 23 button of the given style, so no earlier paint of another
    // state can leak into it.
    PaintedButton b(30, 23, GetParam().style);
    EXPECT_EQ(column(b.paint(GetParam().state), GetParam().x), GetParam().expected);
}

// Going by the case names, state 0 is resting, 1 pressed, 2 focused and 3 hover. Column 28 is the
// second from the right, and column 2 is inside the ring of the focused face.
INSTANTIATE_TEST_SUITE_P(
    Size30x23, FaceColumns,
    ::testing::Values(
        ColumnCase{"FramedResting", 0, 0, 5,
                   {{0, 60, 116}, {254, 254, 254}, {253, 253, 252}, {252, 252, 251}, {251, 251, 250}, {250, 250, 248},
                    {249, 249, 247}, {248, 248, 246}, {247, 247, 244}, {246, 246, 243}, {245, 244, 242}, {244, 243, 241},
                    {243, 242, 239}, {242, 241, 238}, {241, 240, 237}, {240, 239, 235}, {239, 238, 234}, {238, 237, 233},
                    {236, 235, 230}, {229, 226, 219}, {221, 217, 208}, {214, 208, 197}, {0, 60, 116}}},
        ColumnCase{"FramedPressed", 0, 1, 5,
                   {{0, 60, 116}, {209, 204, 193}, {216, 212, 202}, {222, 220, 212}, {228, 228, 220}, {228, 227, 220},
                    {228, 227, 220}, {228, 227, 220}, {228, 227, 220}, {227, 227, 219}, {227, 227, 219}, {227, 227, 219},
                    {227, 226, 219}, {227, 226, 219}, {226, 226, 218}, {226, 226, 218}, {226, 226, 218}, {226, 226, 218},
                    {226, 226, 218}, {231, 231, 225}, {237, 236, 231}, {242, 241, 238}, {0, 60, 116}}},
        ColumnCase{"FramedFocusedRing", 0, 2, 2,
                   {{0, 60, 116}, {206, 231, 255}, {188, 212, 246}, {181, 207, 244}, {179, 205, 243}, {176, 203, 242},
                    {174, 201, 241}, {172, 200, 240}, {169, 198, 239}, {167, 196, 239}, {165, 194, 238}, {162, 192, 237},
                    {160, 191, 236}, {158, 189, 235}, {156, 187, 235}, {153, 185, 234}, {151, 184, 233}, {149, 182, 232},
                    {146, 180, 231}, {144, 178, 230}, {137, 173, 228}, {105, 130, 238}, {37, 87, 131}}},
        ColumnCase{"FramedHoverRing", 0, 3, 28,
                   {{122, 149, 168}, {37, 87, 131}, {253, 216, 137}, {252, 211, 125}, {252, 209, 121}, {252, 207, 117},
                    {252, 206, 113}, {251, 204, 109}, {251, 202, 105}, {251, 200, 101}, {251, 199, 97}, {250, 197, 92},
                    {250, 195, 88}, {250, 194, 84}, {250, 192, 80}, {250, 190, 76}, {249, 188, 72}, {249, 187, 68},
                    {249, 185, 64}, {249, 183, 60}, {248, 178, 48}, {37, 87, 131}, {122, 149, 168}}},
        ColumnCase{"FlatHover", 1, 3, 5,
                   {{206, 206, 195}, {254, 254, 253}, {253, 253, 252}, {253, 253, 250}, {248, 248, 244}, {248, 247, 243},
                    {247, 246, 242}, {246, 245, 240}, {245, 244, 239}, {244, 244, 238}, {243, 243, 236}, {242, 242, 235},
                    {242, 241, 234}, {241, 240, 233}, {240, 239, 232}, {239, 238, 230}, {238, 237, 229}, {237, 236, 228},
                    {238, 237, 229}, {230, 228, 219}, {223, 219, 208}, {215, 210, 198}, {206, 206, 195}}},
        ColumnCase{"FlatPressed", 1, 1, 5,
                   {{157, 157, 146}, {220, 218, 209}, {224, 222, 214}, {227, 226, 219}, {230, 228, 222}, {229, 228, 222},
                    {229, 228, 221}, {228, 227, 220}, {228, 227, 220}, {228, 227, 220}, {227, 226, 219}, {227, 226, 218},
                    {226, 226, 218}, {226, 225, 218}, {226, 225, 217}, {225, 224, 216}, {225, 224, 216}, {225, 224, 216},
                    {225, 224, 216}, {228, 227, 220}, {232, 231, 225}, {235, 234, 229}, {157, 157, 146}}}),
    [](const auto& info) { return std::string(info.param.name); });

// What the four corner pixels show: the container's colour, except the pressed framed face's bottom-left.
TEST(FaceCorners, KeepTheContainerColourExceptThePressedFramedBottomLeft)
{
    const Rgb container{0xD4, 0xD0, 0xC8}; // the recording host's BackColor 0x00C8D0D4
    // Three heights, both styles and states 0 to 4 each get a new 30-pixel-wide button. R and B
    // below are its last column and last row.
    for (int height : {9, 23, 40}) {
        for (std::int32_t style : {0, 1}) {
            for (std::int32_t state : {0, 1, 2, 3, 4}) {
                PaintedButton b(30, height, style);
                const QImage& image = b.paint(state);
                const int R = 29;
                const int B = height - 1;
                // The one exception: the framed style in the pressed state paints its bottom-left
                // pixel.
                const Rgb bottomLeft = style == 0 && state == 1 ? Rgb{247, 246, 245} : container;
                const std::vector<Rgb> corners{testing_support::rgbAt(image, 0, 0), testing_support::rgbAt(image, R, 0),
                                               testing_support::rgbAt(image, R, B), testing_support::rgbAt(image, 0, B)};
                EXPECT_EQ(corners, (std::vector<Rgb>{container, container, container, bottomLeft}))
                    << "style " << style << " state " << state << " height " << height;
            }
        }
    }
}

// Resting and focused flat faces, and a checked framed face, have nothing but the container or the resting look.
TEST(FaceStates, FlatRestsInvisibleAndCheckedFramedLooksResting)
{
    PaintedButton flat(30, 23, 1);
    // The resting image is copied, because paint returns the button's persistent image, which the
    // next paint overwrites.
    const QImage resting = flat.paint(0);
    EXPECT_EQ(testing_support::art(resting, qRgb(0xD4, 0xD0, 0xC8)), std::vector<std::string>(23, std::string(30, '#')));
    // Focus changes nothing on a flat face: state 2 paints exactly the resting image.
    EXPECT_EQ(flat.paint(2), resting);

    PaintedButton framed(30, 23, 0);
    const QImage framedResting = framed.paint(0);
    // The checked state 4, and the unknown state 5, paint a framed face exactly as it looks at
    // rest.
    EXPECT_EQ(framed.paint(4), framedResting);
    EXPECT_EQ(framed.paint(5), framedResting);
}

TEST(FaceStates, CheckedFlatIsWhiteInsideTheCheckedFrame)
{
    PaintedButton b(30, 23, 1);
    const QImage& image = b.paint(4);
    // Column 1: the inner corner pixels take the diagonal colour, the rest of the field is white.
    std::vector<Rgb> expected(23, Rgb{255, 255, 255});
    // The two corner rows at the top and bottom mirror each other: row 0 matches row 22 and row 1
    // matches row 21.
    expected[0] = {203, 213, 214};
    expected[1] = {152, 175, 190};
    expected[21] = {152, 175, 190};
    expected[22] = {203, 213, 214};
    EXPECT_EQ(column(image, 1), expected);
}

TEST(FaceStates, WithoutAContainerColourTheFillIsLeftOut)
{
    PaintedButton b(30, 23, 1);
    // With the host's BackColor reset, nothing is filled over the cleared image. A resting flat
    // face then leaves every pixel at the colour the image is cleared to.
    b.host.backColor.reset();
    const QImage& image = b.paint(0);
    EXPECT_EQ(testing_support::art(image, testing_support::clearedColour()),
              std::vector<std::string>(23, std::string(30, '#')));
}

} // namespace
