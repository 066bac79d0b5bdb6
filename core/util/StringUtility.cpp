/*
 * Formats numbers and times, raises integers to powers and capitalizes text. FloatToCharArray and
 * FloatTimeToCharArray write into one static buffer and return views of it, so a result holds only
 * until the next call of either, and they must not run on two threads at once. GetTimeString
 * splits the time in the same way but returns a string of its own.
 */
#include "core/util/StringUtility.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/base/Text.h"

namespace vantoro::StringUtility {
namespace {

// Put checks no bounds, so this must fit the longest output: 18 decimals, the dot and one leading
// digit make exactly 20.
constexpr int kBufferLength = 20;
constexpr unsigned kMostDigits = 18;
constexpr char dotChar = '.', colonChar = ':';
constexpr char numberChars[] = "0123456789";

char charArray[kBufferLength];

/// Fills the shared buffer from its end towards its start.
class BackwardWriter {
public:
    void Put(char character) { *--first = character; }
    void PutDigits(std::int64_t number, unsigned atLeast) {
        // Pads with zeros up to atLeast, so 7 with 2 gives "07". With atLeast 0, the number 0
        // writes nothing.
        for (unsigned written = 0; written < atLeast || number > 0; ++written, number /= 10)
            Put(numberChars[number % 10]);
    }
    std::string_view Written() const { return {first, std::end(charArray)}; }

private:
    char* first = std::end(charArray);
};

std::int64_t PowerOfTen(unsigned exponent) { return exponent == 0 ? 1 : 10 * PowerOfTen(exponent - 1); }

struct TimeParts {
    int minutes, seconds, fraction;
    unsigned fractionDigits;
};

TimeParts Split(float time, bool thousandths) {
    // Infinities and NaN become 0, and the upper bound keeps the casts to int below in range.
    time = std::isfinite(time) ? std::clamp(time, 0.f, 1e9f) : 0;
    const float parts = thousandths ? 1000 : 100;
    // 75.25 in hundredths gives 1 minute, 15 seconds and a fraction of 7525 mod 100 = 25.
    return {static_cast<int>(time / 60), static_cast<int>(std::fmod(time, 60.f)),
            static_cast<int>(std::fmod(time * parts, parts)), thousandths ? 3u : 2u};
}

std::string_view Write(const TimeParts& time) {
    BackwardWriter writer;
    // The writer runs backwards, so the last part of the text goes first.
    writer.PutDigits(time.fraction, time.fractionDigits);
    writer.Put(colonChar);
    writer.PutDigits(time.seconds, 2);
    writer.Put(colonChar);
    writer.PutDigits(time.minutes, 2);
    return writer.Written();
}

}  // namespace

std::string_view FloatToCharArray(float variable, unsigned decimalNumbers) {
    // Put this way round, the test turns away NaN along with zero and negative values.
    if (!(variable > 0)) return {};
    const unsigned decimals = std::min(decimalNumbers, kMostDigits);
    const std::int64_t unit = PowerOfTen(decimals), tooLong = PowerOfTen(kMostDigits);
    const float scaled = static_cast<float>(unit) * variable;
    // Limited before the cast, since converting a float beyond the range of int64 is undefined.
    // The cast cuts off: 3.75 with one decimal scales to 37.5, keeps 37 and ends as "3.7".
    const std::int64_t digits =
        double{scaled} < static_cast<double>(tooLong) ? static_cast<std::int64_t>(scaled) : tooLong - 1;

    BackwardWriter writer;
    if (decimals > 0) {
        writer.PutDigits(digits % unit, decimals);
        writer.Put(dotChar);
    }
    // Without decimals, a value below 1 gives an empty view.
    writer.PutDigits(digits / unit, decimals > 0 ? 1 : 0);
    return writer.Written();
}

std::string_view FloatTimeToCharArray(float time, bool thousandFractionPrecision) {
    TimeParts parts = Split(time, thousandFractionPrecision);
    // Keeps the minutes to two digits: 6000 seconds read 99:59:99 here, but 100:00:00 from
    // GetTimeString.
    if (parts.minutes > 99) parts = {99, 59, thousandFractionPrecision ? 999 : 99, parts.fractionDigits};
    return Write(parts);
}

std::string GetTimeString(float time, bool thousandFractionPrecision) {
    const TimeParts parts = Split(time, thousandFractionPrecision);
    return fmt::format("{:02}:{:02}:{:0{}}", parts.minutes, parts.seconds, parts.fraction,
                       parts.fractionDigits);
}

int IntPow(int x, unsigned pow) {
    // Unsigned, because its overflow wraps where that of int is undefined. The base is squared
    // while pow is halved: for 3 to the 5th, 3 and 81 are multiplied to 243.
    unsigned result = 1;
    for (auto square = static_cast<unsigned>(x); pow > 0; pow /= 2, square *= square)
        if (pow % 2 == 1) result *= square;
    return static_cast<int>(result);
}

std::string FirstLetterToUpper(std::string_view str) {
    if (str.empty()) return "";
    const char32_t first = Text::TakeFirst(str);
    return Text::Upper(Text::Encode({&first, 1})).append(str);
}

std::string FirstLetterOfEachToUpper(std::string_view str) {
    std::string result;
    for (bool inWord = false; const char32_t character : Text::Decode(str)) {
        const std::string encoded = Text::Encode({&character, 1});
        result += inWord ? encoded : Text::Upper(encoded);
        // Updated after use, so each character is judged by the one before it: "ab-cd" becomes
        // "Ab-Cd".
        inWord = Text::IsLetter(character);
    }
    return result;
}

}  // namespace vantoro::StringUtility
