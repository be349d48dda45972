#include "app/registry.h"

#include <windows.h>

#include <array>
#include <cstring>
#include <memory>
#include <type_traits>

#include "app/config.h"
#include "hostservices/input.h"

namespace {

constexpr const char* KEY_PATH = R"(Software\Halvorix)";
constexpr const char* CONFIG_VALUE = "Config";
constexpr const char* JOYPADS_VALUE = "Joypads";

using Key = std::unique_ptr<std::remove_pointer_t<HKEY>, decltype(&RegCloseKey)>;

Key open_key(HKEY root, REGSAM access) {
    HKEY key = nullptr;
    const LSTATUS status =
        RegCreateKeyExA(root, KEY_PATH, 0, nullptr, REG_OPTION_NON_VOLATILE, access, nullptr, &key, nullptr);
    return {status == ERROR_SUCCESS ? key : nullptr, RegCloseKey};
}

template <typename Record>
bool read_value(HKEY root, const char* name, Record& record) {
    static_assert(std::is_trivially_copyable_v<Record>);
    std::array<BYTE, sizeof record> bytes{};  // A query that fails may have written to its buffer all the same.
    DWORD size = bytes.size();
    const Key key = open_key(root, KEY_READ);
    if (!key || RegQueryValueExA(key.get(), name, nullptr, nullptr, bytes.data(), &size) != ERROR_SUCCESS) return false;
    std::memcpy(&record, bytes.data(), size);
    return true;
}

template <typename Record>
bool write_value(HKEY root, const char* name, const Record& record) {
    const Key key = open_key(root, KEY_WRITE);
    return key && RegSetKeyValueA(key.get(), nullptr, name, REG_BINARY, &record, sizeof record) == ERROR_SUCCESS;
}

template <typename Record>
void load(const char* name, Record& record) {
    if (!read_value(HKEY_CURRENT_USER, name, record)) read_value(HKEY_LOCAL_MACHINE, name, record);
}

template <typename Record>
bool save(const char* name, const Record& record) {
    const bool saved_for_machine = write_value(HKEY_LOCAL_MACHINE, name, record);
    if (write_value(HKEY_CURRENT_USER, name, record)) return true;
    Record hiding_it{};
    return saved_for_machine && !read_value(HKEY_CURRENT_USER, name, hiding_it);
}

}  // namespace

void config_load() { load(CONFIG_VALUE, host_config); }
void joypads_load() { load(JOYPADS_VALUE, joypad_map); }

bool config_save() { return save(CONFIG_VALUE, host_config); }
bool joypads_save() { return save(JOYPADS_VALUE, joypad_map); }
