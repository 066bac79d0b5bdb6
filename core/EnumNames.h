#pragma once

#include <initializer_list>
#include <string>

namespace vantoro {

/// The name at the value's place in `names`, or its number when it lies outside them.
template <class Enum>
std::string NameAmong(Enum value, std::initializer_list<const char*> names) {
    const int number = static_cast<int>(value);
    return number >= 0 && number < static_cast<int>(names.size()) ? names.begin()[number]
                                                                  : std::to_string(number);
}

}  // namespace vantoro
