#pragma once

#include "engine/Engine.h"

/// Each benchmark prints its figures. They run in processes of their own, so that none finds the memory
/// or the compiled shaders that another left behind.
namespace vantoro::Benchmarks {

inline constexpr float kFrame = 1.f / 60;
/// Play is steady once its displays have all been laid out and shown.
inline constexpr int kSettlingFrames = 360;

struct Settings {
    EngineOptions engine{.product = "Vantoro", .video = Video::Offscreen, .seed = 1};
    int frames = 1200;       ///< Of each drawn run.
    float zenMinutes = 120;  ///< Of game time.
    bool trace = false;      ///< Lists each drawn frame.
};

void DefaultLook(const Settings& settings);
void PlainLook(const Settings& settings);
void Launch(const Settings& settings);
void Memory(const Settings& settings);
void Zen(const Settings& settings);
void InstalledSize(const Settings& settings);

/// The process that Launch starts and times. It writes a line once the main menu shows, and ends.
inline constexpr char kUntilMenuFlag[] = "--until-menu";
void RunUntilMenu(const Settings& settings);

}  // namespace vantoro::Benchmarks
