/*
 * Turns raw values into the text the tournament screens show: letter case, message keys, server
 * errors, the ticking clock and dates. The functions keep no state of their own; locale, messages
 * and the sound switch are asked for at each call. Message look-ups go through messageOrEmpty
 * where a missing key must be told from a real text. The clock lives in the caller, which passes
 * each result of countDown back in for the next second.
 */
#include "tournament/TournamentText.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/loop/EventLoop.h"
#include "sound/AudiosDownloader.h"
#include "sound/GameSoundsFiles.h"
#include "sound/SoundMananger.h"
#include "utils/DateFormatter.h"
#include "utils/RemoteConfigFirebase.h"
#include "utils/ResourceBundle.h"
#include "utils/ZTStringUtils.h"

namespace zt {

std::string TournamentText::upper(std::string s) {
    for (size_t i = 0; i < s.size(); ++i) {
        // The character functions are undefined for negative values, which a plain char can give
        // for UTF-8 bytes, hence the unsigned cast.
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            s[i] = static_cast<char>(std::toupper(c));
        } else if (c == 0xC3 && i + 1 < s.size()) {
            // The accented Latin letters of the six locales: a small letter is its capital plus 0x20.
            const auto d = static_cast<unsigned char>(s[i + 1]);
            // For example é, bytes C3 A9, becomes É, C3 89. B7 is the division sign and has no
            // capital; ÿ at BF is left out because its capital lies outside this two-byte block.
            if (d >= 0xA0 && d <= 0xBE && d != 0xB7) s[i + 1] = static_cast<char>(d - 0x20);
            ++i;
        }
    }
    return s;
}

std::string TournamentText::lower(std::string s) {
    for (size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            s[i] = static_cast<char>(std::tolower(c));
        } else if (c == 0xC3 && i + 1 < s.size()) {
            const auto d = static_cast<unsigned char>(s[i + 1]);
            // The mirror of upper: 97 is the multiplication sign, and 9F is ß, which is small
            // already.
            if (d >= 0x80 && d <= 0x9E && d != 0x97) s[i + 1] = static_cast<char>(d + 0x20);
            ++i;
        }
    }
    return s;
}

std::string TournamentText::formatInt(double n) {
    return ZTStringUtils::formatInt(n);
}

std::string TournamentText::messageOrEmpty(const std::string& key) {
    if (key.empty()) return {};
    const std::string text = ResourceBundle::get(key);
    // The bundle answers an unknown key with a marker text, which must not reach the screen.
    return text == ResourceBundle::NO_HAVS ? std::string() : text;
}

std::string TournamentText::breakAtFirstBlank(std::string s) {
    if (auto at = s.find(' '); at != std::string::npos) s[at] = '\n';
    return s;
}

std::string TournamentText::serverMessage(const pf::Value& error) {
    const std::string raw = error.isNullish() ? std::string() : error.toText();
    if (raw.empty()) return ResourceBundle::get("noInternetConection");
    const auto blank = raw.find(' ');
    const std::string key = blank == std::string::npos ? raw : raw.substr(0, blank);
    const std::string text = messageOrEmpty(key);
    // An unknown first word means the text is no key, so a plain sentence is returned whole. With
    // a known key, all that follows the first blank is passed as one argument, further blanks
    // included.
    if (text.empty()) return raw;
    return blank == std::string::npos ? text : ResourceBundle::get(key, raw.substr(blank + 1));
}

std::string TournamentText::countDown(const std::string& clock, bool* reachedZero) {
    std::vector<long> parts;
    size_t start = 0;
    while (parts.size() < 3) {
        const auto colon = clock.find(':', start);
        const std::string p =
            clock.substr(start, colon == std::string::npos ? std::string::npos : colon - start);
        char* end = nullptr;
        const long v = std::strtol(p.c_str(), &end, 10);
        // An empty or non-numeric part counts as 0. Missing parts are filled at the end, so
        // "05:30" is read as 5 hours 30 minutes and gives "05:29:59".
        parts.push_back(p.empty() || (end && *end != '\0') ? 0 : v);
        if (colon == std::string::npos) break;
        start = colon + 1;
    }
    while (parts.size() < 3) parts.push_back(0);
    long h = parts[0], m = parts[1], s = parts[2];
    const bool zero = h <= 0 && m <= 0 && s <= 0;
    // Zero is reported for the clock as it came in: "00:00:01" returns "00:00:00" with false, and
    // only the next call gives true.
    if (reachedZero) *reachedZero = zero;
    if (zero) {
        // Borrowing runs from seconds to minutes to hours: "01:00:00" becomes "00:59:59".
        h = m = s = 0;
    } else if (--s < 0) {
        s = 59;
        if (--m < 0) {
            m = 59;
            if (h > 0) --h;
        }
    }
    char buf[64];
    std::snprintf(buf, sizeof buf, "%02ld:%02ld:%02ld", h, m, s);
    return buf;
}

std::string TournamentText::localeCode() {
    std::string code = ResourceBundle::getUserPreferredLocale();
    if (!code.empty() && code[0] == '_') code.erase(0, 1);
    return code;
}

std::string TournamentText::shortDateTime(double ms) {
    const std::string locale = ResourceBundle::getUserPreferredLocale();
    return DateFormatter::formatDateShortLocale(ms, locale) + " " +
           DateFormatter::formatTimeShortLocale(ms, locale);
}

void TournamentText::playDialogSound() {
    // The fallback is "true", so the sound plays unless the switch holds another value or the
    // sound manager is off.
    if (RemoteConfigFirebase::getString("ENABLE_DIALOG_SFX", "true") == "true" && SoundMananger::isEnabled())
        AudiosDownloader::getIntance().playSound(GameSoundsFiles::ERROR_SFX);
}

int64_t TournamentText::wallNow() {
    return pf::EventLoop::current().wallNow();
}

}  // namespace zt
