/*
 * Makes clips from files or from given samples. Load reads only a file's format and length, and
 * Samples decodes the sound when it is first asked for.
 */
#include "engine/audio/AudioClip.h"

#include <map>
#include <stdexcept>

#include "engine/assets/Assets.h"
#include "engine/audio/mix/OggDecoder.h"

namespace vantoro {

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& name) {
    static std::map<std::string, std::weak_ptr<AudioClip>> loaded;
    const std::string path = Assets::Path(name);
    // Weak pointers let a clip go with its last user; the next Load then opens the file again.
    if (auto known = loaded[path].lock()) return known;

    const OggDecoder decoder(path);
    auto clip = std::make_shared<AudioClip>();
    clip->path = path;
    clip->frames = decoder.Frames();
    clip->channels = decoder.Channels();
    clip->frequency = decoder.Frequency();
    loaded[path] = clip;
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::vector<float> samples, int channels, int frequency) {
    if (channels < 1 || channels > 2 || frequency < 1 || std::ssize(samples) < channels)
        throw std::invalid_argument("A clip needs a frequency and at least one mono or stereo frame");
    auto clip = std::make_shared<AudioClip>();
    // Must come before the move below empties the vector. A leftover sample makes no frame: 5
    // stereo samples give 2.
    clip->frames = std::ssize(samples) / channels;
    clip->samples = std::move(samples);
    clip->channels = channels;
    clip->frequency = frequency;
    return clip;
}

const std::vector<float>& AudioClip::Samples() {
    // Empty means not decoded yet. FromSamples refuses empty input, so its clips, which have no
    // path, do not get here.
    if (samples.empty()) {
        samples.resize(frames * channels);
        OggDecoder(path).Read(samples);
    }
    return samples;
}

}  // namespace vantoro
