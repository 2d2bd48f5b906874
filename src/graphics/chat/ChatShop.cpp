/*
 * Answers the chat's questions about items on sale, prices and the store through one shared set of
 * replaceable hooks. The default rotation takes a forced list from the remote settings if there is
 * one, and otherwise draws ids with a seed made from the date, so a category's draw repeats all
 * day under the same settings. Callers reach the hooks through current(), which starts with the
 * defaults; set and reset replace the whole set.
 */
#include "graphics/chat/ChatShop.h"

#include <algorithm>
#include <cctype>
#include <ctime>

#include "graphics/shell/SeasonalEvent.h"
#include "platform/loop/EventLoop.h"
#include "utils/Logger.h"
#include "utils/Random.h"
#include "utils/Register.h"
#include "utils/RemoteConfigFirebase.h"

namespace zt {

namespace {

std::string shopUpper(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Milliseconds on both paths: time() counts seconds, hence the factor 1000.
int64_t shopWallNow() {
    auto* loop = pf::EventLoop::currentOrNull();
    return loop ? loop->wallNow() : static_cast<int64_t>(std::time(nullptr)) * 1000;
}

/// Today's date as a number (20261228), the seed of the day's draw.
uint32_t today() {
    const std::time_t t = static_cast<std::time_t>(shopWallNow() / 1000);
    std::tm d{};
    localtime_r(&t, &d);
    // tm_year counts from 1900 and tm_mon from 0, so 126, 11 and 28 give 20261228. The date is
    // local, so the draw changes at local midnight.
    return static_cast<uint32_t>((d.tm_year + 1900) * 10000 + (d.tm_mon + 1) * 100 + d.tm_mday);
}

/// A forced list of ids, ";"-separated; entries that are no numbers are left out with a log line.
std::vector<int> forcedList(const std::string& text) {
    std::vector<int> out;
    size_t start = 0;
    // For "5;;12" the passes yield "5", an empty part that is skipped, and "12"; start then
    // becomes 6, past the size of 5, and the loop ends.
    while (start <= text.size()) {
        const auto end = std::min(text.find(';', start), text.size());
        const std::string part = text.substr(start, end - start);
        if (!part.empty()) {
            try {
                // stoi throws both for text that is no number and for a number too large for int;
                // either costs only that entry.
                out.push_back(std::stoi(part));
            } catch (const std::exception&) {
                Logger::getLogger("graphics::chat::ChatShop")
                    .warn("Not an item id in a forced list: {}", part);
            }
        }
        start = end + 1;
    }
    return out;
}

/// count distinct ids from [from, to], drawn with the day's seed.
std::vector<int> drawOfTheDay(const std::string& category, int count, int from, int to) {
    std::vector<int> pool;
    for (int id = from; id <= to; ++id) pool.push_back(id);
    // The lengths 5, 9 and 8 of the three category names give each its own seed on the same day.
    // For emojis on 20261228 it is 628098073.
    Random random(today() * 31 + static_cast<uint32_t>(category.size()));
    std::vector<int> out;
    // A count above the size of the range ends with the whole pool drawn, and a count of zero or
    // less gives an empty list.
    while (static_cast<int>(out.size()) < count && !pool.empty()) {
        const auto at = static_cast<size_t>(random.getNext() * static_cast<double>(pool.size()));
        // The clamp keeps the index inside the pool even if the product reaches its size. Erasing
        // the drawn id keeps the results distinct.
        out.push_back(pool[std::min(at, pool.size() - 1)]);
        pool.erase(pool.begin() + static_cast<long>(std::min(at, pool.size() - 1)));
    }
    return out;
}

std::vector<int> defaultRotation(const std::string& category) {
    if (auto forced = RemoteConfigFirebase::getString("FORCED_" + shopUpper(category) + "_ITEMS_STORE");
        !forced.empty())
        return forcedList(forced);
    if (category == "emoji")
        return drawOfTheDay(category, RemoteConfigFirebase::getInt("QUANTITY_RANDOM_EMOJI_ITEMS_STORE", 15),
                            11, 173);
    if (category == "quickchat")
        return drawOfTheDay(category,
                            RemoteConfigFirebase::getInt("QUANTITY_RANDOM_QUICK_CHAT_ITEMS_STORE", 3), 1, 32);
    if (category == "reaction")
        return drawOfTheDay(category, RemoteConfigFirebase::getInt("QUANTITY_RANDOM_REACTION_ITEMS_STORE", 6),
                            3, 35);
    return {};
}

int defaultPrice(const std::string& category, int) {
    // The id plays no part, so a category has one price; a category other than the first two
    // starts from 16000.
    const int base = category == "emoji" ? 8000 : category == "quickchat" ? 4000 : 16000;
    return RemoteConfigFirebase::getInt("ITEM_STORE_PRICE_" + shopUpper(category) + "_COMMON", base);
}

ChatShop::Hooks& current() {
    // Built on first use by defaults(), which therefore must not call current() or hooks() itself.
    static ChatShop::Hooks h = ChatShop::defaults();
    return h;
}

}  // namespace

ChatShop::Hooks ChatShop::defaults() {
    Hooks h;
    h.onRotation = defaultRotation;
    h.itemPrice = defaultPrice;
    h.storeButtonEnabled = [] {
        if (Register::getInstance().getBoolean("play_pass")) return false;
        return RemoteConfigFirebase::isConfEnabled("BTN_GO_TO_STORE_ENABLED", true);
    };
    h.openStore = [] {
        Logger::getLogger("graphics::chat::ChatShop").info("The store is not part of this app yet");
    };
    h.itemEnabledByEvent = SeasonalEvent::isItemEnabledByEvent;
    return h;
}

ChatShop::Hooks& ChatShop::hooks() {
    return current();
}

void ChatShop::set(Hooks h) {
    const Hooks d = defaults();
    // The static helpers call the hooks unchecked, and calling an empty std::function throws, so
    // gaps are filled before the set is installed.
    if (!h.onRotation) h.onRotation = d.onRotation;
    if (!h.itemPrice) h.itemPrice = d.itemPrice;
    if (!h.storeButtonEnabled) h.storeButtonEnabled = d.storeButtonEnabled;
    if (!h.openStore) h.openStore = d.openStore;
    if (!h.itemEnabledByEvent) h.itemEnabledByEvent = d.itemEnabledByEvent;
    current() = std::move(h);
}

void ChatShop::reset() {
    current() = defaults();
}

}  // namespace zt
