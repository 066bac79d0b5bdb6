#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/platform/Files.h"
#include "tests/support/TempFolder.h"

namespace vantoro {

/// Runs the real editor program, without a display, in a folder of its own. What it says on its error
/// stream lands in the file "errors" there.
class EditorRun : public testing::Test {
protected:
    bool Run(const std::string& arguments) {
        const std::string line = "cd '" + folder.Path() +
                                 "' && XDG_DATA_HOME=$PWD DISPLAY= '" VANTORO_EDITOR "' " + arguments +
                                 " >/dev/null 2>errors";
        return std::system(line.c_str()) == 0;
    }
    std::string In(const std::string& name) const { return folder.Path() + name; }
    void Put(const std::string& name, const std::string& text) { Files::WriteAtomically(In(name), text); }
    std::string Get(const std::string& name) const { return Files::Read(In(name)); }

    TempFolder folder;
};

}  // namespace vantoro
