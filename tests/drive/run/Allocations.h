#pragma once

#include <cstdint>

namespace vantoro {

/// How often this thread has called operator new. Bullet's memory comes that way too.
std::int64_t AllocationCount();

}  // namespace vantoro
