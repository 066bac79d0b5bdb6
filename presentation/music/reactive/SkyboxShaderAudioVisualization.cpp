/*
 * Turns band levels into properties of the sky material. Property ids are looked up once; after
 * that the horizon colour, the wave frequencies and the exponent limits ease toward their targets
 * each frame, so the eased fields must carry over between frames.
 */
#include "presentation/music/reactive/SkyboxShaderAudioVisualization.h"

#include "engine/render/resources/Material.h"
#include "presentation/music/AnalyzeAudio.h"

namespace vantoro {

void SkyboxShaderAudioVisualization::OnFirstFrame() {
    // An id left at 0 makes OnUpdate skip the horizon colour.
    if (!_Color2Var.empty()) colorId = PropertyId(_Color2Var);
    topFrequencyId = PropertyId(_TopSinFrequencyVar);
    bottomFrequencyId = PropertyId(_BottomSinFrequencyVar);
    topExponentId = PropertyId(_ExponentTopLimVar);
    bottomExponentId = PropertyId(_ExponentBottomLimVar);
}

void SkyboxShaderAudioVisualization::OnUpdate(float deltaTime) {
    if (colorId != 0) MoveHorizonColor(deltaTime);
    MoveWaves(deltaTime);
    MoveExponents(deltaTime);
}

void SkyboxShaderAudioVisualization::MoveHorizonColor(float deltaTime) {
    const std::vector<float>& bands = audioData->AudioBand;
    const float treble = (bands.at(4) + bands.at(5) + bands.at(6) + bands.at(7)) * 0.25f;
    avgBands = Lerp(avgBands, treble, hueSpeedChange * deltaTime);
    // The remainder wraps the hue: 0.9 + 0.5 * 0.4 = 1.1 becomes 0.1.
    hue = std::fmod(hueMin + avgBands * hueRange, 1.f);
    // Louder music drains the colour: amplitude 1 aims at saturationMin, 0 at the minimum plus the
    // whole range.
    const float wantedSaturation = saturationMin + saturationRange * (1 - audioData->Amplitude);
    saturation = Lerp(saturation, wantedSaturation, saturationSpeedChange * deltaTime);
    SkyboxMaterial->SetColor(colorId, HsbColor{hue, saturation, brightnessMin + brightnessRange}.ToColor());
}

void SkyboxShaderAudioVisualization::MoveWaves(float deltaTime) {
    const float top = Lerp(TopSinFrequencyMin, TopSinFrequencyMax, audioData->AudioBand.at(3));
    const float bottom = Lerp(BottomSinFrequencyMin, BottomSinFrequencyMax, audioData->AudioBand.at(0));
    // At speed 1, a frame of 0.02 s covers 2 percent of the gap that is left.
    topSinFrequency = Lerp(topSinFrequency, top, topSinFrequencySpeedChange * deltaTime);
    bottomSinFrequency = Lerp(bottomSinFrequency, bottom, bottomSinFrequencySpeedChange * deltaTime);
    SkyboxMaterial->SetFloat(topFrequencyId, topSinFrequency);
    SkyboxMaterial->SetFloat(bottomFrequencyId, bottomSinFrequency);
}

void SkyboxShaderAudioVisualization::MoveExponents(float deltaTime) {
    const std::vector<float>& bands = audioData->AudioBand;
    // Here the band level itself is eased, and the one result then moves both components of the
    // limit.
    topExponentMult = Lerp(topExponentMult, bands.at(2), topExponentSpeedChange * deltaTime);
    bottomExponentMult = Lerp(bottomExponentMult, bands.at(1), bottomExponentSpeedChange * deltaTime);
    const Vec2 top = Lerp(ExponentTopLimMin, ExponentTopLimMax, topExponentMult);
    const Vec2 bottom = Lerp(ExponentBottomLimMin, ExponentBottomLimMax, bottomExponentMult);
    SkyboxMaterial->SetVector(topExponentId, {top.x, top.y});
    SkyboxMaterial->SetVector(bottomExponentId, {bottom.x, bottom.y});
}

}  // namespace vantoro
