// The sixteen conditions of Bcc, DBcc and Scc.
#pragma once

#include "cpu68k/flags.h"

namespace cpu68k {

// In the order of their encoding.
enum class Condition { t, f, hi, ls, cc, cs, ne, eq, vc, vs, pl, mi, ge, lt, gt, le };

inline constexpr unsigned CONDITION_COUNT = 16;

inline bool is_true(Condition condition) {
    switch (condition) {
        case Condition::t: return true;
        case Condition::f: return false;
        case Condition::hi: return !flags.c && !flags.z();
        case Condition::ls: return flags.c || flags.z();
        case Condition::cc: return !flags.c;
        case Condition::cs: return flags.c;
        case Condition::ne: return !flags.z();
        case Condition::eq: return flags.z();
        case Condition::vc: return !flags.v;
        case Condition::vs: return flags.v;
        case Condition::pl: return !flags.n();
        case Condition::mi: return flags.n();
        case Condition::ge: return flags.n() == flags.v;
        case Condition::lt: return flags.n() != flags.v;
        case Condition::gt: return !flags.z() && flags.n() == flags.v;
        case Condition::le: return flags.z() || flags.n() != flags.v;
    }
    return false;
}

}  // namespace cpu68k
