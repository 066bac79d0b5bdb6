/*
 * Reads XML from the game's assets or from files, checks for and deletes files, and shortens
 * folder paths for display. ReadXML picks one of two readers; both pass the text to Xml::Parse and
 * give the caller an owned document, or null when the source is missing. Reading, checking and
 * deleting files all resolve names through PathOf, so they agree on where a file lies.
 */
#include "core/text/XMLParser.h"

#include <cstdlib>
#include <filesystem>

#include "core/text/Xml.h"
#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"

namespace vantoro::XMLParser {
namespace {

using Document = std::unique_ptr<pugi::xml_document>;

std::string PathOf(const std::string& fileName, bool isPersistentSource) {
    return isPersistentSource ? getPath(fileName) : fileName;
}

Document ReadResource(const std::string& name, std::size_t mostBytes) {
    const std::string asset = "texts/" + name + ".xml";
    if (!Assets::Exists(asset)) return nullptr;
    try {
        const std::string text = Assets::Read(asset);
        if (text.size() > mostBytes) throw std::runtime_error(asset + " is too large");
        return std::make_unique<pugi::xml_document>(Xml::Parse(text));
    } catch (const std::exception& e) {
        // Ends the failure here with null, so the handler in ReadXML does not see it and nothing
        // is thrown on.
        Log::Warning("Error in ReadXML, exception = {}", e.what());
        return nullptr;
    }
}

// A file that exists but cannot be read or parsed throws, which lets a caller tell it from a
// missing one.
Document ReadFile(const std::string& path, std::size_t mostBytes) {
    if (Files::Exists(path))
        return std::make_unique<pugi::xml_document>(Xml::Parse(Files::Read(path, mostBytes)));
    Log::Info("ReadXML - file does not exists");
    return nullptr;
}

}  // namespace

Document ReadXML(const std::string& fileName, bool isResource, bool isPersistentSource,
                 std::size_t mostBytes) {
    try {
        return isResource ? ReadResource(fileName, mostBytes)
                          : ReadFile(PathOf(fileName, isPersistentSource), mostBytes);
    } catch (const std::exception& e) {
        Log::Warning("Error in ReadXML e = {}", e.what());
        throw;
    }
}

// Joined without a separator, so this relies on the folder's path ending with one.
std::string getPath(const std::string& fileName) { return Platform::DataFolder() + fileName; }

std::string BriefDataFolder() {
    const char* home = std::getenv("HOME");
    // getenv gives null when HOME is unset, and a string_view must not be built from null.
    return BriefFolder(Platform::DataFolder(), home ? home : "");
}

std::string BriefFolder(std::string_view folder, std::string_view home) {
    // Stops at one character, so that the root "/" stays as it is.
    const auto withoutEndSeparators = [](std::string_view path) {
        while (path.size() > 1 && path.ends_with('/')) path.remove_suffix(1);
        return path;
    };
    folder = withoutEndSeparators(folder);
    home = withoutEndSeparators(home);
    // The home path must end at a separator within the folder: with home "/home/a", the folder
    // "/home/ab/x" must not become "~b/x".
    if (home.size() > 1 && folder.starts_with(home) &&
        (folder.size() == home.size() || folder[home.size()] == '/'))
        return "~" + std::string(folder.substr(home.size()));
    // A folder without a separator, or the root itself, has no last part to cut out and is
    // returned whole. "/opt/games/run" becomes "…/run".
    const std::size_t lastSeparator = folder.find_last_of('/');
    if (lastSeparator == std::string_view::npos || lastSeparator + 1 == folder.size())
        return std::string(folder);
    return "…/" + std::string(folder.substr(lastSeparator + 1));
}

bool FileExist(const std::string& fileName, bool isPersistentSource) {
    try {
        return Files::Exists(PathOf(fileName, isPersistentSource));
    } catch (const std::exception& e) {
        Log::Warning("Exception while checking if file exists e = {}", e.what());
        return false;
    }
}

bool FileDelete(const std::string& fileName, bool isPersistentSource) {
    try {
        // remove does not throw when nothing is there, so deleting a missing file counts as
        // success.
        std::filesystem::remove(PathOf(fileName, isPersistentSource));
        return true;
    } catch (const std::exception& e) {
        Log::Warning("Exception while FileDelete e = {}", e.what());
        return false;
    }
}

}  // namespace vantoro::XMLParser
