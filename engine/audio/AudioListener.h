#pragma once

#include "engine/scene/Component.h"

namespace vantoro {

/// The ears that spatial sources are heard with. The one enabled last counts.
class AudioListener : public Component {
public:
    static inline Ref<AudioListener> current;

    void OnEnable() override { current = this; }
};

}  // namespace vantoro
