#pragma once

#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

namespace vantoro {

class AnalyzeAudio;
class Material;

/// Drives a colour or a number of its object's material with one band.
class AudioParamMaterial : public Component {
public:
    enum class ValueType { Color, Float };

    Ref<AnalyzeAudio> audioData;
    int band = 0;
    bool useBuffer = false;
    float sensitivity = 0;
    Color Tint;
    ValueType valueType = ValueType::Color;
    std::string ShaderProperty = "_EmissionColor";
    std::shared_ptr<Material> material;

    void OnFirstFrame() override;
    void OnUpdate(float deltaTime) override;

private:
    int propertyId = 0;
};

}  // namespace vantoro
