#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace zt {

class Register;

/// The environment and game-server address that the staff menu forces for
/// the next start. They decide where the app connects, and so where the
/// user's credentials go: the store keeps them with a seal made under the
/// staff password, and at start they count only when the seal holds, the
/// environment is a known one and the address is one of the staff's own
/// endpoints. Anything else in the store is logged and ignored.
class StaffOverrides {
  public:
    static constexpr const char* ENV_KEY = "ENV";
    static constexpr const char* IP_KEY = "IP";
    static constexpr const char* SEAL_KEY = "ENV_SEAL";

    /// The staff endpoints of the game servers (display name, address): the staff setting
    /// "staff_servers", entries "name|address" separated by ";".
    static std::vector<std::pair<std::string, std::string>> servers();
    static bool isKnownEnvironment(const std::string& env);
    /// Writes the environment (none clears it) and the address (none keeps the stored one), with their seal.
    static void store(Register& store, const std::optional<std::string>& env,
                      const std::optional<std::string>& address);
    /// What the store forces, where the staff check allows it.
    struct Forced {
        std::optional<std::string> env;
        std::optional<std::string> address;
    };
    static Forced read(Register& store);

  private:
    static std::string seal(const std::string& env, const std::string& address);
};

}  // namespace zt
