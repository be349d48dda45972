#include "cpu68k/machine.h"

#include <algorithm>
#include <sstream>

namespace {

std::string hex(uint32_t value) { return (std::ostringstream{} << std::hex << value).str(); }

uint32_t from_hex(const std::string& digits) { return std::stoul(digits, nullptr, 16); }

uint32_t ccr_from_letters(const std::string& letters) {
    uint32_t ccr = 0;
    for (const char letter : letters) ccr |= 1 << std::string{"CVZNX"}.find(letter);
    return ccr;
}

uint32_t& named_register(const std::string& name) {
    if (name == "sp") return m68k_context.inactive_sp;
    if (name == "sr") return m68k_context.SR;
    if (name == "pc") return m68k_context.PC;
    return m68k_context.regs.at((name[0] == 'a' ? M68K_A0 : M68K_D0) + from_hex(name.substr(1)));
}

std::string describe(const M68kContext& context) {
    std::string text = "pc=" + hex(context.PC) + " sr=" + hex(context.SR) + " sp=" + hex(context.inactive_sp);
    for (unsigned i = 0; i < 16; i++)
        if (context.regs[i] != 0) text += (i < M68K_A0 ? " d" : " a") + hex(i % 8) + "=" + hex(context.regs[i]);
    return text;
}

template <auto handler>
constexpr std::array<m68k_data_region<decltype(handler)>, 2> WHOLE_BUS{{{0, 0xFFFFFF, nullptr, handler}, {}}};

}  // namespace

template <int bytes>
uint32_t Machine::read(uint32_t address) {
    accesses.push_back("r" + std::to_string(8 * bytes) + " " + hex(address));
    if (on_access) on_access();
    uint32_t value = 0xDEADBEEF;  // What is left of this above a byte or word must not matter.
    for (int i = 0; i < bytes; i++) value = value << 8 | byte(address + i);
    return value;
}

template <int bytes>
void Machine::write(uint32_t address, uint32_t value) {
    accesses.push_back("w" + std::to_string(8 * bytes) + " " + hex(address) + "=" + hex(value));
    if (on_access) on_access();
    for (int i = 0; i < bytes; i++) byte(address + i) = value >> 8 * (bytes - 1 - i);
}

void Machine::power_on() {
    static std::array<m68k_fetch_region, 2> fetch_map;
    memory.assign(0x10000, 0);
    accesses.clear();
    on_access = nullptr;
    fetch_map[0] = {0, 0xFFFF, memory.data()};
    m68k_context = {};
    m68k_init();
    m68k_set_fetch_map(fetch_map.data());
    m68k_set_read8_map(WHOLE_BUS<read<1>>.data());
    m68k_set_read16_map(WHOLE_BUS<read<2>>.data());
    m68k_set_read32_map(WHOLE_BUS<read<4>>.data());
    m68k_set_write8_map(WHOLE_BUS<write<1>>.data());
    m68k_set_write16_map(WHOLE_BUS<write<2>>.data());
    m68k_set_write32_map(WHOLE_BUS<write<4>>.data());
    for (uint16_t vector = 8; vector < 0x200; vector += 4) {
        load({0, static_cast<uint16_t>(0x4000 + vector)}, vector);
        load({NOP}, 0x4000 + vector);
    }
    set("sr=2700 a7=8000 sp=7000 pc=1000");
}

void Machine::set(const std::string& settings) {
    std::istringstream stream{settings};
    for (std::string setting; stream >> setting;) {
        const std::string name = setting.substr(0, setting.find('='));
        const std::string value = setting.substr(name.size() + 1);
        if (name == "ccr") {
            m68k_context.SR = (m68k_context.SR & 0xFF00) | ccr_from_letters(value);
        } else if (name[0] == '@') {
            for (size_t i = 0; i < value.size() / 2; i++)
                byte(from_hex(name.substr(1)) + i) = from_hex(value.substr(2 * i, 2));
        } else {
            named_register(name) = from_hex(value);
        }
    }
}

void Machine::load(const Words& code, uint32_t address) {
    for (const uint16_t word : code) {
        byte(address++) = word >> 8;
        byte(address++) = word & 0xFF;
    }
}

void Machine::step(const Words& code, const std::string& settings) {
    power_on();
    load(code);
    set(settings);
    m68k_exec(0);
}

void Machine::expect_same(const M68kContext& context, const std::vector<uint8_t>& bytes) {
    EXPECT_EQ(describe(context), describe(m68k_context));
    if (bytes == memory) return;
    const auto [actual, expected] = std::ranges::mismatch(bytes, memory);
    ADD_FAILURE() << "@" << hex((actual - bytes.begin()) ^ 1) << " is " << hex(*actual) << ", not " << hex(*expected);
}

void Machine::expect_state(const std::string& settings) {
    const M68kContext context = m68k_context;
    const std::vector<uint8_t> bytes = memory;
    set(settings);
    expect_same(context, bytes);
}

void Machine::expect_cases(const std::vector<Case>& cases) {
    for (const Case& each : cases) {
        SCOPED_TRACE(std::string{each.name} + " with " + each.before);
        step(each.code, each.before);
        const M68kContext context = m68k_context;
        const std::vector<uint8_t> bytes = memory;
        power_on();
        load(each.code);
        set(each.before);
        m68k_context.PC += 2 * each.code.size();
        set(each.changes);
        expect_same(context, bytes);
    }
}
