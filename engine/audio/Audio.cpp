#include "engine/audio/Audio.h"

#include <cmath>
#include <cstdint>

#include "engine/audio/AudioSystem.h"
#include "engine/platform/Files.h"

namespace vantoro::Audio {
namespace {

std::string LittleEndian(std::uint32_t value, int bytes) {
    std::string text;
    for (int i = 0; i < bytes; ++i) text += static_cast<char>(value >> 8 * i);
    return text;
}

std::string Chunk(const char* name, const std::string& body) {
    return name + LittleEndian(static_cast<std::uint32_t>(body.size()), 4) + body;
}

std::string SixteenBitStereoWav(const std::vector<float>& samples) {
    constexpr int kUncompressed = 1, kChannels = 2, kFrameBytes = 4, kBits = 16;
    const std::string format = LittleEndian(kUncompressed, 2) + LittleEndian(kChannels, 2) +
                               LittleEndian(kFrequency, 4) + LittleEndian(kFrequency * kFrameBytes, 4) +
                               LittleEndian(kFrameBytes, 2) + LittleEndian(kBits, 2);
    std::string data;
    for (const float sample : samples) data += LittleEndian(std::lround(sample * INT16_MAX), 2);
    return Chunk("RIFF", "WAVE" + Chunk("fmt ", format) + Chunk("data", data));
}

}  // namespace

bool HasDevice() { return AudioSystem::Current().HasDevice(); }

void StartRecording() { AudioSystem::Current().StartRecording(); }

std::vector<float> TakeRecording() { return AudioSystem::Current().TakeRecording(); }

void SaveRecording(const std::string& path) {
    Files::WriteAtomically(path, SixteenBitStereoWav(TakeRecording()));
}

}  // namespace vantoro::Audio
