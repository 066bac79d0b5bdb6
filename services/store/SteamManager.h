#pragma once

#include "core/text/Language.h"

/// Where a desktop store's build would ask the store. The game is connected to none.
namespace vantoro::SteamManager {

constexpr Language GetSteamLanguage() { return Language::EN; }

}  // namespace vantoro::SteamManager
