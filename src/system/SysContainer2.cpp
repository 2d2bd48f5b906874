/*
 * Holds cards as int codes in list, bottom first, and keeps the matching shared objects in listSys
 * at the same indexes. Card-object methods mostly turn their argument into a code and pass it to
 * the AsInt methods, which edit both vectors and call changed() so that getCardsId rebuilds its
 * cache. Whole-list reorderings work on the codes alone and then refill listSys through
 * syncListSys. Code that writes to list directly has to do both steps itself.
 */
#include "system/SysContainer2.h"

#include <algorithm>

#include "system/BuracoLogger.h"
#include "system/BuracoUtils.h"
#include "system/SysCardFactory.h"
#include "system/SysError.h"

namespace zt {

namespace {

constexpr const char* EMPTY_TOP = "Nao tem top card, lenght == 0";
// Deck building and weighted decks walk the suits in this order.
constexpr int DECK_SUITS[] = {1, 3, 0, 2};  // "o", "e", "c", "p"

// Gives the deck index used in card encoding, "a" for 0 and "b" for 1; other text throws.
int deckIndexOf(const std::string& deckType) {
    if (deckType == "a") return 0;
    if (deckType == "b") return 1;
    throw SysError("Wrong deck type: " + deckType);
}

// Returns an empty string when pos is at or past the end, where substr could throw, so short ids
// still give a sortable key.
std::string part(const std::string& s, size_t pos, size_t n) {
    return pos < s.size() ? s.substr(pos, n) : "";
}

}  // namespace

// Each thread has its own generator state, so no lock is needed, and seeding it affects deals on
// the calling thread only.
Random& SysContainer2::rd() {
    thread_local Random generator(0);
    return generator;
}

int SysContainer2::tableOrder(const std::string& a, const std::string& b, bool bySuit) {
    // An id holds the suit letter at 0, two value digits at 1 and the deck letter at 3. By suit,
    // "o01a" becomes "o14a" and lands after "o13a"; by value it becomes "01oa" and lands before
    // "02ca". Suits compare as letters, so "c" precedes "e", "o" and "p", unlike the order in
    // DECK_SUITS.
    auto key = [bySuit](const std::string& id) {
        std::string value = part(id, 1, 2);
        if (bySuit) return part(id, 0, 1) + (value == "01" ? "14" : value) + part(id, 3, 1);
        return value + part(id, 0, 1) + part(id, 3, 1);
    };
    // compare may return a number of any size, so only its sign is passed on.
    const int c = key(a).compare(key(b));
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// Rebuilds every object from its code, for use after list was reordered or replaced as a whole.
void SysContainer2::syncListSys() {
    listSys.clear();
    listSys.reserve(list.size());
    for (int code : list) listSys.push_back(SysCard2::createSysCard2(code));
}

void SysContainer2::addCard(const SysCardPtr& card) {
    if (!card) throw SysError("Null pointer");
    addCardAsInt(card->getCardAsInt());
}

// The shared object is made before either vector grows, so a failure there leaves the container
// unchanged.
void SysContainer2::addCardAsInt(int code) {
    if (code < 0) throw SysError("Wrong card: " + std::to_string(code));
    SysCard2Ptr shared = SysCard2::createSysCard2(code);
    list.push_back(code);
    listSys.push_back(std::move(shared));
    changed();
}

void SysContainer2::addCardFirst(const SysCardPtr& card) {
    if (!card) throw SysError("Null pointer");
    const int code = card->getCardAsInt();
    if (code < 0) throw SysError("Wrong card: " + std::to_string(code));
    SysCard2Ptr shared = SysCard2::createSysCard2(code);
    list.insert(list.begin(), code);
    listSys.insert(listSys.begin(), std::move(shared));
    changed();
}

// Cards go in one by one, so those before a null entry have already been added when it throws.
void SysContainer2::addCards(const SysCardList& cards) {
    for (const auto& c : cards) addCard(c);
}

void SysContainer2::keepJustTheseCards(const SysCardList& cards) {
    // All codes are read before clear(), so a null card throws while the old cards are still in
    // place.
    std::vector<int> codes;
    codes.reserve(cards.size());
    for (const auto& c : cards) {
        if (!c) throw SysError("Null pointer");
        codes.push_back(c->getCardAsInt());
    }
    clear();
    for (int code : codes) addCardAsInt(code);
}

SysCardPtr SysContainer2::getTopCard() {
    return SysCard2::createSysCard2(getTopCardAsInt());
}

// An empty container throws here, and therefore in getTopCard too, whereas getLastCard answers
// null and getLastCardAsInt -1.
int SysContainer2::getTopCardAsInt() const {
    if (list.empty()) throw SysError(EMPTY_TOP);
    return list.back();
}

SysCardPtr SysContainer2::getLastCard() {
    if (list.empty()) return nullptr;
    return SysCard2::createSysCard2(list.front());
}

int SysContainer2::getLastCardAsInt() const {
    return list.empty() ? -1 : list.front();
}

SysCardPtr SysContainer2::removeTopCard() {
    return SysCard2::createSysCard2(removeTopCardAsInt());
}

int SysContainer2::removeTopCardAsInt() {
    if (list.empty()) throw SysError(EMPTY_TOP);
    const int code = list.back();
    list.pop_back();
    // listSys is a public, separately stored field and may be shorter than list, hence the check
    // of its own size.
    if (!listSys.empty()) listSys.pop_back();
    changed();
    return code;
}

SysCardPtr SysContainer2::getFirstCard(int suit, int value) {
    // The index is unsigned, so it is tested before it is decremented: three cards are visited as
    // 2, 1, 0, and an empty list skips the loop.
    for (size_t i = list.size(); i-- > 0;) {
        const int code = list[i];
        if ((suit < 0 || BuracoUtils::decodeSuit(code) == suit) &&
            (value < 0 || BuracoUtils::decodeValue(code) == value))
            return SysCard2::createSysCard2(code);
    }
    return nullptr;
}

// Matches by code, not by object, so an equal card made elsewhere removes the one held here. Null
// is answered with false, while addCard throws on it.
bool SysContainer2::removeCard(const SysCardPtr& card) {
    if (!card) return false;
    return removeCardAsInt(card->getCardAsInt());
}

bool SysContainer2::removeCardWithId(const std::string& cardId) {
    return removeCardAsInt(BuracoUtils::encodeCardWithId(cardId));
}

// Removes one copy per call, the lowest; with codes 7, 9, 7 removing 7 leaves 9, 7.
bool SysContainer2::removeCardAsInt(int code) {
    auto it = std::find(list.begin(), list.end(), code);
    if (it == list.end()) return false;
    // The index is taken before erase, which invalidates the iterator, and then removes the same
    // slot from listSys.
    const auto index = it - list.begin();
    list.erase(it);
    if (static_cast<size_t>(index) < listSys.size()) listSys.erase(listSys.begin() + index);
    changed();
    return true;
}

// Null or absent cards are skipped, since the result of removeCard is ignored.
void SysContainer2::removeCards(const SysCardList& cards) {
    for (const auto& c : cards) removeCard(c);
}

void SysContainer2::removeCardsAsInt(const std::vector<int>& codes) {
    for (int c : codes) removeCardAsInt(c);
}

bool SysContainer2::containsCard(int code) const {
    return std::find(list.begin(), list.end(), code) != list.end();
}

std::shared_ptr<SysCardList> SysContainer2::getCards() {
    auto out = std::make_shared<SysCardList>();
    out->reserve(list.size());
    for (int code : list) out->push_back(SysCard2::createSysCard2(code));
    return out;
}

const CardsOptimized& SysContainer2::getCardsOptimized() {
    // One buffer serves all containers of a thread: the next call from any of them overwrites it,
    // so the result must be used before then. It grows when needed but never shrinks, so readers
    // must stop at count and not at cards.size().
    thread_local CardsOptimized shared{0, SysCardList(96)};
    if (shared.cards.size() < list.size()) shared.cards.resize(list.size());
    for (size_t i = 0; i < list.size(); ++i) shared.cards[i] = SysCard2::createSysCard2(list[i]);
    shared.count = static_cast<int>(list.size());
    return shared;
}

std::string SysContainer2::getPosition() const {
    return BuracoUtils::getPositionAsString(position);
}

// The seat is kept as an int and turned back into text by getPosition.
void SysContainer2::setPosition(const std::string& p) {
    position = BuracoUtils::getPositionAsInt(p);
}

void SysContainer2::setCard(int index, const SysCardPtr& card) {
    if (!card) throw SysError("Null pointer");
    setCardAsInt(index, card->getCardAsInt());
}

void SysContainer2::setCardAsInt(int index, int code) {
    if (index < 0 || static_cast<size_t>(index) >= list.size())
        throw SysError("Wrong index: " + std::to_string(index));
    // As in addCardAsInt, the object is made first, so a failure leaves both vectors as they were.
    SysCard2Ptr shared = SysCard2::createSysCard2(code);
    list[index] = code;
    if (static_cast<size_t>(index) < listSys.size()) listSys[index] = std::move(shared);
    changed();
}

std::vector<std::string> SysContainer2::getCardsId(bool gs) {
    // The cache holds one form of the ids at a time, so asking with the other flag rebuilds it
    // even when no card has changed. Callers get a copy and cannot alter the cache.
    if (rebuildCardsId || cachedGs_ != gs) {
        cardsId.clear();
        cardsId.reserve(list.size());
        for (int code : list) cardsId.push_back(SysCard2::createSysCard2(code)->getCardId(gs));
        rebuildCardsId = false;
        cachedGs_ = gs;
    }
    return cardsId;
}

void SysContainer2::clear() {
    list.clear();
    listSys.clear();
    changed();
}

SysCardPtr SysContainer2::getCardById(const std::string& cardId) {
    return SysCardFactory::createSysCard(cardId, 1);
}

void SysContainer2::randomizeCards(int) {
    std::vector<int> old = list;
    std::vector<int> shuffled;
    shuffled.reserve(old.size());
    // Draws a random remaining card until none is left, so each card is moved exactly once and
    // duplicates survive. The result depends on the order before the shuffle as well as on the
    // generator: the same seed repeats a deal only from the same starting order.
    while (!old.empty()) {
        const int index = rd().nextIndex(static_cast<int>(old.size()));
        shuffled.push_back(old[index]);
        old.erase(old.begin() + index);
    }
    list = std::move(shuffled);
    syncListSys();
    changed();
}

void SysContainer2::preparePlayerHand(const std::vector<std::string>& cardIds, int numberOfHands,
                                      int playerPosition) {
    const int count = getLenght();
    for (size_t k = 0; k < cardIds.size(); ++k) {
        const int code = BuracoUtils::encodeCardWithId(cardIds[k]);
        auto it = std::find(list.begin(), list.end(), code);
        if (it == list.end()) throw SysError("Didn't find the cardId: " + cardIds[k]);
        // Places the wanted cards where dealing from the top, one card per hand in turn, will
        // reach this player. With 104 cards, 4 hands and position 1, the targets are 102, 98, 94
        // and so on.
        const long target = count - 1 - static_cast<long>(k) * numberOfHands - playerPosition;
        if (target < 0 || target >= count) throw SysError("Wrong index: " + std::to_string(target));
        // Swapping keeps the set of cards intact: the displaced card takes the place of the wanted
        // one.
        std::swap(*it, list[target]);
    }
    syncListSys();
    changed();
}

void SysContainer2::sortByOrderAndSuit(bool bySuit) {
    // Only one key is compared and the sort is stable, so cards with equal keys keep their order.
    // Sorting by value first and by suit afterwards gives suits that are ordered by value inside.
    if (bySuit)
        std::stable_sort(list.begin(), list.end(), [](int a, int b) {
            return BuracoUtils::decodeSuit(a) < BuracoUtils::decodeSuit(b);
        });
    else
        std::stable_sort(list.begin(), list.end(), [](int a, int b) {
            return BuracoUtils::decodeValue(a) < BuracoUtils::decodeValue(b);
        });
    syncListSys();
    changed();
}

void SysContainer2::sortByOrderAndSuitGS(bool bySuit) {
    std::vector<std::pair<std::string, int>> keyed;
    keyed.reserve(list.size());
    // Ids are made once per card here, not again in each comparison, and each code travels with
    // its id.
    for (int code : list) keyed.emplace_back(SysCard2::createSysCard2(code)->getCardId(), code);
    std::stable_sort(keyed.begin(), keyed.end(), [bySuit](const auto& a, const auto& b) {
        return tableOrder(a.first, b.first, bySuit) < 0;
    });
    for (size_t i = 0; i < keyed.size(); ++i) list[i] = keyed[i].second;
    syncListSys();
    changed();
}

// The copy has its own vectors, so later changes do not reach the original. Its id cache starts
// empty and marked for rebuilding.
SysContainerPtr SysContainer2::clone() {
    auto c = std::make_shared<SysContainer2>();
    c->position = position;
    c->list = list;
    c->syncListSys();
    return c;
}

void SysContainer2::createDeck(bool hasA, bool has2, bool has3, bool has4, bool has5, bool has6, bool has7,
                               bool has8, bool has9, bool has10, bool hasQ, bool hasJ, bool hasK,
                               bool hasJoker, const std::string& deckType) {
    // Checked before any card is added, so a wrong deck type leaves the container as it was.
    const int deck = deckIndexOf(deckType);
    // Indexed by card value: jack is 11 and queen 12, although the parameters bring the queen
    // first.
    const bool has[14] = {false, hasA, has2, has3,  has4, has5, has6,
                          has7,  has8, has9, has10, hasJ, hasQ, hasK};
    if (hasJoker) {
        const int jokerSuit = deck == 0 ? 4 : 5;
        // Each deck type adds two jokers of its own suit index, 4 or 5, told apart by deck 0 and
        // 1. With all flags set a call adds 2 + 32 + 20 = 54 cards, on top of those already held.
        addCardAsInt(SysCard2::createSysCard2(-1, jokerSuit, 2, 0)->cardEncoded);
        addCardAsInt(SysCard2::createSysCard2(-1, jokerSuit, 2, 1)->cardEncoded);
    }
    for (int suit : DECK_SUITS)
        for (int value = 4; value <= 11; ++value)
            if (has[value]) addCardAsInt(SysCard2::createSysCard2(-1, suit, value, deck)->cardEncoded);
    // The second pass adds the remaining values, so each suit's aces, twos, threes, queens and
    // kings lie above all cards of 4 to 11. This fixed order matters to a seeded shuffle.
    for (int suit : DECK_SUITS)
        for (int value : {1, 2, 3, 12, 13})
            if (has[value]) addCardAsInt(SysCard2::createSysCard2(-1, suit, value, deck)->cardEncoded);
}

void SysContainer2::createDeckWithWeights(const std::vector<int>& numbers, const std::vector<int>& weights,
                                          bool hasJokers, const std::string& deckType) {
    // weights[i] belongs to numbers[i]; surplus weights are ignored, missing ones throw before any
    // card is added.
    if (weights.size() < numbers.size()) throw SysError("Missing weights");
    for (const char* suit : {"o", "e", "c", "p"})
        for (size_t i = 0; i < numbers.size(); ++i)
            addCardAsInt(BuracoUtils::encodeCardWithId(suit + BuracoUtils::twoDigits(numbers[i]) + deckType +
                                                       BuracoUtils::twoDigits(weights[i])));
    if (hasJokers) {
        // Both joker ids are fixed and carry "a" whatever the deck type.
        addCardAsInt(BuracoUtils::encodeCardWithId("x00a00"));
        addCardAsInt(BuracoUtils::encodeCardWithId("y00a00"));
    }
}

std::string SysContainer2::toString() const {
    // The ids are listed only while logging is on; otherwise the text is just the count.
    if (BuracoLogger::DOLOG) {
        std::string out;
        for (size_t i = 0; i < list.size(); ++i) {
            if (i) out += ",";
            out += SysCard2::createSysCard2(list[i])->getCardId();
        }
        return out;
    }
    return std::to_string(list.size()) + " cards";
}

const pf::RecordType& SysContainer2::type() {
    static const pf::RecordType t =
        pf::RecordType::of<SysContainer2>(ALIAS)
            .field("list", &SysContainer2::list)
            .field("listSys", &SysContainer2::listSys)
            .field("cardsId", &SysContainer2::cardsId)
            // The id cache is rebuilt after a restore: its form is not stored.
            .field(
                "rebuildCardsId",
                [](const pf::Record& r) {
                    return pf::Value(static_cast<const SysContainer2&>(r).rebuildCardsId);
                },
                [](pf::Record& r, const pf::Value&) { static_cast<SysContainer2&>(r).rebuildCardsId = true; })
            .field("position", &SysContainer2::position);
    return t;
}

}  // namespace zt
