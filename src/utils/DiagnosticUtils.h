#pragma once

#include <optional>
#include <string>

namespace zt {

/// The device data and remote configuration that support tickets carry.
class DiagnosticUtils {
  public:
    struct DiagnosticInfo {
        std::optional<std::string> osVersion;
        std::optional<std::string> remoteConfigs;
        std::optional<std::string> deviceModel;
    };
    /// Never fails: what cannot be read stays empty, and the error is reported.
    static DiagnosticInfo getDiagnosticInfo();
};

}  // namespace zt
