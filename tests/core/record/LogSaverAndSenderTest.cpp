/*
 * Checks that log lines are gathered only between the activation and deactivation of the
 * collector's object, that those gathered can still be copied afterwards, and that the clipboard
 * gets them as JSON.
 */
#include "core/LogSaverAndSender.h"

#include <gmock/gmock.h>

#include "engine/platform/Platform.h"
#include "tests/support/EngineFixture.h"

namespace vantoro {
namespace {

using LogSaverAndSenderTest = EngineFixture;

TEST_F(LogSaverAndSenderTest, CollectsOnlyWhileActiveAndCopiesJson) {
    Restart({.video = Video::Offscreen, .width = 16, .height = 16});  // A clipboard needs video.
    SceneObject& object = SceneObject::Create("Collector");
    auto& collector = object.Add<LogSaverAndSender>();
    Log::Info("too early");
    EXPECT_EQ(collector.GetLogsAsString(), R"({"logInfoList":[]})");

    object.SetActive(true);
    Log::Warning("a \"line\"");
    object.SetActive(false);
    Log::Info("too late");
    collector.CopyLogsToClipboard();
    // Quotes in the message come out escaped, a warning has type 2, and the time ends with its
    // offset from UTC.
    EXPECT_THAT(
        Platform::Clipboard(),
        testing::MatchesRegex(R"(\{"logInfoList":\[\{"condition":"a \\"line\\"","stackTrace":"","type":2,)"
                              R"("dateTime":"[0-9-]{10}T[0-9:]{8}[+-][0-9]{2}:[0-9]{2}"\}\]\})"));
}

}  // namespace
}  // namespace vantoro
