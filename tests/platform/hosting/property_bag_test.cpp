// The container's stored settings for a control: case-insensitive keys, typed values, defaults omitted.
#include "platform/hosting/property_bag.h"

#include <gtest/gtest.h>

namespace {

using platform::PropertyBag;
using platform::PropertyTypeError;
using platform::PropertyValue;

// A key written in one case is read back in any case. A rewrite in another case replaces the value
// and leaves a single entry, stored in lower case.
TEST(PropertyBag, KeysMatchWhateverTheirCaseAndAreStoredInLowerCase)
{
    PropertyBag bag;
    bag.WriteProperty(QStringLiteral("ColorButtonUp"), std::uint32_t{0x00E99950});
    EXPECT_EQ(platform::toColour(bag.ReadProperty(QStringLiteral("colorbuttonup"))), 0x00E99950u);
    EXPECT_EQ(platform::toColour(bag.ReadProperty(QStringLiteral("COLORBUTTONUP"))), 0x00E99950u);
    bag.WriteProperty(QStringLiteral("COLORBUTTONUP"), std::uint32_t{1});
    EXPECT_EQ(bag.keys(), std::vector<QString>{QStringLiteral("colorbuttonup")});
    EXPECT_EQ(platform::toColour(bag.ReadProperty(QStringLiteral("ColorButtonUp"))), 1u);
}

// With a default, an absent key reads as that default. Without one, it reads as an empty variant
// holding std::monostate.
TEST(PropertyBag, AbsentKeyGivesTheDefault)
{
    const PropertyBag bag;
    EXPECT_EQ(platform::toLong(bag.ReadProperty(QStringLiteral("Style"), std::int32_t{3})), 3);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(bag.ReadProperty(QStringLiteral("Style"))));
}

// what labels the case, value and defaultValue go to the same WriteProperty call, and written says
// whether the key is still there afterwards.
struct OmissionCase {
    const char* what;
    PropertyValue value;
    PropertyValue defaultValue;
    bool written;
};

class PropertyBagOmission : public ::testing::TestWithParam<OmissionCase> {};

TEST_P(PropertyBagOmission, ValueEqualToItsDefaultIsOmittedWhateverItsWidth)
{
    const OmissionCase& c = GetParam();
    PropertyBag bag;
    // The earlier entry shows that writing a value equal to its default removes an existing entry
    // rather than merely not adding one.
    bag.WriteProperty(QStringLiteral("Key"), std::int32_t{42}); // an older entry
    bag.WriteProperty(QStringLiteral("Key"), c.value, c.defaultValue);
    EXPECT_EQ(bag.contains(QStringLiteral("key")), c.written) << c.what;
}

// Equality ignores width but not kind: true equals -1, uint32 0xFFFFFFFF equals int32 -1, and
// unsigned and signed zero match. Text never equals a number, fonts differ by point size, and two
// empty pictures match.
INSTANTIATE_TEST_SUITE_P(
    Values, PropertyBagOmission,
    ::testing::Values(OmissionCase{"True as Boolean and as -1", true, std::int32_t{-1}, false},
                      OmissionCase{"colour and Long of the same bits", std::uint32_t{0xFFFFFFFF}, std::int32_t{-1}, false},
                      OmissionCase{"zero of two widths", std::uint32_t{0}, std::int32_t{0}, false},
                      OmissionCase{"different numbers", std::int32_t{1}, std::int32_t{0}, true},
                      OmissionCase{"same text", QString(QStringLiteral("GlossButton")), QString(QStringLiteral("GlossButton")), false},
                      OmissionCase{"text against number", QString(QStringLiteral("0")), std::int32_t{0}, true},
                      OmissionCase{"same font", QFont(QStringLiteral("Tahoma"), 9), QFont(QStringLiteral("Tahoma"), 9), false},
                      OmissionCase{"other font", QFont(QStringLiteral("Tahoma"), 10), QFont(QStringLiteral("Tahoma"), 9), true},
                      OmissionCase{"no picture", platform::PictureRef{}, platform::PictureRef{}, false}));

// The order is that of the first write, "b" before "a". Writing "b" again changes its value in
// place without moving it to the end.
TEST(PropertyBag, KeysKeepTheOrderOfTheirFirstWrite)
{
    PropertyBag bag;
    bag.WriteProperty(QStringLiteral("B"), std::int32_t{1});
    bag.WriteProperty(QStringLiteral("A"), std::int32_t{1});
    bag.WriteProperty(QStringLiteral("b"), std::int32_t{2});
    EXPECT_EQ(bag.keys(), (std::vector<QString>{QStringLiteral("b"), QStringLiteral("a")}));
}

// A value of the wrong kind throws PropertyTypeError. A few cases still convert: an empty value
// gives a null picture, a nonzero Long reads as true, and the colour 0xFFFFFFFF reads as Long -1,
// from the same bits.
TEST(PropertyBag, ConversionsRefuseValuesOfAnotherType)
{
    const PropertyValue text = QStringLiteral("Tahoma");
    const PropertyValue number = std::int32_t{5};
    EXPECT_THROW(platform::toFont(text), PropertyTypeError);
    EXPECT_THROW(platform::toFont(number), PropertyTypeError);
    EXPECT_THROW(platform::toPicture(number), PropertyTypeError);
    EXPECT_THROW(platform::toPicture(text), PropertyTypeError);
    EXPECT_THROW(platform::toBoolean(text), PropertyTypeError);
    EXPECT_THROW(platform::toLong(PropertyValue{QFont()}), PropertyTypeError);
    EXPECT_EQ(platform::toPicture(PropertyValue{}), nullptr);
    EXPECT_EQ(platform::toBoolean(number), true);
    EXPECT_EQ(platform::toLong(PropertyValue{std::uint32_t{0xFFFFFFFF}}), -1);
}

} // namespace
