#include "platform/native/LaunchLinks.h"

#include "platform/native/AttributionKit.h"
#include "platform/native/PushKit.h"

namespace pf {

std::vector<std::string> LaunchLinks::take(const std::vector<std::string>& args) {
    std::vector<std::string> rest;
    std::string link, params, payload;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        bool hasValue = i + 1 < args.size();
        if (a == "--deep-link" && hasValue)
            link = args[++i];
        else if (a == "--link-params" && hasValue)
            params = args[++i];
        else if (a == "--push-payload" && hasValue)
            payload = args[++i];
        else
            rest.push_back(a);
    }
    if (!link.empty()) AttributionKit::instance().deliverLink(link, params, false);
    if (!payload.empty()) PushKit::instance().setLaunchNotification(payload);
    return rest;
}

}  // namespace pf
