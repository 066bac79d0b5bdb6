#pragma once

#include <string>

namespace vantoro {

/// A new empty folder, removed again with all it holds.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    ~TempFolder();

    /// Ends in a separator.
    const std::string& Path() const { return path; }

private:
    std::string path;
};

}  // namespace vantoro
