#pragma once

#include <functional>

namespace vantoro {

/// Does the work in a copy of this process, which must have no engine yet, and waits. Throws when it fails.
void InOwnProcess(const std::function<void()>& work);

}  // namespace vantoro
