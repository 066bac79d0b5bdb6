#pragma once

#include <string>
#include <string_view>

#include "engine/assets/Data.h"

namespace vantoro {

/// The texts of the local services' own screens, from assets/texts/services.json, in the game's language.
class ServiceTexts {
public:
    /// A key that the table lacks stands for itself.
    std::string operator[](std::string_view key) const;

private:
    Data table = Data::Load("texts/services.json");
};

}  // namespace vantoro
