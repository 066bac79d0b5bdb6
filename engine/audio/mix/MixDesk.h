#pragma once

#include <mutex>
#include <vector>

#include "engine/audio/mix/Bus.h"
#include "engine/audio/mix/Limiter.h"
#include "engine/audio/mix/Voice.h"

namespace vantoro {

/// The fixed set of voices and buses that makes the samples. Three threads may use it at once: the game, the
/// decoder and the audio thread, which takes no lock.
class MixDesk {
public:
    static constexpr int kVoices = 48, kBuses = 16;

    // The game's side.
    /// Null when every voice is busy.
    Voice* StartVoice(const std::shared_ptr<AudioClip>& clip, double seconds, bool loop,
                      const Voice::Controls& controls);
    void SettleVoices();
    /// Bus 0 is the output.
    std::array<Bus, kBuses> buses;

    /// The decoder's side.
    void FillStreams();

    /// The audio thread's side.
    Block Render();

private:
    void AlignFreshLoops();

    std::array<Voice, kVoices> voices;
    Limiter limiter;
    std::mutex newStreamsLock;
    std::vector<std::weak_ptr<ClipStream>> newStreams, streams;
};

}  // namespace vantoro
