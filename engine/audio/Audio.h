#pragma once

#include <vector>

/// The finished mix: stereo, and held below full scale by a limiter.
namespace vantoro::Audio {

inline constexpr int kFrequency = 44100;

bool HasDevice();

/// From now on every frame renders the sound of the time it covers, however fast the frames run.
/// Only for an engine without a device.
void StartRecording();
/// What was rendered since the last call, left and right interleaved.
std::vector<float> TakeRecording();

}  // namespace vantoro::Audio
