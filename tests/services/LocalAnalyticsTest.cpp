/*
 * Logs through the static Analytics calls and compares the JSON lines that a LocalAnalytics
 * service leaves in a temporary data folder. The fixture installs a new service for each test, and
 * every test judges it by the file at path or by the engine's log. The cases that lower a process
 * limit or race several writers run those parts in child processes.
 */
#include "services/analytics/LocalAnalytics.h"

#include <fmt/core.h>
#include <sys/resource.h>

#include <csignal>
#include <memory>
#include <nlohmann/json.hpp>
#include <numeric>
#include <sstream>
#include <vector>

#include "engine/platform/Files.h"
#include "services/analytics/Analytics.h"
#include "tests/support/ChildProcess.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/Pipe.h"

namespace vantoro {
namespace {

class LocalAnalyticsTest : public EngineFixture {
protected:
    // path is already set here: member initializers run before the constructor's body, and
    // dataFolder comes from the base class, which is built earlier still.
    LocalAnalyticsTest() { Analytics::SetService(std::make_shared<LocalAnalytics>(path)); }

    const std::string path = dataFolder.Path() + "analytics.jsonl";
};

TEST_F(LocalAnalyticsTest, WritesOneObjectALineBeforeAndAfterItHasStarted) {
    Analytics::gaLogScreen("PlayScreen");
    Analytics::CallInitAnalytics();
    Analytics::gaLogEvent("Startup");
    EXPECT_TRUE(RunUntil([] { return Analytics::analyticsInitialized; }, 1));
    Analytics::gaLogEvent("Lost", "Fall", 1);
    // The quote and the newline must come out escaped, or the record would spill onto a second
    // line. The byte 0xFF is not valid UTF-8, so the replacement character is expected in its
    // place.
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
    // Beginning with a whole x record shows both that "oldest" is gone and that the cut fell at
    // the start of a line.
    EXPECT_TRUE(text.starts_with("{\"event\":\"xxx"));
    EXPECT_TRUE(text.ends_with("{\"event\":\"newest\"}\n"));
}

// Longer than what a trim keeps, it could never stay, and would take the lines before it when it went.
TEST_F(LocalAnalyticsTest, ALineTooLongToKeepIsDroppedAndTheOthersStay) {
    for (const std::size_t size : {LocalAnalytics::kMostBytes, 3 * LocalAnalytics::kMostBytes}) {
        Files::WriteAtomically(path, "");
        Analytics::gaLogEvent("Startup");
        Analytics::gaLogEvent("Lost", std::string(size, 'x'), 1);
        Analytics::gaLogEvent("next");
        EXPECT_EQ(Files::Read(path), "{\"event\":\"Startup\"}\n{\"event\":\"next\"}\n") << size;
    }
    EXPECT_FALSE(Logged("Analytics begin again"));
}

TEST_F(LocalAnalyticsTest, AFileFarLongerThanTheGameLeavesIsBegunAgainUnread) {
    // Each line is 10 + 1000 + 3 = 1013 bytes, so the loop stops less than one line past eight
    // times the limit.
    std::string line = "{\"event\":\"" + std::string(1000, 'x') + "\"}\n", lines;
    while (lines.size() < 8 * LocalAnalytics::kMostBytes) lines += line;
    Files::WriteAtomically(path, lines);
    Analytics::gaLogEvent("newest");
    EXPECT_TRUE(Logged("Analytics begin again: " + path));
    Analytics::gaLogEvent("next");
    EXPECT_EQ(Files::Read(path), "{\"event\":\"newest\"}\n{\"event\":\"next\"}\n");
}

// Part of the line would fit: none of it may stay, or the next line would join a torn one.
TEST_F(LocalAnalyticsTest, AFullDiskDisturbsNothing) {
    Analytics::gaLogEvent("Startup");
    const std::string before = Files::Read(path), lost = R"({"event":"Lost","parameter":"Fall","value":1})"
                                                         "\n";
    // The limit holds for a whole process, so it is lowered in a child and the parent can still
    // write afterwards. Expectations that fail in the child reach the parent only through the exit
    // code.
    ChildProcess fullDisk([&] {
        rlimit usual{};
        getrlimit(RLIMIT_FSIZE, &usual);
        // The lost line is 46 bytes and only 10 of them fit, so a write may succeed in part before
        // the next one fails. Those 10 bytes must be gone again afterwards.
        const rlimit partOfALine{before.size() + 10, usual.rlim_max};
        // By default SIGXFSZ would end the child. Ignored, it lets the write fail with EFBIG, the
        // "File too large" of the message.
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &partOfALine);
        Analytics::gaLogEvent("Lost", "Fall", 1);
        EXPECT_TRUE(Logged("Analytics are not being kept: Cannot write " + path + ": File too large"));
        return testing::Test::HasFailure() ? 1 : 0;
    });
    EXPECT_EQ(fullDisk.Wait(), 0);
    EXPECT_EQ(Files::Read(path), before);
    Analytics::gaLogEvent("Lost", "Fall", 1);
    EXPECT_EQ(Files::Read(path), before + lost);
}

// Dropping old lines rewrites the file while other copies of the game append to it. Only the oldest lines may
// go, so the lines that stay of each writer in a round run without a gap to its last one (one that finished
// early may have none left). A line lost early in a round is soon dropped anyway, so there are a few rounds.
TEST_F(LocalAnalyticsTest, AppendsFromOtherCopiesRacingATrimLoseNoLine) {
    constexpr int kRounds = 6, kWriters = 4, kEvents = 300;
    for (int round = 0; round < kRounds; ++round) {
        std::vector<std::unique_ptr<ChildProcess>> writers;
        for (int writer = 0; writer < kWriters; ++writer)
            writers.push_back(std::make_unique<ChildProcess>([round, writer] {
                for (int event = 0; event < kEvents; ++event)
                    Analytics::gaLogEvent(
                        fmt::format("{} {} {} {}", round, writer, event, std::string(6'000, 'x')));
                return 0;
            }));
        for (auto& writer : writers) EXPECT_EQ(writer->Wait(), 0);

        std::vector<std::vector<int>> kept(kWriters);
        const std::string text = Files::Read(path);
        EXPECT_GT(text.size(), LocalAnalytics::kMostBytes / 2);
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) {
            // With exceptions off, a torn line parses to a discarded value, which is no object and
            // so fails the check below.
            const auto object = nlohmann::json::parse(line, nullptr, false);
            ASSERT_TRUE(object.is_object() && object.contains("event")) << line.substr(0, 40);
            int inRound = 0, writer = 0, event = 0;
            std::istringstream(object["event"].get<std::string>()) >> inRound >> writer >> event;
            if (inRound == round) kept.at(writer).push_back(event);
        }
        for (int writer = 0; writer < kWriters; ++writer) {
            std::vector<int> unbroken(kept[writer].size());
            // The expected run counts back from the last event: 3 kept lines start at 300 - 3 =
            // 297 and must be 297, 298, 299. With none kept, both lists are empty and equal.
            std::iota(unbroken.begin(), unbroken.end(), kEvents - static_cast<int>(unbroken.size()));
            ASSERT_EQ(kept[writer], unbroken) << "round " << round << ", writer " << writer;
        }
    }
}

TEST_F(LocalAnalyticsTest, APipeInTheFilesPlaceIsNeitherWrittenNorWaitedFor) {
    // Opening a named pipe for writing can block until someone reads it, so a plain open of path
    // could hang the game here.
    const Pipe pipe(path);
    Analytics::gaLogScreen("PlayScreen");
    Analytics::gaLogEvent("Lost", "Fall", 1);
    EXPECT_FALSE(pipe.Fed());
    EXPECT_TRUE(Logged("Analytics are not being kept: Cannot write " + path + ": it is not a file"));
}

}  // namespace
}  // namespace vantoro
