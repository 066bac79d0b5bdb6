#include "services/analytics/LocalAnalytics.h"

#include "engine/platform/Files.h"
#include "services/analytics/Analytics.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/Pipe.h"

namespace vantoro {
namespace {

class LocalAnalyticsTest : public EngineFixture {
protected:
    LocalAnalyticsTest() { Analytics::SetService(std::make_shared<LocalAnalytics>(path)); }

    const std::string path = dataFolder.Path() + "analytics.jsonl";
};

TEST_F(LocalAnalyticsTest, WritesOneObjectALineBeforeAndAfterItHasStarted) {
    Analytics::gaLogScreen("PlayScreen");
    Analytics::CallInitAnalytics();
    Analytics::gaLogEvent("Startup");
    EXPECT_TRUE(RunUntil([] { return Analytics::analyticsInitialized; }, 1));
    Analytics::gaLogEvent("Lost", "Fall", 1);
    Analytics::gaLogEvent("a\"b\nc", "\xFF", "text");

    EXPECT_EQ(Files::Read(path), R"({"screen":"PlayScreen"}
{"event":"Startup"}
{"event":"Lost","parameter":"Fall","value":1}
{"event":"a\"b\nc","parameter":"�","value":"text"}
)");
}

TEST_F(LocalAnalyticsTest, DropsWholeOldLinesToStaySmall) {
    Analytics::gaLogEvent("oldest");
    for (int i = 0; i < 150; ++i) Analytics::gaLogEvent(std::string(10'000, 'x'));
    Analytics::gaLogEvent("newest");

    const std::string text = Files::Read(path);
    EXPECT_LE(text.size(), LocalAnalytics::kMostBytes);
    EXPECT_GT(text.size(), LocalAnalytics::kMostBytes / 2);
    EXPECT_TRUE(text.starts_with("{\"event\":\"xxx"));
    EXPECT_TRUE(text.ends_with("{\"event\":\"newest\"}\n"));
}

TEST_F(LocalAnalyticsTest, AFileFarLongerThanTheGameLeavesIsBegunAgainUnread) {
    std::string line = "{\"event\":\"" + std::string(1000, 'x') + "\"}\n", lines;
    while (lines.size() < 8 * LocalAnalytics::kMostBytes) lines += line;
    Files::WriteAtomically(path, lines);
    Analytics::gaLogEvent("newest");
    EXPECT_TRUE(Logged("Analytics begin again: " + path));
    Analytics::gaLogEvent("next");
    EXPECT_EQ(Files::Read(path), "{\"event\":\"newest\"}\n{\"event\":\"next\"}\n");
}

TEST_F(LocalAnalyticsTest, AFullDiskDisturbsNothing) {
    Analytics::SetService(std::make_shared<LocalAnalytics>("/dev/full"));
    EXPECT_NO_THROW(Analytics::gaLogEvent("Startup"));
    EXPECT_TRUE(Logged("Analytics are not being kept"));
}

TEST_F(LocalAnalyticsTest, APipeInTheFilesPlaceIsNeitherWrittenNorWaitedFor) {
    const Pipe pipe(path);
    Analytics::gaLogScreen("PlayScreen");
    Analytics::gaLogEvent("Lost", "Fall", 1);
    EXPECT_FALSE(pipe.Fed());
    EXPECT_TRUE(Logged("Analytics are not being kept: Cannot write " + path + ": it is not a file"));
}

}  // namespace
}  // namespace vantoro
