#pragma once

#include <array>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/math/Curve.h"

namespace vantoro {

/// Turns what a source is playing into a few numbers for decoration to move with. While the source is unset
/// or stopped they keep their last values.
class AnalyzeAudio : public Component {
public:
    enum class Channel { Stereo, Left, Right };
    using FFTW = SpectrumWindow;
    static constexpr int kBins = 64;

    Ref<AudioSource> audioSource;
    /// Only its two ends count. Bands close bin by bin from the bottom of the spectrum; when the ends differ,
    /// the upper bands do so from its middle.
    Curve FrequencyDistributionCurve;
    int FrequencyBands = 8;  ///< At most kBins.
    float AudioProfile = 0;  ///< Seeds every band's maximum.
    Channel channel = Channel::Stereo;
    int FrequencyReadMethod = 0;  ///< An FFTW; anything else means Blackman.
    float bufferDecreaseSpeed = 1, bufferIncreaseSpeed = 1;

    // The results. "Buffer" ones are smoothed; all but the spread run from 0 to 1.
    std::vector<float> AudioBand, AudioBandBuffer, stereoBandSpread;
    float Amplitude = 0, AmplitudeBuffer = 0;

    // The working.
    FFTW fftw = FFTW::Blackman;
    std::array<float, kBins> frequencyDistribution{}, samplesLeft{};
    std::vector<float> frequencyBand, bandBuffer, freqBandHighest;
    float amplitudeHighest = 0;

    float Band(int band, bool smoothed) const { return (smoothed ? AudioBandBuffer : AudioBand).at(band); }
    float Loudness(bool smoothed) const { return smoothed ? AmplitudeBuffer : Amplitude; }
    /// Works the results out from samplesLeft.
    void Analyze(float deltaTime);

    void OnFirstFrame() override;
    void OnUpdate(float deltaTime) override;

private:
    float DistributionAt(float share) const;
    void CloseBands();
    void SmoothBands(float deltaTime);
    void NormalizeBands();
    void MeasureAmplitude();
};

}  // namespace vantoro
