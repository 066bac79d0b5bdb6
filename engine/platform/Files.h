#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Failures throw std::runtime_error, naming the path and the cause.
namespace vantoro::Files {

bool Exists(const std::string& path);
/// A file longer than `mostBytes` is refused.
std::string Read(const std::string& path, std::size_t mostBytes = std::size_t{256} << 20);
/// Writes a temporary file beside it, flushes that to the disk and renames it, so that whatever happens
/// the path holds either the old bytes or the new.
void WriteAtomically(const std::string& path, std::string_view bytes);

}  // namespace vantoro::Files
