/*
 * Connects the referee's facts to the app's message bundle and supplies the fallbacks for hooks
 * that were left empty, so callers of random() and text() need no checks of their own.
 */
#include "parchis/system/ParchisFacts.h"

#include <random>

#include "utils/ResourceBundle.h"

namespace zt {

ParchisFacts ParchisFacts::fromApp() {
    ParchisFacts f;
    f.readFromApp();
    f.messageText = [](const std::string& key, const std::vector<std::string>& args) {
        std::vector<pf::Value> values(args.begin(), args.end());
        const std::string text = ResourceBundle::getMessages()->getString(key, values);
        // NO_HAVS becomes an empty string here, which text() in turn replaces by the key.
        return text == ResourceBundle::NO_HAVS ? std::string() : text;
    };
    return f;
}

double ParchisFacts::random() const {
    if (systemRandom) return systemRandom();
    std::random_device device;
    return std::uniform_real_distribution<double>(0.0, 1.0)(device);
}

std::string ParchisFacts::text(const std::string& key, const std::vector<std::string>& args) const {
    const std::string found = messageText ? messageText(key, args) : std::string();
    return found.empty() ? key : found;
}

}  // namespace zt
