#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"

namespace vantoro {

class AnalyzeAudio;
class Material;

/// Moves the sky's aurora and its horizon colour with the music. It reads eight bands.
class SkyboxShaderAudioVisualization : public Component {
public:
    Ref<AnalyzeAudio> audioData;
    std::shared_ptr<Material> SkyboxMaterial;

    std::string _Color2Var = "_Color2";  ///< Empty leaves the horizon colour to others.
    std::string _TopSinFrequencyVar = "_TopSinFrequency", _BottomSinFrequencyVar = "_BottomSinFrequency";
    std::string _ExponentTopLimVar = "_ExponentTopLim", _ExponentBottomLimVar = "_ExponentBottomLim";

    float hueMin = 0, hueRange = 0, saturationMin = 0, saturationRange = 0, brightnessMin = 0,
          brightnessRange = 0;
    // "Min" is the value in silence, and may be the larger.
    Vec2 ExponentTopLimMin, ExponentTopLimMax, ExponentBottomLimMin, ExponentBottomLimMax;
    float TopSinFrequencyMin = 0, TopSinFrequencyMax = 0, BottomSinFrequencyMin = 0,
          BottomSinFrequencyMax = 0;
    // Shares of the way covered in a second.
    float hueSpeedChange = 1, saturationSpeedChange = 1;
    float topSinFrequencySpeedChange = 1, bottomSinFrequencySpeedChange = 1;
    float topExponentSpeedChange = 1, bottomExponentSpeedChange = 1;

    float saturation = 0, avgBands = 0, hue = 0;
    float topSinFrequency = 0, bottomSinFrequency = 0, topExponentMult = 0, bottomExponentMult = 0;

    void OnFirstFrame() override;
    void OnUpdate(float deltaTime) override;

private:
    void MoveHorizonColor(float deltaTime);
    void MoveWaves(float deltaTime);
    void MoveExponents(float deltaTime);

    int colorId = 0, topFrequencyId = 0, bottomFrequencyId = 0, topExponentId = 0, bottomExponentId = 0;
};

}  // namespace vantoro
