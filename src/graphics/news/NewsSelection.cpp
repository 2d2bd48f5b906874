// The news loader: which item the lobby shows, and its placeholders.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>

#include "game/DIVUUser.h"
#include "graphics/news/NewsInternal.h"
#include "graphics/news/NewsLoader.h"
#include "graphics/shell/Entry.h"
#include "utils/AppShell.h"
#include "utils/DateFormatter.h"
#include "utils/DeviceID.h"
#include "utils/Register.h"
#include "utils/RemoteConfigFirebase.h"
#include "utils/ResourceBundle.h"

namespace zt {

namespace {

constexpr double WEEK_MS = 7.0 * 24 * 60 * 60 * 1000;

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

/// Why the item does not show now; empty when it may.
const char* skipReason(const NewsItem& n, double nowMs, double accountAgeMs, bool newsForNewUsersOff) {
    if (!n.visible) return "hidden";
    if ("_" + n.locale != ResourceBundle::getUserPreferredLocale()) return "another locale";
    if (n.startDate > 0 && n.startDate > nowMs) return "not started";
    if (n.endDate != 0 && n.endDate < nowMs) return "ended";
    // The feed's texts are lowered; the app's own label and key are compared as they are.
    const std::string edition = news::lowered(n.premiumVersion);
    if (contains(edition, "tarvo")) return "another product";
    if (!n.appVersion.empty() && news::lowered(n.appVersion) != AppShell::getAppVersion())
        return "another version";
    if (!n.premiumVersion.empty() && n.premiumVersion != "premium2014" &&
        !contains(edition, AppShell::getAppGameType()))
        return "another edition";
    // The feed names the platforms in lower case; this app reads as the "android" one.
    if (!n.operationSystem.empty() && !contains(n.operationSystem, "android")) return "another platform";
    if (!n.promoted() && NewsLoader::isSeen(n.id)) return "seen";
    if (!n.promoted() && accountAgeMs < WEEK_MS && newsForNewUsersOff) return "new account";
    return nullptr;
}

/// The moment of a placeholder: a time, a date and a time, or a date, by the name's beginning.
std::string formatMoment(const std::string& name, double ms) {
    // The machine's own conventions, not the app's language: the reader's clock and calendar.
    const std::string locale = AppShell::deviceLocale();
    if (name.rfind("datetime", 0) == 0)
        return DateFormatter::formatDateShortLocale(ms, locale) + " " +
               DateFormatter::formatTimeShortLocale(ms, locale);
    if (name.rfind("time", 0) == 0) return DateFormatter::formatTimeShortLocale(ms, locale);
    return DateFormatter::formatDateShortLocale(ms, locale);
}

}  // namespace

std::optional<NewsItem> NewsLoader::getCurrentNews() {
    auto user = DIVUUser::getInstance();
    if (!user || DeviceID::isQuelmarDevice() || Register::getInstance().getBoolean("play_pass"))
        return std::nullopt;
    const double nowMs = news::now();
    const double accountAge = nowMs - user->creationDate;
    // No default: where the setting is absent, new accounts see news.
    const bool offForNewUsers = RemoteConfigFirebase::getString("ENABLE_NEWS_FOR_NEW_USER", "") == "false";
    std::optional<size_t> found;
    for (size_t i = 0; i < news.size(); ++i) {
        const NewsItem& n = news[i];
        if (skipReason(n, nowMs, accountAge, offForNewUsers)) continue;
        if (n.overlayItem()) {
            // Each passing overlay item is prepared in turn, so the last one before the card stays.
            const NewsItem overlay = n;
            news::run().owner.delayedCall(1.0, [overlay] {
                if (auto* me = NewsLoader::get()) me->prepareOverlay(overlay);
            });
            if (n.showOverlay) continue;
        }
        found = i;
        break;
    }
    if (!found) {
        currentNews.reset();
        return std::nullopt;
    }
    fillPlaceholders(news[*found]);
    currentNews = news[*found];
    return currentNews;
}

void NewsLoader::fillPlaceholders(NewsItem& item) {
    std::stringstream pairs(item.contentVariables);
    std::string pair;
    while (std::getline(pairs, pair, ';')) {
        const auto eq = pair.find('=');
        if (eq == std::string::npos || eq == 0) continue;
        const std::string name = pair.substr(0, eq);
        char* end = nullptr;
        const std::string value = pair.substr(eq + 1);
        const double ms = std::strtod(value.c_str(), &end);
        if (value.empty() || !end || *end != '\0' || !std::isfinite(ms)) {
            news::log().warn("news {}: the placeholder {} has no moment: {}", item.id, name, value);
            continue;
        }
        const std::string text = formatMoment(name, ms);
        news::replaceFirst(item.title, "{" + name + "}", text);
        news::replaceFirst(item.content, "{" + name + "}", text);
    }
}

}  // namespace zt
