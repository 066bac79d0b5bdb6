#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Failures throw std::runtime_error, naming the path and the cause. Nothing here waits on a pipe or a
/// device put in a file's place: such a path is refused.
namespace vantoro::Files {

bool Exists(const std::string& path);
/// A file longer than `mostBytes` is refused.
std::string Read(const std::string& path, std::size_t mostBytes = std::size_t{256} << 20);
/// Writes a temporary file beside it, flushes that to the disk and renames it, so that whatever happens
/// the path holds either the old bytes or the new. Only a file is replaced, and it keeps its permissions;
/// a symbolic link is written through to the file that it names.
void WriteAtomically(const std::string& path, std::string_view bytes);
/// Adds the bytes at the end of a file, which is made when missing. Gives the file's length afterwards.
std::size_t Append(const std::string& path, std::string_view bytes);

}  // namespace vantoro::Files
