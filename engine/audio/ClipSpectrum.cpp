/*
 * Computes magnitude spectra with a real FFT over twice as many samples as there are bins. Read
 * rebuilds the window and plan when the size or shape changes, gets samples through SamplesFrom,
 * then weights and transforms them. A streamed clip goes through a private decoder and a sliding
 * buffer, where `decodedFrom` is the frame of the first sample held and the decoder stands at the
 * end of the buffer.
 */
#include "engine/audio/ClipSpectrum.h"

#include <kiss_fftr.h>

#include <algorithm>
#include <numeric>

#include "engine/math/Scalar.h"

namespace vantoro {
namespace {

constexpr int kFarthestSkip = 8192;  // Frames. Beyond this, seeking is cheaper than decoding on.

/// `t` runs from 0 to 1 across the window.
float Taper(SpectrumWindow window, float t) {
    // At the middle all the terms add up, so Hamming gives 0.54 + 0.46 = 1; at the ends it gives
    // 0.08.
    const auto cosines = [t](float a, float b, float c = 0, float d = 0) {
        return a - b * std::cos(2 * kPi * t) + c * std::cos(4 * kPi * t) - d * std::cos(6 * kPi * t);
    };
    switch (window) {
        case SpectrumWindow::Rectangular: break;
        case SpectrumWindow::Triangle: return 1 - std::abs(2 * t - 1);
        case SpectrumWindow::Hamming: return cosines(0.54f, 0.46f);
        case SpectrumWindow::Hanning: return cosines(0.5f, 0.5f);
        case SpectrumWindow::Blackman: return cosines(0.42f, 0.5f, 0.08f);
        case SpectrumWindow::BlackmanHarris: return cosines(0.35875f, 0.48829f, 0.14128f, 0.01168f);
    }
    return 1;
}

}  // namespace

void ClipSpectrum::Read(std::int64_t frame, std::span<float> bins, SpectrumWindow window) {
    if (taper.size() != 2 * bins.size() || shape != window) Prepare(2 * bins.size(), window);
    const std::span<const float> samples = SamplesFrom(frame);
    const std::size_t stride = clip->Channels();
    // The stride picks the first channel, and whatever lies past the end of the samples counts as
    // silence.
    for (std::size_t i = 0; i < input.size(); ++i)
        input[i] = i * stride < samples.size() ? samples[i * stride] * taper[i] : 0;
    kiss_fftr(reinterpret_cast<kiss_fftr_cfg>(plan.data()), input.data(),
              reinterpret_cast<kiss_fft_cpx*>(output.data()));
    // 512 bins take 1024 samples and yield 513 values; the last, at half the frequency, is
    // dropped.
    for (std::size_t i = 0; i < bins.size(); ++i) bins[i] = std::sqrt(std::norm(output[i]));
}

void ClipSpectrum::Prepare(std::size_t size, SpectrumWindow window) {
    shape = window;
    taper.resize(size);
    for (std::size_t i = 0; i < size; ++i) taper[i] = Taper(window, static_cast<float>(i) / size);
    // A sine of amplitude 1 peaks at half the sum of the weights, so this scale makes it read 1.
    // For 1024 rectangular weights each becomes 2/1024.
    const float toFullScale = 2 / std::accumulate(taper.begin(), taper.end(), 0.f);
    for (float& weight : taper) weight *= toFullScale;
    input.resize(size);
    output.resize(size / 2 + 1);

    std::size_t bytes = 0;
    kiss_fftr_alloc(static_cast<int>(size), 0, nullptr, &bytes);  // Only asks how much room a plan needs.
    // Rounds up to whole aligned units: if a unit is 32 bytes, 100 bytes take 4. The plan lives in
    // this vector, so it needs no freeing of its own.
    plan.resize(bytes / sizeof(std::max_align_t) + 1);
    kiss_fftr_alloc(static_cast<int>(size), 0, plan.data(), &bytes);
}

std::span<const float> ClipSpectrum::SamplesFrom(std::int64_t frame) {
    // Keeps the offsets below within the clip; at the very end an unstreamed clip yields an empty
    // span.
    frame = std::min(frame, clip->Frames());
    if (!clip->Streamed()) return std::span(clip->Samples()).subspan(frame * clip->Channels());
    const std::int64_t decodedTo = decodedFrom + std::ssize(decoded) / clip->Channels();
    if (frame < decodedFrom || frame + std::ssize(input) > decodedTo) DecodeFrom(frame);
    return std::span(decoded).subspan((frame - decodedFrom) * clip->Channels());
}

/// Playing moves forward a little each frame, so this mostly carries on where the decoder stands.
void ClipSpectrum::DecodeFrom(std::int64_t frame) {
    const int channels = clip->Channels();
    if (!decoder) decoder.emplace(clip->Path());
    const std::int64_t decodedTo = decodedFrom + std::ssize(decoded) / channels;
    // A frame before the buffer needs a seek, as the decoder has already passed it.
    const bool near = frame >= decodedFrom && frame <= decodedTo + kFarthestSkip;
    if (!near) decoder->Seek(frame);

    // With frames 0 to 1024 held and 1024 wanted from 735, the last 289 are kept and 735 are
    // decoded.
    const std::int64_t keptFrames = near ? std::max<std::int64_t>(decodedTo - frame, 0) : 0;
    decoded.erase(decoded.begin(), decoded.end() - keptFrames * channels);
    // After a short jump the skipped frames are decoded too: from 1024 on to 2000 the buffer
    // starts at 1024, and SamplesFrom steps over the first 976.
    decodedFrom = near ? std::min(frame, decodedTo) : frame;
    decoded.reserve((kFarthestSkip + input.size()) * channels);
    decoded.resize((frame - decodedFrom + input.size()) * channels);
    decoder->Read(std::span(decoded).subspan(keptFrames * channels));
}

}  // namespace vantoro
