#pragma once

#include <string>
#include <vector>

/// The game's read-only files, named by their path under assets/ or under the build's baked/ folder.
namespace vantoro::Assets {

bool Exists(const std::string& name);
/// Where the asset lies on this machine. Throws FatalError when it is missing.
std::string Path(const std::string& name);
std::string Read(const std::string& name);
/// The names of the assets directly in `folder`, sorted.
std::vector<std::string> List(const std::string& folder);
/// From now on, looks in this folder before the others.
void Overlay(const std::string& folder);

}  // namespace vantoro::Assets
