/*
 * Writes and reads back the forced environment and server address, bound together by a keyed hash
 * over both. store() computes the seal from what the register holds after its writes, and read()
 * recomputes it from the same keys, so both sides must treat a missing value as an empty string.
 * Without a staff password no seal can match, and read() forces nothing.
 */
#include "graphics/shell/StaffOverrides.h"

#include "game/UserRegisterService.h"
#include "graphics/screen/EnvPassDialog.h"
#include "utils/Logger.h"
#include "utils/Register.h"
#include "utils/ZTStringUtils.h"

namespace zt {

namespace {

Logger& staffLog() {
    static Logger& log = Logger::getLogger("StaffOverrides");
    return log;
}

bool sameSeal(const std::string& a, const std::string& b) {
    // An empty stored seal is refused here, so two empty strings do not count as a match.
    if (a.empty() || a.size() != b.size()) return false;
    // Every character is compared, so the time says nothing of where a guess goes wrong.
    unsigned diff = 0;
    for (size_t i = 0; i < a.size(); ++i) diff |= static_cast<unsigned>(a[i] ^ b[i]);
    return diff == 0;
}

}  // namespace

// Parses leniently: "Alpha | a1;Beta;|b2" yields only (Alpha, a1), since Beta has no bar and the
// last entry no name. Further bars in an entry stay in the address.
std::vector<std::pair<std::string, std::string>> StaffOverrides::servers() {
    std::vector<std::pair<std::string, std::string>> out;
    const std::string setting = EnvPassDialog::staffSetting("staff_servers");
    for (size_t start = 0; start < setting.size();) {
        size_t end = setting.find(';', start);
        if (end == std::string::npos) end = setting.size();
        const std::string entry = setting.substr(start, end - start);
        start = end + 1;
        const size_t bar = entry.find('|');
        if (bar == std::string::npos) continue;
        const std::string name = ZTStringUtils::trim(entry.substr(0, bar));
        const std::string address = ZTStringUtils::trim(entry.substr(bar + 1));
        if (!name.empty() && !address.empty()) out.emplace_back(name, address);
    }
    return out;
}

bool StaffOverrides::isKnownEnvironment(const std::string& env) {
    return env == "prod" || env == "dev" || env == "homo" || env == "local";
}

// The hashed text is part of the stored format: changing it, or the staff password, voids the
// overrides already stored.
std::string StaffOverrides::seal(const std::string& env, const std::string& address) {
    const std::string password = EnvPassDialog::staffSetting(EnvPassDialog::SETTING);
    if (password.empty()) return "";
    return UserRegisterService::hashHmac(password, "ENV=" + env + ";IP=" + address).value_or("");
}

void StaffOverrides::store(Register& st, const std::optional<std::string>& env,
                           const std::optional<std::string>& address) {
    if (env)
        st.setValue(ENV_KEY, *env);
    else
        st.deleteKey(ENV_KEY);
    if (address) st.setValue(IP_KEY, *address);
    // Read back instead of taken from the arguments, because an address that was not passed may
    // still be stored and must be covered by the seal.
    const std::string storedEnv = st.hasKey(ENV_KEY) ? st.getString(ENV_KEY) : std::string();
    const std::string storedIp = st.hasKey(IP_KEY) ? st.getString(IP_KEY) : std::string();
    if (storedEnv.empty() && storedIp.empty())
        st.deleteKey(SEAL_KEY);
    else
        st.setValue(SEAL_KEY, seal(storedEnv, storedIp));
}

StaffOverrides::Forced StaffOverrides::read(Register& st) {
    Forced out;
    if (!st.hasKey(ENV_KEY)) return out;
    const std::string env = st.getString(ENV_KEY);
    const std::string ip = st.hasKey(IP_KEY) ? st.getString(IP_KEY) : std::string();
    const std::string kept = st.hasKey(SEAL_KEY) ? st.getString(SEAL_KEY) : std::string();
    // Checked before the values are looked at; a mismatch drops environment and address together.
    if (!sameSeal(kept, seal(env, ip))) {
        staffLog().warn("The stored environment override was not made by the staff menu; it is ignored");
        return out;
    }
    if (!isKnownEnvironment(env)) {
        staffLog().warn("The stored environment \"{}\" is unknown; it is ignored", env);
        return out;
    }
    out.env = env;
    // An address counts only with "prod"; with another environment it is left out without a
    // warning.
    if (env == "prod" && !ip.empty()) {
        bool own = false;
        // Compared with the current list, so an endpoint since removed from the setting no longer
        // counts, though the environment stays forced.
        for (const auto& s : servers()) own = own || s.second == ip;
        if (own)
            out.address = ip;
        else
            staffLog().warn("The stored server address is none of the staff endpoints; it is ignored");
    }
    return out;
}

}  // namespace zt
