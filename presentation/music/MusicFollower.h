#pragma once

#include "engine/scene/Component.h"

namespace vantoro {

class AnalyzeAudio;
class MusicManager;

/// Points an analyser at whichever music is playing. Decoration is only seen, so in frames that are not
/// drawn the analyser gets no source and nothing is decoded for it.
class MusicFollower : public Component {
public:
    Ref<MusicManager> musicManager;
    Ref<AnalyzeAudio> analyzer;

    void OnUpdate(float deltaTime) override;
};

}  // namespace vantoro
