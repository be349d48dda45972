#include "hostservices/durable_file.h"

#include <gtest/gtest.h>

#include "support/bytes.h"

namespace {

class DurableFile : public testing::Test {
protected:
    TemporaryFolder folder;
    const std::string path = folder.path("save");
    const Bytes contents = {'\n', 0x1A, 0};
};

TEST_F(DurableFile, ReplacesALongerFileAndLeavesNothingElse) {
    ASSERT_TRUE(file_replace(path, counting_bytes(100)));
    ASSERT_TRUE(file_replace(path, contents));
    EXPECT_EQ(read_file(path), contents);
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

TEST_F(DurableFile, KeepsTheOldFileWhenTheNewOneCannotBeWritten) {
    write_file(path, contents);
    std::filesystem::create_directory(path + ".tmp");
    EXPECT_FALSE(file_replace(path, counting_bytes(100)));
    EXPECT_EQ(read_file(path), contents);
}

TEST_F(DurableFile, ClearsUpWhenTheNewFileCannotBePutInPlace) {
    std::filesystem::create_directory(path);
    EXPECT_FALSE(file_replace(path, contents));
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

}  // namespace
