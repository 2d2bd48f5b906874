/*
 * Collects device facts and the remote configuration into one record and logs them, turning
 * exceptions into an error report.
 */
#include "utils/DiagnosticUtils.h"

#include "utils/CoreServices.h"
#include "utils/DeviceID.h"
#include "utils/Logger.h"

namespace zt {

DiagnosticUtils::DiagnosticInfo DiagnosticUtils::getDiagnosticInfo() {
    DiagnosticInfo info;
    try {
        // Read first, and it throws when the device-information service is missing; all three
        // fields then stay empty, remoteConfigs included.
        std::string device = DeviceID::getDeviceInfo();
        if (CoreServices::deviceInfoAvailable()) {
            info.osVersion = CoreServices::deviceInfo("os.version");
            info.deviceModel = CoreServices::deviceInfo("model");
        }
        info.remoteConfigs = CoreServices::remoteAllConfigs();
        CoreServices::log("Device Info: " + device + " FBRemoteConfigs: " + *info.remoteConfigs,
                          Logger::DEBUG);
    } catch (const std::exception& e) {
        CoreServices::logError(std::string("DiagnosticUtils.getDiagnosticInfo: ") + e.what());
    }
    return info;
}

}  // namespace zt
