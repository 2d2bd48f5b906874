// The items of the day: each kind drawn from the day's seed, kept per user for the day.
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include "game/DIVUUser.h"
#include "game/GameType.h"
#include "graphics/chat/ChatInteractions.h"
#include "graphics/matchend/cosmetics/CosmeticCatalogue.h"
#include "graphics/matchend/cosmetics/CustomItemsAvailable.h"
#include "graphics/matchend/cosmetics/StoreScreenAvailableItems.h"
#include "graphics/screen/Screen.h"
#include "graphics/shell/Entry.h"
#include "graphics/shell/SeasonalEvent.h"
#include "graphics/table/ChatVocabulary.h"
#include "graphics/table/TableText.h"
#include "graphics/util/ExternalMovieClipsLoader.h"
#include "platform/value/Convert.h"
#include "utils/Logger.h"
#include "utils/Random.h"
#include "utils/Register.h"

namespace zt {

namespace {

using Look = StoreScreenAvailableItems::Look;
using Pair = StoreScreenAvailableItems::Pair;

// Redraws that follow a slot's first draw in drawSimple, so a slot makes at most 52 draws before
// it gives up on a repeat.
constexpr int kRepeatDraws = 51;
// Counted over the whole avatar draw, not per slot: the first 100 draws not yet in the list may be
// refused as owned, and from the 101st an owned item is taken. This ends the redrawing for a user
// who owns everything.
constexpr int kOwnedAvatarDraws = 100;
// Counted per slot, unlike the avatar limit.
constexpr int kOwnedLookDraws = 101;
// Counts the candidates looked at in the fill-up, not the ids added: one that is already listed
// uses up a step too.
constexpr int kFillSteps = 51;

Logger& drawLog() {
    static Logger& log = Logger::getLogger("StoreScreenAvailableItems");
    return log;
}

// Nothing is escaped, so a part that held a comma would come back from cached() as two parts and
// shift the pairs of the avatar and look lists.
std::string join(const std::vector<std::string>& parts) {
    std::string out;
    for (size_t i = 0; i < parts.size(); ++i) out += (i ? "," : "") + parts[i];
    return out;
}

/// The list kept for this seed, split at ","; none when the key holds another seed or nothing.
std::optional<std::vector<std::string>> cached(const std::string& key, uint32_t seed) {
    // The text has the form "seed;part,part". For seed 7, "7;12,15" gives 12 and 15, while
    // "8;12,15" or a text without a semicolon gives nullopt and leads to a new draw.
    const std::string text = Register::getInstance().getString(key + StoreScreenAvailableItems::cacheAlias());
    const auto semi = text.find(';');
    if (semi == std::string::npos || text.substr(0, semi) != std::to_string(seed)) return std::nullopt;
    const std::string rest = text.substr(semi + 1);
    // A kept empty list differs from nullopt: "7;" means that the day's draw gave nothing, so
    // callers return an empty list and do not draw again.
    if (rest.empty()) return std::vector<std::string>{};
    return StoreScreenAvailableItems::splitText(rest, ',');
}

// The seed is in the value and not in the key, so a new day's list overwrites the previous one and
// old lists do not pile up.
void keep(const std::string& key, uint32_t seed, const std::vector<std::string>& parts) {
    auto& store = Register::getInstance();
    store.setValue(key + StoreScreenAvailableItems::cacheAlias(),
                   pf::Value(std::to_string(seed) + ";" + join(parts)));
    store.save();
}

std::optional<int> toId(const std::string& text) {
    try {
        size_t used = 0;
        const int id = std::stoi(text, &used);
        // stoi stops at the first character that is no digit, so "12a" would pass as 12; comparing
        // the used length refuses it. Text without a number, or with one too large for int, throws
        // and ends in the same warning.
        if (used == text.size()) return id;
    } catch (const std::exception&) {
    }
    drawLog().warn("Not an item id in a kept list of the day: {}", text);
    return std::nullopt;
}

// Unreadable parts are skipped, so the result can be shorter than the kept list.
std::vector<int> idsOf(const std::vector<std::string>& parts) {
    std::vector<int> out;
    for (const auto& p : parts)
        if (auto id = toId(p)) out.push_back(*id);
    return out;
}

template <class T>
bool listed(const std::vector<T>& list, const T& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

/// The ids of a kind drawn as the emojis are: a slot redrawn while it repeats, owned ones left out
/// in unique mode, then a fill-up from the ids not owned in the system generator's order.
std::vector<int> drawSimple(Random& g, int quantity, int first, int last,
                            const std::function<bool(int)>& owned) {
    std::vector<int> list;
    // An empty range ends here, before span could become zero or negative and reach nextIndex.
    if (last < first) return list;
    const int span = last - first + 1;
    const bool unique = StoreScreenAvailableItems::isOnlyNewItemsAvailable();
    for (int slot = 0; slot < quantity; ++slot) {
        int id = first + g.nextIndex(span);
        for (int tries = 0; listed(list, id) && tries < kRepeatDraws; ++tries) id = first + g.nextIndex(span);
        // A slot can stay empty, either because its redraws ran out or because unique mode refuses
        // an owned id. With quantity 3 and draws 12 (owned), 15, then 15 redrawn as 18, the list
        // is 15, 18 and one place is left for the fill-up.
        if (!listed(list, id) && !(unique && owned(id))) list.push_back(id);
    }
    // Outside unique mode a short list is returned as it is; the fill-up serves unique mode alone.
    if (!unique || static_cast<int>(list.size()) >= quantity) return list;
    std::vector<int> candidates;
    for (int id = first; id <= last; ++id)
        if (!owned(id)) candidates.push_back(id);
    Random system(0);
    std::vector<int> order;
    while (!candidates.empty()) {
        const double u = system.getNext();
        // Rounds to the nearest index instead of cutting off, so the two end candidates get half
        // the share of the inner ones. With 4 candidates, u = 0.1 gives floor(0.8) = 0 and u = 0.5
        // gives floor(2.0) = 2. The min below keeps the index inside the list.
        const auto at = static_cast<size_t>(std::floor(u * static_cast<double>(candidates.size() - 1) + 0.5));
        order.push_back(candidates[std::min(at, candidates.size() - 1)]);
        candidates.erase(candidates.begin() + static_cast<long>(std::min(at, candidates.size() - 1)));
    }
    int steps = 0;
    for (int id : order) {
        if (static_cast<int>(list.size()) >= quantity || ++steps > kFillSteps) break;
        if (!listed(list, id)) list.push_back(id);
    }
    return list;
}

/// The day's list of a simple kind: forced, else cached, else drawn from first to the last id, which
/// `lastId` gives when the draw needs it (none while its source is not loaded: nothing drawn or kept).
std::vector<int> simpleKind(const std::string& config, const std::string& key, int quantity, int first,
                            const std::function<std::optional<int>()>& lastId,
                            const std::function<bool(int)>& owned) {
    // A forced list wins over a kept one and is not written to the store, so the kept list of the
    // day returns once the configuration is empty again.
    auto forced = StoreScreenAvailableItems::getOnRotationConfigSimpleItems(config);
    if (!forced.empty()) return forced;
    const uint32_t seed = StoreScreenAvailableItems::seedOfTheDay();
    // The kept list is returned as drawn: items bought since then, or a changed quantity, take
    // effect with the next seed.
    if (auto kept = cached(key, seed)) return idsOf(*kept);
    const auto last = lastId();
    // Returning before keep() leaves the day open, so a later call can draw once the source is
    // there.
    if (!last) return {};
    Random g(seed);
    auto list = drawSimple(g, quantity, first, *last, owned);
    std::vector<std::string> parts;
    for (int id : list) parts.push_back(std::to_string(id));
    keep(key, seed, parts);
    return list;
}

// Maps an edition's key to the game whose cards and felts it uses. Four names are matched whole;
// otherwise the first "PRO" is cut out wherever it stands, so "TRUCOPRO" becomes "TRUCO". Other
// keys pass unchanged.
std::string editionGame(const std::string& k) {
    if (k == "KELVIRA") return "TRUCO";
    if (k == "MORVANTI") return "BURACO";
    if (k == "TESSALY") return "DOMINO";
    if (k == "PELGRIN") return "POKER";
    if (const auto pro = k.find("PRO"); pro != std::string::npos) return k.substr(0, pro) + k.substr(pro + 3);
    return k;
}

bool eventOn(const char* event) {
    return SeasonalEvent::isItemEnabledByEvent(event);
}

// Takes the list by value, so the caller's list stays whole, and keeps the order of the remaining
// names, on which the index draws depend.
std::vector<std::string> without(std::vector<std::string> list, const std::vector<std::string>& out) {
    list.erase(std::remove_if(list.begin(), list.end(), [&](const std::string& s) { return listed(out, s); }),
               list.end());
    return list;
}

/// The names the user owns of a look category, through the full list of the category.
std::vector<std::string> ownedNames(const std::string& category, const std::vector<std::string>& full) {
    std::vector<std::string> out;
    if (!DIVUUser::itemsBought) return out;
    const pf::Value ids = DIVUUser::itemsBought->get(category + "Mobile");
    if (!ids.isList()) return out;
    for (const auto& v : *ids.list()) {
        // A bought id is a zero-based position in the full list, so 2 stands for the third name.
        // For this reason `full` must be the unfiltered catalogue list: a list already reduced by
        // events or edition would yield the wrong names. Ids outside it are skipped.
        const auto id = pf::exactValue<int>(v);
        if (id && *id >= 0 && static_cast<size_t>(*id) < full.size())
            out.push_back(full[static_cast<size_t>(*id)]);
    }
    return out;
}

const std::vector<std::string>& fullOf(const std::string& category) {
    if (category == "card") return CosmeticCatalogue::getForSaleCards();
    if (category == "dominoPiece") return CosmeticCatalogue::getForSaleDomino();
    return CosmeticCatalogue::getForSaleTable();
}

/// The looks' categories that the edition offers, in draw order.
std::vector<std::string> lookCategories() {
    // For example, a single CHESS edition keeps just the table, a single edition of the domino
    // family keeps dominoPiece and table, and an edition that is neither single nor PRO keeps all
    // three. The order counts, because drawLooks picks a category by its index.
    const std::string k = TableText::upperKey(Entry::getAppGameType());
    const bool single = Screen::isSingle(), pro = Screen::isSinglePRO();
    std::vector<std::string> categories = {"card", "dominoPiece", "table"};
    const bool dropCard = (single && (GameType::isDominoFamily(k) || k == "CHESS" || k == "DAMAS")) ||
                          (pro && (k == "TESSALY" || k == "BOARDGAMES" || k == "PARCHIS"));
    const bool dropDomino =
        (single && !GameType::isDominoFamily(k)) || (pro && k != "TESSALY" && k != "BOARDGAMES");
    if (dropCard)
        categories.erase(std::remove(categories.begin(), categories.end(), "card"), categories.end());
    if (dropDomino)
        categories.erase(std::remove(categories.begin(), categories.end(), "dominoPiece"), categories.end());
    return categories;
}

/// The looks of one seed, from the edition's own lists.
std::vector<Look> drawLooks(uint32_t seed) {
    const std::string k = TableText::upperKey(Entry::getAppGameType());
    const bool single = Screen::isSingle(), pro = Screen::isSinglePRO();
    std::vector<std::string> categories = lookCategories();
    if (categories.empty()) return {};
    const std::string game = editionGame(k);

    std::vector<std::string> cards = CosmeticCatalogue::getForSaleCards();
    if (!eventOn("christmas")) cards = without(cards, {"CHRISTMAS3"});
    if (!eventOn("carnaval")) cards = without(cards, {"CARNAVAL2026"});
    // Card decks are narrowed to those offered for the mapped game. CARDGAMES, and editions that
    // are neither single nor PRO, skip this step.
    if ((single || pro) && game != "CARDGAMES") {
        const auto offered = CustomItemsAvailable::getCardsAvailable(game);
        cards.erase(std::remove_if(cards.begin(), cards.end(),
                                   [&](const std::string& c) { return !listed(offered, c); }),
                    cards.end());
    }
    std::vector<std::string> dominoes = CosmeticCatalogue::getForSaleDomino();
    if (!eventOn("carnaval")) dominoes = without(dominoes, {"carnaval2026"});
    std::vector<std::string> felts = CosmeticCatalogue::getForSaleTable();
    if (!eventOn("christmas")) felts = without(felts, {"christmas1-christmas1", "christmas2-christmas2"});
    if (!eventOn("carnaval")) felts = without(felts, {"carnaval2026-carnaval2026"});
    const bool buracoOrPoker = GameType::isBuracoFamily(game) || GameType::isPokerFamily(game);
    // Compared with the edition's own key k, not with the mapped game, which is why MORVANTI and
    // PELGRIN stand here beside BURACO.
    static const std::vector<std::string> proKeep = {
        "MORVANTI", "CARDGAMES", "BURACO", "VEXABURACO", "BURACOFECHADOSEMTRINCA", "PELGRIN"};
    if ((single && !buracoOrPoker) || (pro && !listed(proKeep, k)))
        felts = without(felts, {"cassino-blue", "cassino-red", "cassino-black", "cassino-green", "fun-green",
                                "fun-blue", "fun-red", "fun-black"});
    else if ((single && GameType::isPokerFamily(game)) || (pro && k == "PELGRIN"))
        felts = without(felts, {"classico-blue", "classico-red", "classico-black", "fun-green", "fun-blue",
                                "fun-red", "fun-black"});

    const bool unique = StoreScreenAvailableItems::isOnlyNewItemsAvailable();
    std::map<std::string, std::vector<std::string>> lists = {
        {"card", cards}, {"dominoPiece", dominoes}, {"table", felts}};
    std::map<std::string, std::vector<std::string>> drawn;
    // In unique mode the names already owned count as drawn from the start, so one lookup in D
    // refuses both owned and already chosen looks.
    for (const auto& c : categories)
        drawn[c] = unique ? ownedNames(c, fullOf(c)) : std::vector<std::string>{};
    // Copies taken before the draw starts to empty the lists. Once no category is left, the
    // remaining slots are filled from them without a look at `drawn`, so looks may repeat or be
    // owned ones.
    const auto savedCategories = categories;
    const auto savedLists = lists;
    std::vector<std::string> exhausted;
    Random g(seed);
    std::vector<Look> out;
    const int quantity = StoreScreenAvailableItems::getQuantityRandomCardItems();
    // Every slot ends within a bounded number of redraws: each redraw empties a list or exhausts a category.
    int guard = 0;
    // The slot advances when a look is added, while guard counts every pass, including those that
    // merely retire a category.
    for (int slot = 0; slot < quantity && guard < 1000; ++guard) {
        if (categories.empty()) {
            const auto& c =
                savedCategories[static_cast<size_t>(g.nextIndex(static_cast<int>(savedCategories.size())))];
            const auto& l = savedLists.at(c);
            if (l.empty()) break;
            out.emplace_back(c, l[static_cast<size_t>(g.nextIndex(static_cast<int>(l.size())))]);
            ++slot;
            continue;
        }
        const std::string category =
            categories[static_cast<size_t>(g.nextIndex(static_cast<int>(categories.size())))];
        auto& L = lists[category];
        auto& D = drawn[category];
        std::optional<std::string> name;
        // A list emptied by owned names still takes its draw, so the later draws stay where they are.
        int k = g.nextIndex(static_cast<int>(L.size()));
        if (L.empty())
            k = -1;
        else
            name = L[static_cast<size_t>(k)];
        // Each refused redraw is erased, so the list shrinks until a free name turns up. With L =
        // A, B, C and D = A, B: A is refused, a redraw of B erases it, and a redraw of C ends the
        // loop with k = 1 in the remaining A, C.
        if (unique && name && listed(D, *name)) {
            for (int tries = 0; tries < kOwnedLookDraws && !L.empty(); ++tries) {
                k = g.nextIndex(static_cast<int>(L.size()));
                name = L[static_cast<size_t>(k)];
                if (!listed(D, *name)) break;
                L.erase(L.begin() + k);
                name.reset();
                k = -1;
            }
            // The category is noted as exhausted but stays in `categories` until it is picked
            // again; that pass finds L empty and removes it below. Neither pass fills a slot.
            if (L.empty() && !listed(exhausted, category)) {
                exhausted.push_back(category);
                continue;
            }
            // `exhausted` keeps categories that have already been removed, so the sizes can meet
            // while one list still has names. From then on a name is drawn from it without
            // checking D, and an owned one may appear.
            if (exhausted.size() >= categories.size() && !L.empty()) {
                k = g.nextIndex(static_cast<int>(L.size()));
                name = L[static_cast<size_t>(k)];
            }
        }
        // Taking the chosen name out keeps it from being drawn again for a later slot, in unique
        // mode or not, until the saved lists come into use.
        if (k >= 0 && k < static_cast<int>(L.size())) L.erase(L.begin() + k);
        if (L.empty())
            categories.erase(std::remove(categories.begin(), categories.end(), category), categories.end());
        if (name) {
            out.emplace_back(category, *name);
            D.push_back(*name);
            ++slot;
        }
    }
    return out;
}

}  // namespace

std::vector<Pair> StoreScreenAvailableItems::getOnRotationAvatarItems() {
    std::vector<Pair> out;
    for (const auto& [category, id] : getOnRotationConfigItems("avatar"))
        if (auto n = toId(id)) out.emplace_back(category, *n);
    // Tests the configuration and not `out`: if items are configured but none has a readable id,
    // the result is empty and no draw takes place.
    if (!getOnRotationConfigItems("avatar").empty()) return out;
    const bool homo = Entry::getEnviroment() == "homo";
    const uint32_t seed = seedOfTheDay();
    const std::string key = "randomAvatarItemsOfTheDay";
    // In the "homo" environment the kept list is not read, so each call draws again, with a
    // generator made from 0 instead of the seed.
    if (!homo)
        if (auto kept = cached(key, seed)) {
            // The list is flat, category and id in turn; the i + 1 test drops a last category that
            // has no id.
            for (size_t i = 0; i + 1 < kept->size(); i += 2)
                if (auto n = toId((*kept)[i + 1])) out.emplace_back((*kept)[i], *n);
            return out;
        }
    auto selection = ExternalMovieClipsLoader::getStoreSelectionAvatarItemMovieClip();
    if (!selection) return out;
    Random g(homo ? 0 : seed);
    const bool unique = isOnlyNewItemsAvailable();
    const auto& cats = getAvatarCategories();
    int accepted = 0;
    for (int slot = 0; slot < getQuantityRandomAvatarItems(); ++slot) {
        for (;;) {
            const std::string& category =
                cats[static_cast<size_t>(g.nextIndex(static_cast<int>(cats.size())))];
            const int free = getNonVipItems(category);
            // The clip goes to the category's frame before its child is looked up. The child's
            // frame count is the highest id: with 20 frames and 8 free items, the draw gives 9 +
            // 0..11, so 9 to 20.
            selection->gotoAndStop(getFrameByCategory(category));
            auto items = selection->getChild<pf::MovieClip>("selection" + category);
            const int frames = items ? items->totalFrames() : 0;
            if (frames <= free) break;  // a category with no paid part leaves the slot empty
            const Pair pair(category, free + 1 + g.nextIndex(frames - free));
            // A repeat leaves the slot empty, whereas an owned item goes round again and draws a
            // new category as well. The list can therefore be shorter than the quantity.
            if (listed(out, pair)) break;
            ++accepted;
            if (unique && DIVUUser::isItemBought(category, pf::Value(pair.second)) &&
                accepted <= kOwnedAvatarDraws)
                continue;
            out.push_back(pair);
            break;
        }
    }
    std::vector<std::string> parts;
    for (const auto& [category, id] : out) {
        parts.push_back(category);
        parts.push_back(std::to_string(id));
    }
    keep(key, seed, parts);
    return out;
}

// Ids run from 11 to the library's frame count, so a library of 40 frames offers 30 emojis.
std::vector<int> StoreScreenAvailableItems::getOnRotationEmoji() {
    auto forced = getOnRotationConfigSimpleItems("emoji");
    if (!forced.empty()) return forced;
    // The emoji library is needed only to draw: a list kept for the day reads back without it.
    return simpleKind(
        "emoji", "randomEmojiItemsOfTheDay", getQuantityRandomEmojiItems(), 11,
        []() -> std::optional<int> {
            auto library = ExternalMovieClipsLoader::getEmojiMovieClip();
            if (!library) return std::nullopt;
            return library->totalFrames();
        },
        [](int id) { return DIVUUser::isEmojiBought(id); });
}

// Ids count from 1, so the list's size is also the last id. An empty list gives last 0 below first
// 1, and an empty result is kept for the day.
std::vector<int> StoreScreenAvailableItems::getOnRotationQuickChat() {
    const int count = static_cast<int>(ChatInteractions::getQuickChatList().size());
    return simpleKind(
        "quickchat", "randomQuickChatItemsOfTheDay", getQuantityRandomQuickChatItems(), 1,
        [count] { return std::optional<int>(count); },
        [](int id) { return DIVUUser::isQuickChatBought(id); });
}

// Ids start at 3; with two reactions or fewer the range is empty and so is the result.
std::vector<int> StoreScreenAvailableItems::getOnRotationReaction() {
    const int count = static_cast<int>(ChatVocabulary::getReactionList().size());
    return simpleKind(
        "reaction", "randomReactionItemsOfTheDay", getQuantityRandomReactionItems(), 3,
        [count] { return std::optional<int>(count); }, [](int id) { return DIVUUser::isReactionBought(id); });
}

std::vector<Look> StoreScreenAvailableItems::getOnRotationCustom() {
    auto forced = getOnRotationConfigItems("custom");
    if (!forced.empty()) return forced;
    const uint32_t seed = seedOfTheDay();
    const std::string key = "randomCustomItemsOfTheDay";
    std::vector<Look> out;
    // An edition that offers no category has nothing to draw, and nothing is kept for the day.
    if (lookCategories().empty()) return out;
    if (auto kept = cached(key, seed)) {
        for (size_t i = 0; i + 1 < kept->size(); i += 2) out.emplace_back((*kept)[i], (*kept)[i + 1]);
        return out;
    }
    out = drawLooks(seed);
    std::vector<std::string> parts;
    for (const auto& [category, name] : out) {
        parts.push_back(category);
        parts.push_back(name);
    }
    keep(key, seed, parts);
    return out;
}

// Draws for a chosen day without reading or writing the kept list, so today's list is not
// disturbed. Events, edition and owned looks are those of the moment of the call. The date text
// must begin with a number, or stoul throws.
std::vector<Look> StoreScreenAvailableItems::drawCustomOfDay(long long day) {
    auto forced = getOnRotationConfigItems("custom");
    if (!forced.empty()) return forced;
    return drawLooks(static_cast<uint32_t>(std::stoul(dateTextOfDay(day))));
}

}  // namespace zt
