/*
 * Names each request status for logs and messages, in the enum's order.
 */
#include "services/games/GamesService.h"

#include "core/EnumNames.h"

namespace vantoro {

std::string NameOf(RequestStatus status) {
    return NameAmong(status, {"Success", "NotAvailable", "NotSignedIn", "BadInput", "StorageError"});
}

}  // namespace vantoro
