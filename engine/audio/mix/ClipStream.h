#pragma once

#include <atomic>
#include <optional>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/mix/OggDecoder.h"

namespace vantoro {

/// A long clip decoded a little ahead of its voice. One thread fills it and one reads it, and neither waits.
/// Frames count from where the stream started, straight through any loops.
class ClipStream {
public:
    ClipStream(const AudioClip& clip, std::int64_t firstFrame, bool loop);

    /// The decoding side: opens the file if need be, and tops the ring up.
    void Fill();

    // The reading side.
    std::int64_t Decoded() const { return decoded; }
    /// Nothing more will be decoded.
    bool Ended() const { return ended; }
    float Sample(std::int64_t frame, int channel) const {
        return ring[frame % kRingFrames * channels + channel];
    }
    /// Frames before this one may be overwritten.
    void Discard(std::int64_t frame) { discarded = frame; }

private:
    static constexpr int kRingFrames = 1 << 15, kChunkFrames = 1 << 10;

    void DecodeChunk();

    std::string path;
    std::int64_t firstFrame;
    int channels;
    bool loop;
    std::optional<OggDecoder> decoder;
    std::vector<float> ring;
    std::atomic<std::int64_t> decoded = 0, discarded = 0;
    std::atomic<bool> ended = false;
};

}  // namespace vantoro
