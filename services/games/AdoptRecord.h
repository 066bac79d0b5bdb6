#pragma once

#include <memory>

namespace vantoro {

class Global;

/// Makes a record from the cloud the live one and applies its options. It is saved with the next save.
void AdoptRecord(const std::shared_ptr<Global>& record);

}  // namespace vantoro
