#pragma once

#include <fmt/core.h>

#include <CLI/CLI.hpp>

/// What the sub-commands' options share. CLI11's own range checks let "nan" through.
namespace vantoro::OptionChecks {

inline constexpr double kLargest = 1e6;

template <class Test>
CLI::Validator Number(const std::string& wanted, Test test) {
    const auto check = [=](const std::string& text) {
        double value = 0;
        const bool fits = CLI::detail::lexical_cast(text, value) && test(value);
        return fits ? "" : fmt::format("expected a number {}, but got {}", wanted, text);
    };
    return {check, ""};
}

inline CLI::Validator Between(double low, double high) {
    return Number(fmt::format("from {} to {}", low, high),
                  [=](double value) { return value >= low && value <= high; });
}

inline CLI::Validator AboveZero() {
    return Number(fmt::format("above 0 and up to {}", kLargest),
                  [](double value) { return value > 0 && value <= kLargest; });
}

/// An option that takes one of `names`, which are in the order of the enumeration's values.
template <class Enum>
CLI::Option* AddChoice(CLI::App& command, const std::string& name, Enum& value,
                       const std::vector<std::string>& names, const std::string& help) {
    const auto choose = [&value, names](const std::string& chosen) {
        value = static_cast<Enum>(std::ranges::find(names, chosen) - names.begin());
    };
    return command.add_option_function<std::string>(name, choose, help)
        ->check(CLI::IsMember(names))
        ->default_str(names[static_cast<int>(value)]);
}

}  // namespace vantoro::OptionChecks
