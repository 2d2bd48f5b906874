/*
 * Builds notification lists by putting the app's own entries after the server's. withLocal() joins
 * the four-field records of localEntries(), while forProfileMenu() builds its strings itself
 * because stored notices need a fifth field there. The user and the menu hooks are read afresh on
 * each call, and nothing is kept between calls.
 */
#include "graphics/menu/MenuNotifications.h"

#include "game/DIVUUser.h"
#include "graphics/menu/MenuSeams.h"
#include "utils/ResourceBundle.h"

namespace zt {

bool MenuNotifications::recapAvailable() {
    return MenuSeams::hooks().recapAvailable(true);
}

std::vector<std::vector<std::string>> MenuNotifications::localEntries(bool recap, bool withRecap) {
    std::vector<std::vector<std::string>> out;
    auto user = DIVUUser::getInstance();
    if (!user) return out;
    // One missing detail or a guest mail address is enough to count the profile as incomplete.
    if (user->name.empty() || user->sex.empty() || user->birthDate == 0 ||
        user->email.find("@guest") != std::string::npos)
        out.push_back({ResourceBundle::get("completeYourProfile"), "0xFF0000", "app//profile", "Zentaro"});
    if (withRecap && recap)
        out.push_back(
            {ResourceBundle::get("recap", std::to_string(RECAP_YEAR)), "0xFF0000", "app//recap", "Zentaro"});
    for (auto& n : MenuSeams::hooks().messageNotices()) {
        // Shorter notices are dropped and longer ones cut to four fields, which lets withLocal()
        // read e[0] to e[3] without a size check.
        if (n.size() < 4) continue;
        n.resize(4);
        out.push_back(std::move(n));
    }
    return out;
}

std::vector<std::string> MenuNotifications::withLocal(const pf::Value& serverList, bool withRecap) {
    std::vector<std::string> out;
    if (serverList.isList())
        for (const auto& n : *serverList.list()) out.push_back(n.toText());
    for (const auto& e : localEntries(recapAvailable(), withRecap))
        out.push_back(e[0] + ";" + e[1] + ";" + e[2] + ";" + e[3]);
    return out;
}

std::vector<std::string> MenuNotifications::forProfileMenu(const pf::Value& serverList) {
    std::vector<std::string> out;
    // Non-text items are skipped here, whereas withLocal() turns each item into text.
    if (serverList.isList())
        for (const auto& n : *serverList.list())
            if (n.isText()) out.push_back(n.toText());
    auto user = DIVUUser::getInstance();
    if (!user) return out;
    if (user->name.empty() || user->sex.empty() || user->birthDate == 0 ||
        user->email.find("@guest") != std::string::npos)
        out.push_back(ResourceBundle::get("completeYourProfile") + ";0xFF0000;app//profile;Zentaro;user");
    if (recapAvailable())
        out.push_back(ResourceBundle::get("recap", std::to_string(RECAP_YEAR)) +
                      ";0xFF0000;app//recap;Zentaro");
    for (const auto& n : MenuSeams::hooks().messageNotices()) {
        if (n.size() < 4) continue;
        std::string entry;
        for (size_t i = 0; i < 5; ++i) {
            if (i) entry += ";";
            // A four-field notice a, b, c, d becomes "a;b;c;d;social"; a sixth field would be left
            // out.
            entry += i < n.size() ? n[i] : std::string("social");
        }
        out.push_back(entry);
    }
    return out;
}

}  // namespace zt
