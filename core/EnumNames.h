#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace vantoro {

/// The name at the value's place in `names`, or its number when it lies outside them.
template <class Enum>
std::string NameAmong(Enum value, std::initializer_list<const char*> names) {
    const int number = static_cast<int>(value);
    return number >= 0 && number < static_cast<int>(names.size()) ? names.begin()[number]
                                                                  : std::to_string(number);
}

/// The value whose place in `names` holds `name`.
template <class Enum>
std::optional<Enum> NamedAmong(std::string_view name, std::initializer_list<const char*> names) {
    for (const char* const& candidate : names)
        if (name == candidate) return static_cast<Enum>(&candidate - names.begin());
    return std::nullopt;
}

/// The value, among the first `count`, that `NameOf` calls `name`.
template <class Enum>
std::optional<Enum> ValueNamed(std::string_view name, int count) {
    for (int number = 0; number < count; ++number)
        if (NameOf(Enum{number}) == name) return Enum{number};
    return std::nullopt;
}

}  // namespace vantoro
