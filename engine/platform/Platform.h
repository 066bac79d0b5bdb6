#pragma once

#include <string>

namespace vantoro::Platform {

bool IsPhone();
/// The folder for the player's files. The text ends in a separator.
const std::string& DataFolder();
/// The user's preferred locale, such as "de", "pt_BR" or "zh_CN"; empty when unknown.
std::string Locale();

void SetClipboard(const std::string& text);
std::string Clipboard();
/// Opens a web address in the user's browser. When it cannot (as without a window) it logs why and returns
/// false.
bool OpenLink(const std::string& address);

}  // namespace vantoro::Platform
