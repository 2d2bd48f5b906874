#include "graphics/chat/MessageScreen.h"

#include <ctime>
#include <memory>

#include <unicode/smpdtfmt.h>

#include "platform/loop/EventLoop.h"

namespace zt {

namespace {

std::tm localOf(int64_t ms) {
    const std::time_t t = static_cast<std::time_t>(ms / 1000);
    std::tm out{};
    localtime_r(&t, &out);
    return out;
}

std::string twoDigits(int n) {
    return (n < 10 ? "0" : "") + std::to_string(n);
}

/// The short stand-alone month name of pt_BR ("jan.", "fev." ...), from ICU.
std::string shortMonth(int64_t ms) {
    UErrorCode status = U_ZERO_ERROR;
    icu::SimpleDateFormat f(icu::UnicodeString("LLL"), icu::Locale("pt", "BR"), status);
    if (U_FAILURE(status)) return {};
    icu::UnicodeString out;
    f.format(static_cast<UDate>(ms), out);
    std::string s;
    out.toUTF8String(s);
    return s;
}

}  // namespace

std::string MessageScreen::formatTime(int64_t ms) {
    auto* loop = pf::EventLoop::currentOrNull();
    const int64_t now = loop ? loop->wallNow() : static_cast<int64_t>(std::time(nullptr)) * 1000;
    return formatTime(ms, now);
}

std::string MessageScreen::formatTime(int64_t ms, int64_t nowMs) {
    const std::tm at = localOf(ms), today = localOf(nowMs);
    if (at.tm_mday == today.tm_mday && at.tm_mon == today.tm_mon && at.tm_year == today.tm_year)
        return twoDigits(at.tm_hour) + ":" + twoDigits(at.tm_min);
    return std::to_string(at.tm_mday) + " " + shortMonth(ms);
}

}  // namespace zt
