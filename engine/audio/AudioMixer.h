#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Ref.h"

namespace vantoro {

class AudioMixer;
class Data;

/// Where a source sends its sound. The default is straight to the speakers.
struct MixerGroup {
    int bus = 0;
    bool operator==(const MixerGroup&) const = default;
};

/// A named set of levels for a mixer's groups.
struct MixerSnapshot {
    Ref<AudioMixer> mixer;
    int index = 0;

    /// Moves the mixer from the levels it has now to these, keeping the power even along the way.
    void FadeIn(float seconds) const;
    bool operator==(const MixerSnapshot&) const = default;
};

/// A tree of groups with snapshots and exposed parameters. docs/sound.md describes the file.
class AudioMixer : public Object {
public:
    static constexpr float kOpenCutoff = 22000;  ///< Hertz.

    /// The one shared mixer of a JSON asset.
    static std::shared_ptr<AudioMixer> Load(const std::string& name);
    /// A mixer of its own. It starts in its first snapshot.
    static std::shared_ptr<AudioMixer> From(const Data& description);

    // A name that the mixer does not have throws FatalError.
    MixerGroup Group(std::string_view name) const;
    MixerSnapshot Snapshot(std::string_view name);
    /// Decibels for a volume, hertz for a cut-off.
    void SetParameter(std::string_view name, float value);
    float Parameter(std::string_view name) const;

private:
    friend class AudioSystem;
    friend struct MixerSnapshot;

    struct Strip {
        std::string name;
        int bus = 0;
        float fadeStartPower = 1;
        int volume = -1, cutoff = -1;  // Places in `parameters`, or -1.
    };
    struct Levels {
        std::string name;
        std::vector<float> powers;  // One for each strip.
    };
    struct Exposed {
        std::string name;
        float value = 0;
    };

    void AddStrip(const Data& group, MixerGroup output);
    void AddSnapshot(std::string name, const Data& decibels);
    int Expose(const Data& group, std::string_view key, float value);
    void StartFade(int snapshot, float seconds);
    void Advance(float seconds);
    float Power(std::size_t strip) const;
    float Gain(std::size_t strip) const;
    float Cutoff(std::size_t strip) const;

    std::vector<Strip> strips;
    std::vector<Levels> snapshots;
    std::vector<Exposed> parameters;
    int target = 0;
    float fadeLength = 0, fadeElapsed = 0;
};

}  // namespace vantoro
