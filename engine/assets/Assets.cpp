/*
 * Finds assets by trying an ordered list of root folders, where the first root that holds the file
 * wins. Exists, Path and Read all go through Locate, so they agree on which copy counts. The list
 * is built on first use and then shared, and Overlay changes it for every later lookup.
 */
#include "engine/assets/Assets.h"

#include <filesystem>
#include <set>

#include "engine/base/Errors.h"
#include "engine/platform/Files.h"

namespace vantoro::Assets {
namespace {

namespace fs = std::filesystem;

/// Installed, everything lies in share/vantoro beside bin. In the build folder, assets and baked lie
/// beside the program or a little above it.
std::vector<std::string> FindFolders() {
    std::error_code ignored;
    fs::path folder = fs::read_symlink("/proc/self/exe", ignored).parent_path();
    if (const fs::path installed = folder / "../share/vantoro"; fs::is_directory(installed, ignored))
        return {installed.lexically_normal()};
    // Tries the program's folder and two above it: for /a/b/bin/game that is /a/b/bin, /a/b and
    // /a.
    for (int up = 0; up < 3; ++up, folder = folder.parent_path())
        if (fs::is_directory(folder / "assets", ignored)) return {folder / "assets", folder / "baked"};
    return {};
}

std::vector<std::string>& Folders() {
    static std::vector<std::string> folders = FindFolders();
    return folders;
}

/// Empty when it is nowhere.
std::string Locate(const std::string& name) {
    for (const std::string& folder : Folders())
        if (std::string path = folder + "/" + name; Files::Exists(path)) return path;
    return "";
}

}  // namespace

bool Exists(const std::string& name) { return !Locate(name).empty(); }

std::string Path(const std::string& name) {
    std::string path = Locate(name);
    if (path.empty()) throw FatalError("Missing asset " + name);
    return path;
}

std::string Read(const std::string& name) {
    try {
        return Files::Read(Path(name));
    } catch (const std::runtime_error& error) {
        throw FatalError(error.what());
    }
}

std::vector<std::string> List(const std::string& folder) {
    // The set sorts the names and merges one that several roots hold.
    std::set<std::string> names;
    // A root without this folder sets the error code and adds nothing, instead of throwing.
    std::error_code ignored;
    for (const std::string& root : Folders())
        for (const auto& entry : fs::directory_iterator(fs::path(root) / folder, ignored))
            if (entry.is_regular_file()) names.insert(fs::path(folder) / entry.path().filename());
    return {names.begin(), names.end()};
}

void Overlay(const std::string& folder) { Folders().insert(Folders().begin(), folder); }

}  // namespace vantoro::Assets
