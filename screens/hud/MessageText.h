#pragma once

#include <string_view>

#include "engine/scene/Component.h"

namespace vantoro {

class Label;

/// The one hint line, near the top of the screen.
class MessageText : public Component {
public:
    static void Show(std::string_view message, bool lowerPosition);
    static void Hide();
    static bool IsActive();

    Ref<Label> text;

    void OnCreate() override;

private:
    static inline Ref<MessageText> instance;
};

}  // namespace vantoro
