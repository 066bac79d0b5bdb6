#pragma once

#include <string>
#include <string_view>

/// All text is UTF-8.
namespace vantoro::Text {

bool IsValid(std::string_view text);
/// Takes the first character off `text`, which must not be empty. A bad byte gives U+FFFD.
char32_t TakeFirst(std::string_view& text);
void Append(std::string& text, char32_t character);
std::u32string Decode(std::string_view text);
/// The first `mostCharacters` characters, or all when there are fewer; never a part of one. A bad byte counts
/// as a character.
std::string_view Prefix(std::string_view text, std::size_t mostCharacters);
std::string Encode(std::u32string_view characters);

bool IsLetter(char32_t character);
/// The sharp s becomes SS: the game's typeface has no capital for it.
std::string Upper(std::string_view text);
/// Fixed-point with halves rounded away from zero: 0.125 with two decimals gives 0.13.
std::string Fixed(float value, int decimals);

}  // namespace vantoro::Text
