/*
 * Reduces a spectrum to band levels, smoothed copies of them and an overall amplitude, each
 * measured against the highest value so far. OnFirstFrame sizes the arrays, so it has to run
 * before Analyze. Each update reads the samples and passes them through four steps, every one of
 * which needs the results of those before it.
 */
#include "presentation/music/AnalyzeAudio.h"

#include <algorithm>
#include <numeric>

namespace vantoro {
namespace {

// Cancels out of the shares while AudioProfile is 0, since the maxima grow by it too. With another
// seed it decides how soon the music outgrows that seed.
constexpr float kBandScale = 10;

/// Silence has no maximum yet.
float ShareOf(float value, float highest) { return highest > 0 ? value / highest : 0; }

float Sum(const std::vector<float>& values) { return std::accumulate(values.begin(), values.end(), 0.f); }

}  // namespace

void AnalyzeAudio::OnFirstFrame() {
    // The upper limit keeps the band index inside frequencyDistribution, which has kBins entries.
    FrequencyBands = Clamp(FrequencyBands, 0, kBins);
    for (auto* values : {&AudioBand, &AudioBandBuffer, &stereoBandSpread, &frequencyBand, &bandBuffer})
        values->assign(FrequencyBands, 0);
    freqBandHighest.assign(FrequencyBands, AudioProfile);
    // Checked before the cast, so a number outside the enum's range falls back to Blackman.
    const bool known =
        FrequencyReadMethod >= 0 && FrequencyReadMethod <= static_cast<int>(FFTW::BlackmanHarris);
    fftw = known ? static_cast<FFTW>(FrequencyReadMethod) : FFTW::Blackman;
    for (int band = 0; band < FrequencyBands; ++band)
        frequencyDistribution[band] = DistributionAt(static_cast<float>(band) / FrequencyBands);
}

void AnalyzeAudio::OnUpdate(float deltaTime) {
    if (!audioSource || !audioSource->IsPlaying()) return;
    audioSource->ReadSpectrum(samplesLeft, fftw);
    Analyze(deltaTime);
}

void AnalyzeAudio::Analyze(float deltaTime) {
    CloseBands();
    SmoothBands(deltaTime);
    NormalizeBands();
    MeasureAmplitude();
}

// Rounding a share between 0 and 1 leaves just the curve's two ends to evaluate. Bins and bands
// thus get exactly equal numbers, which the comparison in CloseBands depends on.
float AnalyzeAudio::DistributionAt(float share) const {
    return FrequencyDistributionCurve.Evaluate(static_cast<float>(RoundToInt(share)));
}

// Only the left channel is read, so the right adds nothing. The sums run on from one band into the next.
void AnalyzeAudio::CloseBands() {
    const bool hearsLeft = channel == Channel::Stereo || channel == Channel::Left;
    float left = 0, sum = 0;
    for (int bin = 0, band = 0; bin < kBins && band < FrequencyBands; ++bin) {
        // Higher bins weigh more. With every sample at 1 and a flat curve, the first three bins
        // close a band each: `left` is 1, 3 and 3, `sum` is 1, 4 and 5, and the bands become 10,
        // 40 and 50.
        left += samplesLeft[bin] * static_cast<float>(bin + 1);
        if (hearsLeft) sum += left;
        if (DistributionAt(static_cast<float>(bin) / kBins) != frequencyDistribution[band]) continue;
        // Bin 0 would divide by zero.
        if (bin > 0) {
            left /= static_cast<float>(bin);
            sum /= static_cast<float>(bin);
        }
        frequencyBand[band] = sum * kBandScale;
        stereoBandSpread[band++] = left;
    }
}

void AnalyzeAudio::SmoothBands(float deltaTime) {
    for (int band = 0; band < FrequencyBands; ++band) {
        const float speed =
            frequencyBand[band] > bandBuffer[band] ? bufferIncreaseSpeed : bufferDecreaseSpeed;
        // Moves part of the way towards the band: from 10 towards 20 with a delta of 0.1 and a
        // speed of 5, it reaches 15.
        bandBuffer[band] = Lerp(bandBuffer[band], frequencyBand[band], deltaTime * speed);
    }
}

void AnalyzeAudio::NormalizeBands() {
    for (int band = 0; band < FrequencyBands; ++band) {
        // Raised before dividing, so a new peak gives a share of 1. It does not sink again: after
        // a peak of 20, a level of 5 gives 0.25.
        freqBandHighest[band] = std::max(freqBandHighest[band], frequencyBand[band]);
        AudioBand[band] = Clamp01(ShareOf(frequencyBand[band], freqBandHighest[band]));
        AudioBandBuffer[band] = Clamp01(ShareOf(bandBuffer[band], freqBandHighest[band]));
    }
}

void AnalyzeAudio::MeasureAmplitude() {
    amplitudeHighest = std::max(amplitudeHighest, Sum(AudioBand));
    Amplitude = ShareOf(Sum(AudioBand), amplitudeHighest);
    // Measured against the unsmoothed peak, so that both amplitudes share one scale.
    AmplitudeBuffer = ShareOf(Sum(AudioBandBuffer), amplitudeHighest);
}

}  // namespace vantoro
