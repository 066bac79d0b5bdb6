/*
 * Checks how XMLParser::BriefFolder shortens a folder's path for display.
 */
#include "core/text/XMLParser.h"

#include <gtest/gtest.h>

#include <tuple>

namespace vantoro {
namespace {

TEST(BriefFolder, NamesTheHomeFolderByTildeAndAnyOtherByItsLastPart) {
    // A final slash on either path makes no difference. Home must match whole path parts, so a
    // folder that merely begins with the same letters is outside it, and a home of / or nothing
    // never becomes a tilde.
    for (auto [folder, home, brief] : {
             std::tuple{"/home/ann/.local/share/Quelmar/Vantoro/", "/home/ann",
                        "~/.local/share/Quelmar/Vantoro"},
             {"/home/ann/.local/share/Quelmar/Vantoro/", "/home/ann/", "~/.local/share/Quelmar/Vantoro"},
             {"/home/ann/", "/home/ann", "~"},
             {"/home/annie/Vantoro/", "/home/ann", "…/Vantoro"},
             {"/tmp/scratch/Quelmar/Vantoro/", "/home/ann", "…/Vantoro"},
             {"/tmp/scratch/Quelmar/Vantoro/", "/", "…/Vantoro"},
             {"/tmp/scratch/Quelmar/Vantoro/", "", "…/Vantoro"},
             {"Vantoro/", "", "Vantoro"},
             {"/", "", "/"},
         })
        EXPECT_EQ(XMLParser::BriefFolder(folder, home), brief) << folder << " in " << home;
}

}  // namespace
}  // namespace vantoro
