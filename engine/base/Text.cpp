/*
 * Walks UTF-8 one character at a time with utf8proc. TakeFirst is the step that Decode, Prefix and
 * Upper share: it shortens the view it is given, so their loops come to an end. Append does the
 * reverse for Encode and Upper.
 */
#include "engine/base/Text.h"

#include <fmt/core.h>
#include <utf8proc.h>

#include <cmath>

namespace vantoro::Text {
namespace {

/// The first character's length in bytes; negative when it is malformed.
utf8proc_ssize_t ReadFirst(std::string_view text, utf8proc_int32_t& character) {
    return utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), std::ssize(text),
                            &character);
}

}  // namespace

bool IsValid(std::string_view text) {
    while (!text.empty()) {
        utf8proc_int32_t character = 0;
        const auto length = ReadFirst(text, character);
        if (length <= 0) return false;
        text.remove_prefix(length);
    }
    return true;
}

char32_t TakeFirst(std::string_view& text) {
    utf8proc_int32_t character = 0;
    const auto length = ReadFirst(text, character);
    // Takes at least one byte, so a malformed one cannot stall a loop: the byte FF before an "a"
    // gives U+FFFD, then the "a".
    text.remove_prefix(length > 0 ? length : 1);
    return length > 0 ? static_cast<char32_t>(character) : U'\uFFFD';
}

void Append(std::string& text, char32_t character) {
    utf8proc_uint8_t bytes[4];
    text.append(bytes, bytes + utf8proc_encode_char(static_cast<utf8proc_int32_t>(character), bytes));
}

std::u32string Decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) characters += TakeFirst(text);
    return characters;
}

std::string_view Prefix(std::string_view text, std::size_t mostCharacters) {
    std::string_view rest = text;
    for (; mostCharacters > 0 && !rest.empty(); --mostCharacters) TakeFirst(rest);
    // What the rest has lost is the prefix: two characters of "aéb", 4 bytes long, leave 1 byte,
    // so 3 are returned.
    return text.substr(0, text.size() - rest.size());
}

std::string Encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) Append(text, character);
    return text;
}

bool IsLetter(char32_t character) {
    const auto category = utf8proc_category(static_cast<utf8proc_int32_t>(character));
    // The letter categories have consecutive numbers, from uppercase to other letters.
    return category >= UTF8PROC_CATEGORY_LU && category <= UTF8PROC_CATEGORY_LO;
}

std::string Upper(std::string_view text) {
    std::string upper;
    while (!text.empty()) {
        const char32_t character = TakeFirst(text);
        // utf8proc_toupper gives one character for one, so it cannot make two letters.
        if (character == U'ß')
            upper += "SS";
        else
            Append(upper, static_cast<char32_t>(utf8proc_toupper(static_cast<utf8proc_int32_t>(character))));
    }
    return upper;
}

std::string Fixed(float value, int decimals) {
    // Scaled as a double, 0.125 becomes 12.5, rounds to 13 and gives 0.13; formatting alone would
    // choose the even 0.12.
    const double scale = std::pow(10.0, decimals);
    // Adding zero turns a negative zero into a plain one.
    return fmt::format("{:.{}f}", std::round(value * scale) / scale + 0.0, decimals);
}

}  // namespace vantoro::Text
