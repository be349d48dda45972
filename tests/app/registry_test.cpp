#include "app/registry.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <sddl.h>

#include <string>

#include "app/config.h"
#include "hostservices/input.h"

namespace {

constexpr const char* KEY_PATH = R"(Software\Halvorix)";

// Stands in for one of the registry's roots, so that the real settings are not touched.
class ScratchRoot {
public:
    ScratchRoot(HKEY root, const std::string& name) : root_{root} {
        const std::string path = R"(Software\Halvorix test )" + name + std::to_string(GetCurrentProcessId());
        EXPECT_EQ(RegCreateKeyA(HKEY_CURRENT_USER, path.c_str(), &scratch_), ERROR_SUCCESS);
        EXPECT_EQ(RegOverridePredefKey(root_, scratch_), ERROR_SUCCESS);
    }

    ~ScratchRoot() {
        if (guarded_ != nullptr) allow_writing();
        RegCloseKey(guarded_);
        RegOverridePredefKey(root_, nullptr);
        RegDeleteTreeA(scratch_, nullptr);
        RegDeleteKeyA(scratch_, "");
        RegCloseKey(scratch_);
    }

    void store(const char* name, const std::string& bytes, DWORD type = REG_BINARY) const {
        ASSERT_EQ(RegSetKeyValueA(scratch_, KEY_PATH, name, type, bytes.data(), bytes.size()), ERROR_SUCCESS);
    }

    // Empty when there is no binary value of that name.
    std::string stored(const char* name) const {
        std::string bytes(2000, '\0');
        DWORD size = bytes.size();
        const LSTATUS status = RegGetValueA(scratch_, KEY_PATH, name, RRF_RT_REG_BINARY, nullptr, bytes.data(), &size);
        return bytes.substr(0, status == ERROR_SUCCESS ? size : 0);
    }

    void forbid_writing() { grant_everyone("KR"); }
    void allow_writing() { grant_everyone("KA"); }

private:
    void grant_everyone(const std::string& rights) {
        if (guarded_ == nullptr) RegCreateKeyA(scratch_, KEY_PATH, &guarded_);
        PSECURITY_DESCRIPTOR descriptor = nullptr;
        const std::string text = "D:P(A;;" + rights + ";;;WD)";
        ConvertStringSecurityDescriptorToSecurityDescriptorA(text.c_str(), SDDL_REVISION_1, &descriptor, nullptr);
        EXPECT_EQ(RegSetKeySecurity(guarded_, DACL_SECURITY_INFORMATION, descriptor), ERROR_SUCCESS);
        LocalFree(descriptor);
    }

    HKEY root_;
    HKEY scratch_ = nullptr;
    HKEY guarded_ = nullptr;  // Opened while it still may be, to give the rights back with.
};

std::string little_endian(std::initializer_list<uint32_t> values) {
    std::string bytes;
    for (const uint32_t value : values) {
        for (int shift = 0; shift < 32; shift += 8) bytes += static_cast<char>(value >> shift);
    }
    return bytes;
}

std::string folder_field(std::string folder) {
    folder.resize(1024);
    return folder;
}

class Registry : public testing::Test {
protected:
    Registry() { restart(); }

    static void restart() {
        host_config = {};
        joypad_map = {};
    }

    static bool save_folder(const char* folder) {
        host_config.set_eeprom_folder(folder);
        return config_save();
    }

    static std::string folder_after_restart() {
        restart();
        config_load();
        return host_config.eeprom_folder();
    }

    ScratchRoot machine{HKEY_LOCAL_MACHINE, "machine"};
    ScratchRoot user{HKEY_CURRENT_USER, "user"};
};

TEST_F(Registry, TheSettingsAreStoredByteForByte) {
    host_config.cfg_bilinear_filter = 11;
    host_config.cfg_show_fps = 12;
    host_config.cfg_limit_60hz = 13;
    host_config.cfg_fullscreen = 14;
    host_config.cfg_sound_mode = SoundMode::dsp_only;
    host_config.cfg_rate_index = -1;
    host_config.cfg_latency_index = 17;
    host_config.cfg_buffer_index = 18;
    ASSERT_TRUE(save_folder("D:/saves"));
    EXPECT_EQ(machine.stored("Config"),
              folder_field("D:/saves") + little_endian({11, 12, 13, 14, 2, 0xFFFFFFFF, 17, 18}));

    const HostConfig saved = host_config;
    restart();
    config_load();
    EXPECT_EQ(host_config, saved);
}

TEST_F(Registry, TheMappingIsStoredByteForByte) {
    joypad_map[0][0] = 0x010000C8;
    joypad_map[0][20] = 0x01000049;
    joypad_map[1][0] = 0x000001FF;
    ASSERT_TRUE(joypads_save());
    EXPECT_EQ(machine.stored("Joypads"), little_endian({0x010000C8}) + std::string(76, '\0') +
                                             little_endian({0x01000049, 0x000001FF}) + std::string(80, '\0'));

    const JoypadMap saved = joypad_map;
    restart();
    joypads_load();
    EXPECT_EQ(joypad_map, saved);
}

TEST_F(Registry, AMissingOrOverlongValueChangesNothing) {
    config_load();
    EXPECT_EQ(host_config, HostConfig{});

    machine.store("Config", std::string(1057, 'x'));
    config_load();
    EXPECT_EQ(host_config, HostConfig{});
}

TEST_F(Registry, AShortValueOfAnyTypeReplacesOnlyTheRecordsStart) {
    machine.store("Config", folder_field("D:/saves") + little_endian({1}), REG_NONE);
    config_load();

    HostConfig expected;
    expected.set_eeprom_folder("D:/saves");
    expected.cfg_bilinear_filter = 1;
    EXPECT_EQ(host_config, expected);
}

TEST_F(Registry, AnOrdinaryAccountStartsFromTheMachinesValuesAndKeepsItsOwn) {
    machine.store("Config", "everyone's");
    machine.store("Joypads", little_endian({0x0F03}));
    machine.forbid_writing();
    EXPECT_EQ(folder_after_restart(), "everyone's");

    EXPECT_TRUE(save_folder("mine"));
    EXPECT_EQ(machine.stored("Config"), "everyone's");
    EXPECT_EQ(folder_after_restart(), "mine");
    joypads_load();
    EXPECT_EQ(joypad_map[0][0], 0x0F03u);
}

TEST_F(Registry, ALoadGivesWhatThisUserSavedLast) {
    machine.forbid_writing();
    ASSERT_TRUE(save_folder("without rights"));
    machine.allow_writing();
    ASSERT_TRUE(save_folder("with rights"));
    EXPECT_EQ(folder_after_restart(), "with rights");

    machine.store("Config", "another user's");
    EXPECT_EQ(folder_after_restart(), "with rights");
}

TEST_F(Registry, ASaveFailsWhenNeitherKeyCanBeWritten) {
    user.forbid_writing();
    EXPECT_TRUE(save_folder("first"));

    machine.forbid_writing();
    EXPECT_FALSE(save_folder("second"));
    EXPECT_FALSE(joypads_save());
    EXPECT_EQ(folder_after_restart(), "first");
}

TEST_F(Registry, ASaveFailsWhenAnOlderValueOfTheUsersWouldHideIt) {
    ASSERT_TRUE(save_folder("older"));
    user.forbid_writing();
    EXPECT_FALSE(save_folder("newer"));
}

}  // namespace
