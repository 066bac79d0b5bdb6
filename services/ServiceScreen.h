#pragma once

#include "engine/base/Event.h"
#include "engine/scene/Component.h"

namespace vantoro {

class Selectable;

/// A screen of one of the local services. It lies over the game's own screen, and has the back key and the
/// focus until it is closed. Opening one closes any other.
class ServiceScreen : public Component {
public:
    /// Still true for the rest of the frame in which it closes, so that one press goes back only once.
    static bool Showing() { return static_cast<bool>(current); }

    /// Destroys its object.
    void Close();

    Event<> closed;
    Ref<Selectable> firstFocus;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnUpdate(float deltaTime) override;

private:
    static inline Ref<ServiceScreen> current;

    Ref<Selectable> earlierFocus;
};

}  // namespace vantoro
