#include "console/cd/cd_bios.h"
#include "console/cd/cd_layout.h"
#include "console/cd/disc_test.h"

namespace {

using CdImage = DiscTest;

constexpr uint32_t RECEIVE_LEFT = 0xF1A148;
constexpr uint32_t RECEIVE_RIGHT = 0xF1A14C;

TEST_F(CdImage, BothVersionsGiveTheLayoutInBytes) {
    const std::vector<DiscSession> sessions{
        {{.data = Bytes(3 * 2048), .sector_size_code = 0, .has_extension = true},
         {.data = Bytes(2 * 2336), .start = 10, .pregap = 1, .sector_size_code = 1, .has_extra_bytes = true}},
        {},
        {{.data = Bytes(2448), .start = 500, .sector_size_code = 2448}},
    };
    for (const int version : {2, 3}) {
        insert(disc_image(sessions, version));
        ASSERT_TRUE(cdimage_get_info());
        using testing::ElementsAre, testing::FieldsAre;
        EXPECT_EQ(cd_toc.total_tracks, 3U);
        EXPECT_THAT(cd_toc.sessions,
                    ElementsAre(ElementsAre(FieldsAre(0, 6144, 0, 6144, 2048, 0),
                                            FieldsAre(2336, 2336, 23360, 4672, 2336, 6144)),
                                ElementsAre(), ElementsAre(FieldsAre(0, 2448, 1224000, 2448, 2448, 10816))));
    }
}

TEST_F(CdImage, ASeekFindsTheTrackOrFallsBackToTheStartOfTheFile) {
    insert(
        disc_image({{{.data = Bytes(SECTOR), .start = 1}}, {{.data = Bytes(2 * SECTOR), .start = 100, .pregap = 1}}}));
    ASSERT_TRUE(cdimage_get_info());
    EXPECT_EQ(printed_text([] { seek_abs(102 * SECTOR - 1); }), "CD: seek_abs session 1, track 0, 00001B8F\n");
    EXPECT_EQ(cdimage_tell(), 3 * SECTOR - 1);
    EXPECT_EQ(printed_text([] { seek_abs(102 * SECTOR); }), "");
    EXPECT_EQ(cdimage_tell(), 0U);
}

TEST_F(CdImage, ATrackSearchTriesEveryEvenOffsetOfItsLengthAcrossBlocks) {
    struct Case {
        uint32_t position;
        bool found;
    };
    for (const auto& [position, found] : std::initializer_list<Case>{{10, true},
                                                                     {11, false},
                                                                     {0x20006, true},
                                                                     {0x20008, true},
                                                                     {0x2000A, true},
                                                                     {0x30008, true},
                                                                     {0x3000A, false}}) {
        Bytes file(position);
        append_le32(file, 0x49205452);
        insert(file);
        EXPECT_EQ(cdimage_find_le32(10, 0x30000, 0x49205452), found) << position;
        EXPECT_TRUE(!found || cdimage_tell() == position + 4) << position;
    }
}

TEST_F(CdImage, AMarkerSearchWorksOnConsoleBytesAtAnyOffset) {
    insert({0x11, 0x00, 0x33, 0x22, 0x55, 0x44, 0x77, 0x66});
    EXPECT_TRUE(cdimage_find_dword(0, 6, 0x11223344));
    EXPECT_EQ(cdimage_tell(), 5U);
    EXPECT_FALSE(cdimage_find_dword(0, 6, 0x33445566));
    EXPECT_EQ(cdimage_tell(), 6U);
    EXPECT_FALSE(cdimage_find_dword(0, 6, 0x00000011));
    EXPECT_EQ(fatal_text([] { cdimage_find_dword(2, 8, 0x22334455); }), "CD: eof in cdimage_find_dword\n");
}

TEST_F(CdImage, AClosedImageIsNeitherSoughtNorSearched) {
    insert(disc_image({{{.data = Bytes(SECTOR)}}}));
    ASSERT_TRUE(cdimage_get_info());
    cdimage_close();
    EXPECT_EQ(printed_text([] { seek_abs(0); }), "");
    EXPECT_FALSE(cdimage_find_dword(0, 6, 0xFFFFFFFF));
}

TEST_F(CdImage, TheSerialInputDeliversFourOfEverySixBytes) {
    EXPECT_EQ(mem_read32(RECEIVE_LEFT), 0xFFFFFFFF);
    insert({0x34, 0x12, 0x78, 0x56, 0, 0, 0xFE, 0xCA, 0x0D, 0xF0, 0, 0});
    EXPECT_EQ(mem_read32(RECEIVE_LEFT), 0x12345678U);
    EXPECT_FALSE(cdimage_open(folder.path("missing.cdi")));
    EXPECT_EQ(mem_read32(RECEIVE_RIGHT), 0xCAFEF00D);
    EXPECT_EQ(mem_read32(RECEIVE_LEFT), 0xFFFFFFFF);
}

Bytes with_le32(Bytes file, size_t offset, uint32_t value) {
    for (int i = 0; i < 4; i++) file[offset + i] = low_byte(value >> 8 * i);
    return file;
}

Bytes with_descriptor_cut(Bytes file, size_t missing) {
    file.erase(file.end() - 8 - missing, file.end() - 8);
    return file;
}

TEST_F(CdImage, ADamagedImageEndsInAReport) {
    const Bytes code(100);
    const Bytes good = bootable_disc_image(0x4000, code);
    const size_t descriptor = 2 * SECTOR;
    const DiscTrack silence{.data = Bytes(SECTOR)};
    const auto booting = [&](const DiscTrack& track) { return disc_image({{silence}, {track}}); };
    const std::string bad_layout = "CD: cdimage_get_info failed !\n";
    const std::string no_header = "CD: Header not found in CD image !\n";

    struct Case {
        const char* name;
        Bytes file;
        std::string report;
    };
    const std::vector<Case> cases{
        {"sound", good, ""},
        {"seven bytes", Bytes(7), bad_layout},
        {"other version", with_le32(good, good.size() - 8, 0x80000006),
         "CD: Only versions 2 and 3 of CDI images are supported !\n"},
        {"descriptor outside the file", with_le32(good, good.size() - 4, 0xFFFFFFF0), bad_layout},
        {"descriptor cut in a track", with_descriptor_cut(good, 60), bad_layout},
        {"descriptor cut at its end", with_descriptor_cut(good, 1), bad_layout},
        {"first marker", with_le32(good, descriptor + 8, 1), "CD: Track header not found ! 00001272\n"},
        {"second marker", with_le32(good, descriptor + 24, 0), "CD: Track header not found ! 0000127C\n"},
        {"99 sessions", disc_image(std::vector<DiscSession>(99)), no_header},
        {"100 sessions", disc_image(std::vector<DiscSession>(100)), bad_layout},
        {"100 tracks", disc_image({DiscSession(100)}), bad_layout},
        {"track size overflows", booting({.data = {}, .claimed_sectors = 0x200000}), bad_layout},
        {"track start overflows", booting({.data = {}, .start = 0x200000}), bad_layout},
        {"file offset overflows", disc_image({DiscSession(2, {.data = {}, .claimed_sectors = 1000000})}), bad_layout},
        {"one session", disc_image({{{.data = boot_track_data(0x4000, code)}}}), no_header},
        {"empty second session", disc_image({{silence}, {}}), no_header},
        {"header beyond the track's length", booting({.data = boot_track_data(0x4000, code), .pregap = 1}), no_header},
        {"track longer than the file", booting({.data = {}, .claimed_sectors = 1000000}), no_header},
        {"huge boot code", booting({.data = boot_track_data(0x4000, code, 0xFFFFFFFF)}),
         "CD: Boot code of 4294967295 bytes does not fit at 00004000 !\n"},
        {"boot code in a RAM mirror", booting({.data = boot_track_data(0x204000, code)}),
         "CD: Boot code of 100 bytes does not fit at 00204000 !\n"},
        {"boot code cut short", booting({.data = boot_track_data(0x4000, code, 0x10000)}),
         "CD: Image ends inside its boot code !\n"},
    };
    for (const Case& c : cases) {
        insert(c.file);
        EXPECT_EQ(fatal_text(cdhle_boot), c.report) << c.name;
    }
}

}  // namespace
