/*
 * Answers catalogue questions for the store and prepares what the items of the day depend on. Sale
 * lists and deck ids are passed on from CosmeticCatalogue, while forced lists and quantities are
 * read from the remote settings at each call. The local date becomes a text, and that text plus
 * the redraw offset becomes the day's seed. A redraw deletes the current user's stored lists and
 * changes the offset, so the seed changes with it.
 */
#include "graphics/matchend/cosmetics/StoreScreenAvailableItems.h"

#include <algorithm>
#include <ctime>

#include "game/DIVUUser.h"
#include "graphics/matchend/cosmetics/CosmeticCatalogue.h"
#include "graphics/shell/Entry.h"
#include "platform/loop/EventLoop.h"
#include "utils/Logger.h"
#include "utils/Random.h"
#include "utils/Register.h"
#include "utils/RemoteConfigFirebase.h"

namespace zt {

namespace {

Logger& catalogueLog() {
    static Logger& log = Logger::getLogger("StoreScreenAvailableItems");
    return log;
}

// Milliseconds since 1970, from the event loop if there is one. Otherwise the system clock's whole
// seconds are multiplied up to the same unit.
int64_t catalogueWallNow() {
    auto* loop = pf::EventLoop::currentOrNull();
    return loop ? loop->wallNow() : static_cast<int64_t>(std::time(nullptr)) * 1000;
}

std::string dateTextAt(int64_t wallMs) {
    const std::time_t t = static_cast<std::time_t>(wallMs / 1000);
    std::tm d{};
    localtime_r(&t, &d);
    // 5 March 2024 gives "5", "2" and "2024", so "522024". The local time zone decides the date,
    // so the text changes at local midnight.
    return std::to_string(d.tm_mday) + std::to_string(d.tm_mon) + std::to_string(d.tm_year + 1900);
}

}  // namespace

std::vector<std::string> StoreScreenAvailableItems::splitText(const std::string& text, char sep) {
    std::vector<std::string> out;
    size_t start = 0;
    // The "<=" lets a trailing separator yield a last empty part: "a;" gives "a" and "". When no
    // separator is left, min turns npos into the text's size, and start then passes the end and
    // stops the loop.
    while (start <= text.size()) {
        const auto end = std::min(text.find(sep, start), text.size());
        out.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

const std::vector<std::string>& StoreScreenAvailableItems::getAvatarCategories() {
    static const std::vector<std::string> cats = {"head",    "hair",    "face",  "clothes",
                                                  "access2", "access1", "beard", "bgcolor"};
    return cats;
}

int StoreScreenAvailableItems::getFrameByCategory(const std::string& category) {
    static const std::pair<const char*, int> frames[] = {{"hair", 1},    {"face", 2},    {"clothes", 3},
                                                         {"access1", 4}, {"access2", 5}, {"beard", 6},
                                                         {"head", 7},    {"bgcolor", 8}};
    for (const auto& [name, frame] : frames)
        if (category == name) return frame;
    // The fallback is the same frame as that of "hair", so a caller cannot tell an unknown
    // category from it.
    return 1;
}

// "costume" has a count here although getAvatarCategories does not list it. Any category without a
// row gets 5.
int StoreScreenAvailableItems::getNonVipItems(const std::string& category) {
    static const std::pair<const char*, int> free[] = {{"head", 2},     {"hair", 11},    {"beard", 4},
                                                       {"face", 5},     {"clothes", 14}, {"access2", 6},
                                                       {"access1", 16}, {"bgcolor", 3},  {"costume", 3}};
    for (const auto& [name, n] : free)
        if (category == name) return n;
    return 5;
}

const std::vector<std::string>& StoreScreenAvailableItems::getForSaleCards() {
    return CosmeticCatalogue::getForSaleCards();
}

const std::vector<std::string>& StoreScreenAvailableItems::getForSaleTable() {
    return CosmeticCatalogue::getForSaleTable();
}

const std::vector<std::string>& StoreScreenAvailableItems::getForSaleDomino() {
    return CosmeticCatalogue::getForSaleDomino();
}

int StoreScreenAvailableItems::getCardId(const std::string& type) {
    return CosmeticCatalogue::getCardId(type);
}

std::vector<StoreScreenAvailableItems::Look> StoreScreenAvailableItems::getOnRotationConfigItems(
    const std::string& config) {
    // Any name other than "avatar" reads the custom list.
    const std::string key = config == "avatar" ? "FORCED_AVATAR_ITEMS_STORE" : "FORCED_CUSTOM_ITEMS_STORE";
    std::vector<Look> out;
    const std::string forced = RemoteConfigFirebase::getString(key);
    if (forced.empty()) return out;
    // Entries are pairs such as "card,x;table,y". An entry without exactly two filled parts is
    // logged and skipped, and the rest still count; empty entries, as after a trailing ";", are
    // skipped without a log line.
    for (const auto& entry : splitText(forced, ';')) {
        if (entry.empty()) continue;
        const auto parts = splitText(entry, ',');
        if (parts.size() != 2 || parts[0].empty() || parts[1].empty()) {
            catalogueLog().warn("Not an item in the forced list {}: {}", key, entry);
            continue;
        }
        out.emplace_back(parts[0], parts[1]);
    }
    return out;
}

std::vector<int> StoreScreenAvailableItems::getOnRotationConfigSimpleItems(const std::string& config) {
    const std::string key = config == "emoji"       ? "FORCED_EMOJI_ITEMS_STORE"
                            : config == "quickchat" ? "FORCED_QUICKCHAT_ITEMS_STORE"
                                                    : "FORCED_REACTION_ITEMS_STORE";
    std::vector<int> out;
    const std::string forced = RemoteConfigFirebase::getString(key);
    if (forced.empty()) return out;
    for (const auto& entry : splitText(forced, ';')) {
        if (entry.empty()) continue;
        try {
            size_t used = 0;
            const int id = std::stoi(entry, &used);
            // stoi stops at the first character that is not a digit, so "12x" would pass as 12;
            // used is then 2 of 3 and the entry is rejected. The handler below also catches text
            // without a number and numbers too large for int, so one bad entry does not lose the
            // others.
            if (used != entry.size()) throw std::invalid_argument(entry);
            out.push_back(id);
        } catch (const std::exception&) {
            catalogueLog().warn("Not an item id in the forced list {}: {}", key, entry);
        }
    }
    return out;
}

int StoreScreenAvailableItems::getQuantityRandomAvatarItems() {
    return RemoteConfigFirebase::getInt("QUANTITY_RANDOM_AVATAR_ITEMS_STORE", 15);
}
int StoreScreenAvailableItems::getQuantityRandomEmojiItems() {
    return RemoteConfigFirebase::getInt("QUANTITY_RANDOM_EMOJI_ITEMS_STORE", 15);
}
int StoreScreenAvailableItems::getQuantityRandomQuickChatItems() {
    return RemoteConfigFirebase::getInt("QUANTITY_RANDOM_QUICK_CHAT_ITEMS_STORE", 3);
}
int StoreScreenAvailableItems::getQuantityRandomReactionItems() {
    return RemoteConfigFirebase::getInt("QUANTITY_RANDOM_REACTION_ITEMS_STORE", 6);
}
int StoreScreenAvailableItems::getQuantityRandomCardItems() {
    return RemoteConfigFirebase::getInt("QUANTITY_RANDOM_CARD_ITEMS_STORE", 6);
}

bool StoreScreenAvailableItems::isOnlyNewItemsAvailable() {
    return RemoteConfigFirebase::isConfEnabled("SHOW_UNIQUE_ITEMS_IN_STORE",
                                               Entry::getEnviroment() != "prod");
}

std::string StoreScreenAvailableItems::dateText() {
    return dateTextAt(catalogueWallNow());
}

std::string StoreScreenAvailableItems::dateTextOfDay(long long day) {
    // Takes noon UTC of the day, so a time zone less than twelve hours from UTC still lands on the
    // same date. Day 0 gives "101970".
    return dateTextAt(day * 86400000LL + 43200000LL);
}

std::string StoreScreenAvailableItems::cacheAlias() {
    // Not the placeholder's alias: that is a translated word, and the lists must survive a language change.
    auto u = DIVUUser::getInstance();
    // Everyone not signed in shares the empty alias, and so the same stored lists.
    return u && DIVUUser::isLogged() ? u->alias : std::string();
}

int StoreScreenAvailableItems::refreshOffset() {
    return runRefreshOffset;
}

uint32_t StoreScreenAvailableItems::seedOfTheDay() {
    // On 5 March 2024 with an offset of 7 the seed is 522024 + 7 = 522031. The longest date texts
    // have eight digits, such as "31112024", so the number fits 32 bits.
    return static_cast<uint32_t>(std::stoul(dateText())) + static_cast<uint32_t>(refreshOffset());
}

void StoreScreenAvailableItems::refreshStoreItems() {
    Random system(0);
    refreshStoreItems(system.nextIndex(100));
}

// Only deletes the stored lists and sets up the new seed; nothing is drawn here. The list keys end
// in the alias, so other users' lists stay, while the redraw date is stored under one key without
// an alias.
void StoreScreenAvailableItems::refreshStoreItems(int offset) {
    auto& store = Register::getInstance();
    for (const char* key :
         {"randomAvatarItemsOfTheDay", "randomEmojiItemsOfTheDay", "randomQuickChatItemsOfTheDay",
          "randomReactionItemsOfTheDay", "randomCustomItemsOfTheDay"})
        store.deleteKey(std::string(key) + cacheAlias());
    store.save();
    // Keeps the offset within 0 to 99: 250 becomes 99 and -3 becomes 0. It lives in memory only,
    // whereas the date below is saved.
    runRefreshOffset = std::clamp(offset, 0, 99);
    store.setValue(REFRESH_DATE_KEY, pf::Value(dateText()));
    store.save();
}

}  // namespace zt
