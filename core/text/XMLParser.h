#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace pugi {
class xml_document;
}

/// A persistent source lies in the data folder; any other file name is a path as it stands.
namespace vantoro::XMLParser {

/// A resource is named without folder or extension, as in "LANG_EN". A text longer than `mostBytes` is
/// refused: a resource as a malformed one, a file as one that cannot be read.
/// Null when it is missing, or a malformed resource; other failures are logged and thrown on.
std::unique_ptr<pugi::xml_document> ReadXML(const std::string& fileName, bool isResource,
                                            bool isPersistentSource, std::size_t mostBytes);
std::string getPath(const std::string& fileName);
/// The data folder as a player may be shown it: "~/.local/share/Quelmar/Vantoro" within the home folder, else
/// its last part, as in "…/Vantoro".
std::string BriefDataFolder();
/// The same for any folder and home folder.
std::string BriefFolder(std::string_view folder, std::string_view home);
bool FileExist(const std::string& fileName, bool isPersistentSource);
bool FileDelete(const std::string& fileName, bool isPersistentSource);

}  // namespace vantoro::XMLParser
