/*
 * Answers what the game asks of the system around it: the data folder, the locale, the clipboard
 * and the browser. Most answers come from SDL, and a refusal is logged and turned into a fallback
 * path or false rather than thrown. IsPhone, the DataFolder without options and OpenLink need a
 * living engine or window.
 */
#include "engine/platform/Platform.h"

#include <SDL.h>

#include <cstdlib>
#include <memory>

#include "engine/base/Log.h"
#include "engine/platform/Window.h"

namespace vantoro::Platform {
namespace {

template <class T>
std::unique_ptr<T, void (*)(void*)> Owned(T* fromSdl) {
    // A null from SDL is fine here, as unique_ptr calls its deleter only on a pointer that is not
    // null.
    return {fromSdl, SDL_free};
}

std::string UsersDataFolder(const EngineOptions& options) {
    if (const auto path = Owned(SDL_GetPrefPath(options.company.c_str(), options.product.c_str())))
        return path.get();

    // SDL gives no path when it cannot make the folder. The game still runs, and each save reports its
    // failure.
    Log::Warning("Cannot make the data folder: {}", SDL_GetError());
    const char *data = std::getenv("XDG_DATA_HOME"), *home = std::getenv("HOME");
    const std::string base = data ? data : std::string(home ? home : "") + "/.local/share";
    return fmt::format("{}/{}/{}/", base, options.company, options.product);
}

}  // namespace

bool IsPhone() { return Engine::Current().Options().phone; }

const std::string& DataFolder() { return DataFolder(Engine::Current().Options()); }

const std::string& DataFolder(const EngineOptions& options) {
    if (options.dataFolder.empty()) {
        // Worked out on the first call that gets here and kept for the process, so the returned
        // reference stays valid.
        static const std::string users = UsersDataFolder(options);
        return users;
    }
    return options.dataFolder;
}

std::string Locale() {
    const auto locales = Owned(SDL_GetPreferredLocales());
    if (!locales || !locales->language) return "";
    return locales->country ? fmt::format("{}_{}", locales->language, locales->country) : locales->language;
}

bool SetClipboard(const std::string& text, std::string* whyNot) {
    if (SDL_SetClipboardText(text.c_str()) == 0) return true;
    // Copied before logging, since a later SDL call may overwrite the message.
    const std::string error = SDL_GetError();
    Log::Warning("Could not copy to the clipboard: {}", error);
    if (whyNot) *whyNot = error;
    return false;
}

std::string Clipboard() {
    // SDL answers an empty text, not null, also when it has no clipboard.
    return Owned(SDL_GetClipboardText()).get();
}

bool OpenLink(const std::string& address) {
    const bool onDesktop = Window::Current().OnDesktop();
    if (onDesktop && SDL_OpenURL(address.c_str()) == 0) return true;
    // SDL is not asked without a desktop, so its last error would belong to something else.
    Log::Warning("Could not open {}: {}", address, onDesktop ? SDL_GetError() : "there is no desktop");
    return false;
}

}  // namespace vantoro::Platform
