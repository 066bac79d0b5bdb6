#pragma once

#include <string>

namespace vantoro {
struct EngineOptions;
}

namespace vantoro::Platform {

bool IsPhone();
/// The folder for the player's files. The text ends in a separator.
const std::string& DataFolder();
/// The same for an engine with these options, before there is one.
const std::string& DataFolder(const EngineOptions& options);
/// The user's preferred locale, such as "de", "pt_BR" or "zh_CN"; empty when unknown.
std::string Locale();

/// Whether the system's clipboard took the text. When it did not (as without video, where there is no
/// clipboard), the reason is logged and, when asked for, given in `whyNot`.
[[nodiscard]] bool SetClipboard(const std::string& text, std::string* whyNot = nullptr);
/// Empty without video.
std::string Clipboard();
/// Opens a web address in the user's browser. When it cannot (as without a window) it logs why and returns
/// false.
bool OpenLink(const std::string& address);

}  // namespace vantoro::Platform
