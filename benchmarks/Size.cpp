/*
 * Installs the build into a temporary folder and adds up the sizes of the files there.
 */
#include <cstdlib>
#include <filesystem>

#include "benchmarks/Benchmarks.h"
#include "benchmarks/Figures.h"
#include "tests/support/TempFolder.h"

namespace vantoro::Benchmarks {

void InstalledSize(const Settings&) {
    const TempFolder prefix;
    // Through the environment, no character of a path means anything to the shell.
    setenv("CMAKE", VANTORO_CMAKE, 1);
    setenv("BUILD", VANTORO_BUILD, 1);
    setenv("PREFIX", prefix.Path().c_str(), 1);
    // Errors still reach the terminal, and any result but 0 counts as a failure.
    if (std::system(R"("$CMAKE" --install "$BUILD" --prefix "$PREFIX" >/dev/null)") != 0)
        throw std::runtime_error("The game did not install");

    std::uintmax_t bytes = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(prefix.Path()))
        if (entry.is_regular_file()) bytes += entry.file_size();
    // 41943040 bytes are exactly 40 MiB, and still meet the target.
    Figure::AtMost(40, "program and assets, fonts aside", static_cast<double>(bytes) / kMebibyte, "MiB");
}

}  // namespace vantoro::Benchmarks
