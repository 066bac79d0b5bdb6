/*
 * Hands free voices to the game, keeps their streams filled and sums what sounds into one limited
 * block. The voice owns its stream and the decoder's lists hold weak pointers, so a stream drops
 * out once its voice lets go. Voices add to buses, buses pour into their parents, and bus 0 goes
 * through the limiter.
 */
#include "engine/audio/mix/MixDesk.h"

#include <algorithm>
#include <utility>

#include "engine/audio/mix/ClipStream.h"

namespace vantoro {

Voice* MixDesk::StartVoice(const std::shared_ptr<AudioClip>& clip, double seconds, bool loop,
                           const Voice::Controls& controls) {
    const auto voice = std::ranges::find_if(voices, &Voice::Free);
    if (voice == voices.end()) return nullptr;
    const auto frame = static_cast<std::int64_t>(seconds * clip->Frequency());
    std::shared_ptr<ClipStream> stream;
    if (clip->Streamed()) {
        stream = std::make_shared<ClipStream>(*clip, frame, loop);
        const std::lock_guard lock(newStreamsLock);
        newStreams.push_back(stream);
    }
    voice->Start(clip, std::move(stream), frame, loop, controls);
    return &*voice;
}

void MixDesk::SettleVoices() {
    for (Voice& voice : voices) voice.Settle();
}

void MixDesk::FillStreams() {
    {
        // Held only while the list is taken over, so that a long Fill does not keep StartVoice
        // waiting.
        const std::lock_guard lock(newStreamsLock);
        streams.insert(streams.end(), newStreams.begin(), newStreams.end());
        newStreams.clear();
    }
    std::erase_if(streams, [](const auto& stream) { return stream.expired(); });
    for (const auto& stream : streams)
        if (const auto playing = stream.lock()) playing->Fill();
}

Block MixDesk::Render() {
    // Has to come before AddTo, which clears the fresh mark.
    AlignFreshLoops();
    for (Voice& voice : voices)
        if (voice.Sounding()) voice.AddTo(buses[voice.Bus()].block);
    // Counting down lets bus 5 pour into bus 2 before bus 2 pours into bus 0.
    for (int bus = kBuses - 1; bus > 0; --bus)
        if (const int parent = buses[bus].parent; parent >= 0) buses[bus].PourInto(buses[parent].block);
    return limiter.Process(std::exchange(buses[0].block, {}));
}

void MixDesk::AlignFreshLoops() {
    for (Voice& voice : voices) {
        if (!voice.Sounding() || !voice.Fresh()) continue;
        for (const Voice& other : voices)
            if (other.Sounding()) voice.FallInStepWith(other);
    }
}

}  // namespace vantoro
