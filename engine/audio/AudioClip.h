#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vantoro {

/// A mono or stereo sound. Short ones are decoded whole when first needed; long ones are streamed.
class AudioClip {
public:
    static constexpr float kLongestUnstreamed = 10;  ///< Seconds.

    /// The one shared clip of an Ogg asset, such as "sounds/click.ogg". Throws FatalError when it is bad.
    static std::shared_ptr<AudioClip> Load(const std::string& name);
    /// `samples` holds the channels interleaved.
    static std::shared_ptr<AudioClip> FromSamples(std::vector<float> samples, int channels, int frequency);

    /// Seconds.
    float Length() const { return static_cast<float>(frames) / static_cast<float>(frequency); }
    /// Frames a second.
    int Frequency() const { return frequency; }
    int Channels() const { return channels; }
    std::int64_t Frames() const { return frames; }

    bool Streamed() const { return samples.empty() && Length() > kLongestUnstreamed; }
    /// The whole sound, channels interleaved.
    const std::vector<float>& Samples();
    /// Empty for a clip made from samples.
    const std::string& Path() const { return path; }

private:
    std::string path;
    std::vector<float> samples;
    std::int64_t frames = 0;
    int channels = 1, frequency = 1;
};

}  // namespace vantoro
