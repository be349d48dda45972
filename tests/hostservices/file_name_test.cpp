#include "hostservices/file_name.h"

#include <gtest/gtest.h>

#ifdef _WIN32
#include <mbctype.h>
#endif

namespace {

TEST(FileName, TheStemHasNoFolderAndNoLastExtension) {
    EXPECT_EQ(file_stem("games/demo.v1.rom"), "demo.v1");
    EXPECT_EQ(file_stem("games.old/demo"), "demo");
    EXPECT_EQ(file_stem(std::string(300, 'x') + ".jag"), std::string(300, 'x'));
}

#ifdef _WIN32
TEST(FileName, ABackslashSeparatesUnlessItIsHalfOfACharacter) {
    constexpr int JAPANESE = 932;
    const int code_page = _getmbcp();
    ASSERT_EQ(_setmbcp(JAPANESE), 0);
    EXPECT_EQ(file_stem("C:\\games\\\x83\x5C 2.jag"), "\x83\x5C 2");
    _setmbcp(code_page);
}
#endif

}  // namespace
