/*
 * Drives an engine frame by frame on a made-up clock and gathers what it logs. The listener
 * outlives each engine that Restart makes, so lines and errors add up over restarts.
 */
#include "tests/support/EngineFixture.h"

#include <algorithm>

namespace vantoro {

EngineFixture::EngineFixture() {
    Log::Written().Add(*this, [this](LogLevel level, std::string_view line) {
        lines.emplace_back(line);
        if (level >= LogLevel::Error) errors.emplace_back(line);
    });
    Restart();
}

EngineFixture::~EngineFixture() {
    // The engine goes first, so that errors logged while it shuts down count too.
    engine.reset();
    EXPECT_TRUE(errors.empty()) << errors.size() << " logged errors, the first: " << errors.front();
}

void EngineFixture::Restart(EngineOptions options) {
    // The old engine is gone before the next is built, so two never overlap on the data folder.
    engine.reset();
    if (!options.seed) options.seed = 1;
    if (options.dataFolder.empty()) options.dataFolder = dataFolder.Path();
    engine = std::make_unique<Engine>(std::move(options));
}

void EngineFixture::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) engine->Frame(1.0 / framesPerSecond);
}

void EngineFixture::RunSeconds(float seconds) { RunFrames(RoundToInt(seconds * framesPerSecond)); }

bool EngineFixture::RunUntil(const std::function<bool()>& condition, float mostSeconds) {
    // The condition is tried before the first frame and after each one: 0.05 seconds at 60 a
    // second allow 3 frames and 4 tries.
    for (int left = RoundToInt(mostSeconds * framesPerSecond); !condition(); --left) {
        if (left == 0) return false;
        RunFrames();
    }
    return true;
}

bool EngineFixture::Logged(std::string_view text) const {
    return std::ranges::any_of(lines, [&](const std::string& line) { return line.find(text) != line.npos; });
}

}  // namespace vantoro
