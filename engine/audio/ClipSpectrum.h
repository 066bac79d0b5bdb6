#pragma once

#include <complex>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SpectrumWindow.h"
#include "engine/audio/mix/OggDecoder.h"

namespace vantoro {

/// Takes spectra of one clip on the game's thread. It decodes a streamed clip for itself, so it gives the
/// same numbers with or without a device.
class ClipSpectrum {
public:
    explicit ClipSpectrum(std::shared_ptr<AudioClip> clip) : clip(std::move(clip)) {}

    void Read(std::int64_t frame, std::span<float> bins, SpectrumWindow window);

private:
    void Prepare(std::size_t size, SpectrumWindow window);
    std::span<const float> SamplesFrom(std::int64_t frame);
    void DecodeFrom(std::int64_t frame);

    std::shared_ptr<AudioClip> clip;
    std::optional<OggDecoder> decoder;
    std::vector<float> decoded;
    std::int64_t decodedFrom = 0;

    SpectrumWindow shape{};
    std::vector<float> taper, input;
    std::vector<std::complex<float>> output;
    std::vector<std::max_align_t> plan;
};

}  // namespace vantoro
