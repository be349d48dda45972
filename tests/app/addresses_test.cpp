#include "app/addresses.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(Addresses, AFieldIsReadAsAHexadecimalNumber) {
    struct Case {
        const char* text;
        uint32_t value;
    };
    const std::vector<Case> cases{
        {"5000", 0x5000},
        {"0x5000", 0x5000},
        {"0X5000", 0x5000},
        {"a0", 0xA0},
        {"A0", 0xA0},
        {"0", 0},
        {" \t+802000", 0x802000},
        {"-1", 0xFFFFFFFF},
        {"-0x10", 0xFFFFFFF0},
        {"8000 xyz", 0x8000},
        {"12g4", 0x12},
        {"FFFFFFFF", 0xFFFFFFFF},
        {"0000000000004000", 0x4000},
    };
    for (const auto& [text, value] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(addresses_parse(text, "1"), (ImageAddresses{value, 1}));
        EXPECT_EQ(addresses_parse("1", text), (ImageAddresses{1, value}));
    }
}

TEST(Addresses, AFieldWithoutANumberOf32BitsGivesNothing) {
    for (const char* text : {" ", "xyz", "$4000", "-", "0x", "+-1", "--1", "- 1", "0x-1", "100000000", "-100000000"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(addresses_parse(text, "4000"), std::nullopt);
        EXPECT_EQ(addresses_parse("4000", text), std::nullopt);
    }
}

TEST(Addresses, OnlyTheStartAddressMayBeLeftOut) {
    EXPECT_EQ(addresses_parse("4000", ""), (ImageAddresses{0x4000, 0x4000}));
    EXPECT_EQ(addresses_parse("", "4000"), std::nullopt);
    EXPECT_EQ(addresses_parse("", ""), std::nullopt);
}

}  // namespace
