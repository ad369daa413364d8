// Every face, pixel for pixel: for each style and size, one checksum over the images of every visual state
// (including the unknown state 5), enabled and disabled, with the stock colours and with a second set of
// colours. The table was taken from the faces as they were before their painting was made faster; any
// pixel that changes changes a checksum. The caption is left empty so that only the faces are compared.
#include "tests/controls/glossbutton/painting/button_fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>

namespace {

using testing_support::PaintedButton;

// Every checksum row has one entry per style, indexed by the style number.
constexpr int kStyles = 9; // 0 to 7, and 8, which paints no face

// One button size, with the checksums for each style under the stock colours and under the colours
// set by useCustomColours.
struct SizeCase {
    int width;
    int height;
    std::array<std::uint64_t, kStyles> stock;
    std::array<std::uint64_t, kStyles> custom;
};

// FNV-1a over the image's size and its pixels.
struct Checksum {
    std::uint64_t value = 14695981039346656037ull;
    void add(std::uint32_t word)
    {
        // Each word is hashed one byte at a time, lowest byte first.
        for (int i = 0; i < 4; ++i) {
            value ^= (word >> (8 * i)) & 0xFF;
            value *= 1099511628211ull;
        }
    }
    void add(const QImage& image)
    {
        // The width and height are hashed before the pixels, so two images with the same pixels
        // laid out in different shapes still give different sums.
        add(static_cast<std::uint32_t>(image.width()));
        add(static_cast<std::uint32_t>(image.height()));
        for (int y = 0; y < image.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
            for (int x = 0; x < image.width(); ++x)
                add(line[x] & 0x00FFFFFFu);
        }
    }
};

void useCustomColours(controls::GlossButton& button)
{
    // These colours differ from the stock ones, so the faces that use them give checksums of their
    // own.
    button.setColorButtonUp(0x3050E0);
    button.setColorButtonHover(0x40A0F0);
    button.setColorButtonDown(0x102080);
    button.setColorBright(0xC0F0FF);
    button.setBorderBrightness(-40);
}

// Two fresh buttons are used, first enabled and then disabled. Each paints states 0 to 5 in turn
// into one running sum, so the order of those twelve images is part of every checksum in the
// table.
std::uint64_t facesChecksum(int width, int height, std::int32_t style, bool custom)
{
    Checksum sum;
    for (bool enabled : {true, false}) {
        PaintedButton b(width, height, style);
        if (custom)
            useCustomColours(*b.button);
        // Enabled is set after the colours and before the first paint, so every state is painted
        // with both already in place.
        b.button->setEnabled(enabled);
        for (std::int32_t state = 0; state <= 5; ++state)
            sum.add(b.paint(state));
    }
    return sum.value;
}

const SizeCase kCases[] = {
    // clang-format off
    {121, 49, {0xbbbe36623391d431ull, 0xc3b5799d142f3069ull, 0x39590e40f042739aull, 0x7696afb80c8a46b0ull, 0xa0cb28908bc47a52ull, 0xee42910bbce0e04full, 0x365ce7c439f72b8dull, 0x13e304184aafd8b5ull, 0x887783e04c6d8745ull},
     {0xbbbe36623391d431ull, 0xc3b5799d142f3069ull, 0xe80ab4daea6231f5ull, 0x9eba987bcc8a4603ull, 0x2bcb09c5ad859941ull, 0x24d9c8cbc364c584ull, 0x84280c32ebb6b141ull, 0xd942b9b66f7cb238ull, 0x887783e04c6d8745ull}},
    {233, 41, {0xbced5a3b9e355989ull, 0x9760ecd70a9e9d65ull, 0x3d82c119b676b165ull, 0x21a335ba0ccbcd66ull, 0xbabfc37706c938cdull, 0xba2b5adb0744da8aull, 0x01624d9096ec4849ull, 0x671d9ec623f49101ull, 0x6a98b2a1775d3c45ull},
     {0xbced5a3b9e355989ull, 0x9760ecd70a9e9d65ull, 0x472090fa4a69b98aull, 0x2239c7dce2068d39ull, 0xff285bc2e3831216ull, 0xf2ea25874fc595dcull, 0xdcbe569ca16f8a75ull, 0x8dec6a4b0b023105ull, 0x6a98b2a1775d3c45ull}},
    {90, 30, {0x8c7ff808714ebdbdull, 0x182eddb3d955ba8dull, 0x26466e8896abb604ull, 0x70869cffea8e13c5ull, 0xb7ce1aa08b1af16full, 0x3564b086ac4eb96dull, 0xbc28c57adc5eeeadull, 0x8033c3faaeda5283ull, 0xbb76417796e8e325ull},
     {0x8c7ff808714ebdbdull, 0x182eddb3d955ba8dull, 0x73d154ea82e2e070ull, 0xc1b6eb2466aa2a1eull, 0x0e6843883c44a049ull, 0x373f38a2624d9630ull, 0xe4e2a73b0aae1f25ull, 0x7eca46f390e96c60ull, 0xbb76417796e8e325ull}},
    {120, 40, {0x6d701d9e2c767885ull, 0xca23246d8d9c10d5ull, 0x8c5636e431608c9cull, 0xa0a66698c9e2430dull, 0x9d88a71f9d1ae3b1ull, 0xacfe1353eed2291aull, 0x7dc7969fd625248dull, 0xf491fb4d485a7ed4ull, 0x16c389484d807b25ull},
     {0x6d701d9e2c767885ull, 0xca23246d8d9c10d5ull, 0xa201d86453cb9607ull, 0x7a81e7f4a29081e4ull, 0x529a5faf18d45e24ull, 0x907f2c003f22d1afull, 0x9a7043a50f3411e5ull, 0xcd585db8e1d6c26eull, 0x16c389484d807b25ull}},
    {30, 60, {0x90ba3e0874b96cddull, 0x958bc5c5726242adull, 0x6a08fc4a61e3fb66ull, 0xa183c204074ecc2aull, 0x0558d0f8ae1eef82ull, 0x6711edb0c18404d7ull, 0x563eb89ac5d2af8dull, 0x41f22a31f548012aull, 0xf5bd40974eed7c25ull},
     {0x90ba3e0874b96cddull, 0x958bc5c5726242adull, 0x0ea621ba6660174dull, 0xc33934d0bb4900bcull, 0x2be3104feac38516ull, 0x9c8a464575cd3668ull, 0x421fb7c2f58d5395ull, 0x6a1875cebb32f530ull, 0xf5bd40974eed7c25ull}},
    {20, 20, {0xa89fa47d96bbf74dull, 0xd85a25e29d43887dull, 0x94e777fd00aabdfeull, 0x294c8aa860f442c9ull, 0x8439a26866d828e0ull, 0x0a0b6466aa7791b3ull, 0x27f4ea1cc4359185ull, 0x1b838bcf2c221acaull, 0x3d4e90847f46db25ull},
     {0xa89fa47d96bbf74dull, 0xd85a25e29d43887dull, 0x0fe8c2351e1241cdull, 0xa4ed47ad5d36c2a6ull, 0x447bc40bd3b1d167ull, 0x57133e079215273full, 0x291a9dc0aab35255ull, 0x3aea6c118d17968bull, 0x3d4e90847f46db25ull}},
    {121, 7, {0x86224540aaa11901ull, 0x67094a159992331dull, 0xf6b16887c0c318f5ull, 0x7e82d6f144434d0aull, 0x798c417d8c2bec78ull, 0xba3147a18e2be596ull, 0x83bd53dc8dd98239ull, 0xa34fbb6c6951693eull, 0x79e13bb3b908951dull},
     {0x86224540aaa11901ull, 0x67094a159992331dull, 0x0150b8fe41ea158cull, 0x41f45cd0c62ebd84ull, 0x226af7b96f4ac1a6ull, 0x0cacdd05a8d92a71ull, 0x6d119e0520166ca5ull, 0x53e7e6d06590cff5ull, 0x79e13bb3b908951dull}},
    {9, 30, {0xebcb9276c36c0f0dull, 0xbf5f6b86f4ea1725ull, 0x6768c041da092ef7ull, 0x57a8f19bcf279a4bull, 0x5027f145294c6c97ull, 0xa14d8bf9627fa0b2ull, 0xd2f80465e3afc35dull, 0x14fd410011c92775ull, 0x72db4944f9ecc325ull},
     {0xebcb9276c36c0f0dull, 0xbf5f6b86f4ea1725ull, 0x42b7513835f82457ull, 0xce9ef6aa08b7b09bull, 0x1327f86bc9dcad81ull, 0xedcafa0535019a31ull, 0x22aea64e5003bd1dull, 0xe6c1121ac8c1fc58ull, 0x72db4944f9ecc325ull}},
    {3, 3, {0xff1cf2de0f3dc795ull, 0xee5a82054a449ffdull, 0xc74a28fe7f1ee9e2ull, 0xc74a28fe7f1ee9e2ull, 0xbdcd5c823f2cf652ull, 0x5618868618fd0252ull, 0x76334d914eae3331ull, 0xd26f29a54d355392ull, 0x573aa7ed62a85285ull},
     {0xff1cf2de0f3dc795ull, 0xee5a82054a449ffdull, 0x63d41a767e1eab74ull, 0x63d41a767e1eab74ull, 0xb5d41a2c6e1bdc25ull, 0x5e7e9f6b08993260ull, 0xae509fe19ea27895ull, 0x2ec647ece25557f4ull, 0x573aa7ed62a85285ull}},
    // clang-format on
};

// Every style of every size is checked before the test ends. A mismatch adds a failure naming its
// size and style, and the whole table is rebuilt as it now comes out.
TEST(FaceChecksums, EveryStyleStateAndSizeUnchanged)
{
    std::string table;
    bool same = true;
    const auto hex = [](std::uint64_t v) {
        char text[24];
        // The text matches the literals in kCases: 16 hex digits with the ull suffix.
        std::snprintf(text, sizeof text, "0x%016llxull", static_cast<unsigned long long>(v));
        return std::string(text);
    };
    for (const SizeCase& c : kCases) {
        std::string stock;
        std::string custom;
        for (std::int32_t style = 0; style < kStyles; ++style) {
            const std::uint64_t s = facesChecksum(c.width, c.height, style, false);
            const std::uint64_t k = facesChecksum(c.width, c.height, style, true);
            if (s != c.stock[static_cast<std::size_t>(style)] || k != c.custom[static_cast<std::size_t>(style)]) {
                same = false;
                ADD_FAILURE() << c.width << "x" << c.height << " style " << style << " has changed";
            }
            // A comma goes before every entry but the first, style 0.
            stock += (style ? ", " : "") + hex(s);
            custom += (style ? ", " : "") + hex(k);
        }
        // Each size is laid out as its own entry in kCases, so the printed table can stand in for
        // it line by line.
        table += "    {" + std::to_string(c.width) + ", " + std::to_string(c.height) + ", {" + stock + "},\n     {" + custom
            + "}},\n";
    }
    // The table is printed only when some checksum differs from kCases.
    if (!same)
        std::printf("The checksums now:\n%s", table.c_str());
}

} // namespace
