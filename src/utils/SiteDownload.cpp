/*
 * Chooses the log level by whether a game server is connected at the moment of the call.
 */
#include "utils/SiteDownload.h"

#include "utils/CoreServices.h"
#include "utils/Logger.h"

namespace zt {

int SiteDownload::failureLevel() {
    return CoreServices::gameServerConnected() ? Logger::WARN : Logger::INFO;
}

}  // namespace zt
