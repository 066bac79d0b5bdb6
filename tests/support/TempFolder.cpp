/*
 * Lets mkdtemp overwrite the X's in path with a unique name, and adds the separator only once the
 * folder exists.
 */
#include "tests/support/TempFolder.h"

#include <cstdlib>
#include <filesystem>

namespace vantoro {

TempFolder::TempFolder() : path(std::filesystem::temp_directory_path() / "vantoro-XXXXXX") {
    if (!mkdtemp(path.data())) throw std::runtime_error("Cannot make the folder " + path);
    path += '/';
}

TempFolder::~TempFolder() {
    // With an error code, a failed removal does not throw from the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

}  // namespace vantoro
