#pragma once

#include <atomic>
#include <cstdint>
#include <memory>

#include "engine/audio/mix/Block.h"

namespace vantoro {

class AudioClip;
class ClipStream;

/// One playing of a clip. The game starts, steers and recycles it; the audio thread only renders it, so
/// nothing is allocated or freed there.
class Voice {
public:
    struct Controls {
        StereoFrame gain;
        float pitch = 1;
        int bus = 0;
    };

    // The game's side.
    bool Free() const { return state == State::Free; }
    /// `source` is null for a clip that is not streamed.
    void Start(std::shared_ptr<AudioClip> sound, std::shared_ptr<ClipStream> source, std::int64_t frame,
               bool looping, const Controls& controls);
    void Steer(const Controls& controls);
    /// Gives the voice up, to fade away over about `seconds`.
    void Release(float seconds);
    /// Gives the voice up, to play to the end of its clip. A loop has no end, so it fades at once.
    void Abandon();
    /// Once a frame, as new voices start, so that a sound and its replacement leave no gap: begins the fade
    /// of a released voice, and frees one that was given up and has fallen silent.
    void Settle();

    // The audio thread's side.
    bool Sounding() const { return state == State::Sounding; }
    int Bus() const { return bus; }
    bool Fresh() const { return fresh; }
    /// A loop about to start from its beginning takes the place that `other` has reached in it, so that when
    /// one source hands a loop over to another the two do not cancel each other.
    void FallInStepWith(const Voice& other);
    void AddTo(Block& block);

private:
    enum class State { Free, Sounding, Finished };

    float Sample(std::int64_t frame, int channel) const;
    float Interpolated(int channel) const;
    bool CatchUpWithStream(double step);
    void FinishBlock(bool released);

    std::atomic<State> state = State::Free;
    std::atomic<float> wantedLeft = 0, wantedRight = 0, wantedPitch = 1, releaseSeconds = 0;
    std::atomic<int> bus = 0;

    // The game's own.
    bool owned = false, endless = false;
    float pendingRelease = 0;
    std::shared_ptr<AudioClip> clip;
    std::shared_ptr<ClipStream> stream;

    // Set by Start, then the audio thread's own.
    const float* samples = nullptr;
    std::int64_t frames = 0;  // How many can be read now.
    int channels = 1;
    double cursor = 0, stepAtUnitPitch = 1;
    StereoFrame gain;
    float pitch = 1;
    bool loop = false, fresh = false;
};

}  // namespace vantoro
