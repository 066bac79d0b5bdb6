#pragma once

#include <string>
#include <string_view>

/// Numbers and times for the displays. Digits are cut, never rounded.
namespace vantoro::StringUtility {

// These two write into one shared buffer and allocate nothing: copy the result before the next call.

/// With exactly `decimalNumbers` decimals. Empty for 0 or less, and for less than 1 without decimals.
/// A number too long for the buffer is held at all nines.
std::string_view FloatToCharArray(float variable, unsigned decimalNumbers);
/// MM:SS:hh or MM:SS:hhh, held at 99:59:99. A negative or non-finite time counts as 0.
std::string_view FloatTimeToCharArray(float time, bool thousandFractionPrecision);

/// The same form, with as many minute digits as it takes.
std::string GetTimeString(float time, bool thousandFractionPrecision);
/// Overflow wraps.
int IntPow(int x, unsigned pow);
std::string FirstLetterToUpper(std::string_view str);
std::string FirstLetterOfEachToUpper(std::string_view str);

}  // namespace vantoro::StringUtility
