#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/TempFolder.h"

namespace vantoro {

/// A running engine on a supplied clock, with fixed seeds and a throw-away data folder.
/// An error that is logged and not claimed by TakeErrors fails the test.
class EngineFixture : public ::testing::Test, public Object {
protected:
    /// Starts an engine without video.
    EngineFixture();
    ~EngineFixture() override;

    /// Replaces the engine with a new one. The data folder stays.
    void Restart(EngineOptions options = {});
    void RunFrames(int count = 1);
    void RunSeconds(float seconds);
    /// Returns whether it came true in time.
    bool RunUntil(const std::function<bool()>& condition, float mostSeconds);

    /// Whether any line so far, of any level, holds `text`.
    bool Logged(std::string_view text) const;
    std::vector<std::string> TakeErrors() { return std::exchange(errors, {}); }

    float framesPerSecond = 60;
    TempFolder dataFolder;
    std::unique_ptr<Engine> engine;

private:
    std::vector<std::string> lines, errors;
};

}  // namespace vantoro
