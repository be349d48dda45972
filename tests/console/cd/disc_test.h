#pragma once

#include "console/cd/cd_image.h"
#include "support/console_test.h"
#include "support/images.h"

class DiscTest : public ConsoleTest {
protected:
    static constexpr uint32_t SECTOR = 2352;

    ~DiscTest() override { cdimage_close(); }

    void insert(const Bytes& image) const {
        cdimage_close();
        ASSERT_TRUE(cdimage_open(folder.write("disc.cdi", image)));
    }

    TemporaryFolder folder;
};
