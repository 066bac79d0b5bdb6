#pragma once

#include <functional>
#include <string>

#include "engine/ui/Label.h"

namespace vantoro {

/// Rewrites the label on its object each time that is shown: for a text that no panel has to know about.
class LiveText : public Component {
public:
    explicit LiveText(std::function<std::string()> compose) : compose(std::move(compose)) {}

    void OnEnable() override { GetObject().Get<Label>()->SetText(compose()); }

private:
    std::function<std::string()> compose;
};

}  // namespace vantoro
