/*
 * Builds Truco cards from rank and suit indexes or from an engine id, and works out their power
 * and envido number. The indexes are the base: setIds derives both text ids from them, and the
 * power rules compare them directly. A saved card takes the opposite way, with type reading the id
 * text and recovering the indexes through fromId.
 */
#include "truco/offline/TrucoCard.h"

#include <cstring>

namespace zt {

namespace {

// Runs parallel to RANKS, so the order is by strength and not by number: index 4 is the queen,
// "12", and index 5 the jack, "11". Both must change together.
constexpr const char* EXTERNAL_NUMBERS[TrucoCard::RANK_COUNT] = {"04", "05", "06", "07", "12",
                                                                 "11", "13", "01", "02", "03"};

int indexIn(const char* letters, char c) {
    // strchr also finds the terminating zero, so a null character would come back as an index one
    // past the last letter; the test on c turns it into -1.
    const char* p = c ? std::strchr(letters, c) : nullptr;
    return p ? static_cast<int>(p - letters) : -1;
}

}  // namespace

TrucoCard::TrucoCard(int rank, int suit) {
    setIds(rank, suit);
}

void TrucoCard::setIds(int rank, int suit) {
    // Out-of-range indexes leave the card as it was; a newly constructed one keeps -1 for both
    // indexes and empty ids.
    if (rank < 0 || rank >= RANK_COUNT || suit < 0 || suit >= SUIT_COUNT) return;
    rankId = rank;
    suitId = suit;
    id = std::string{RANKS[rank], SUITS[suit]};
    const std::string half = std::string(1, EXTERNAL_SUITS[suit]) + EXTERNAL_NUMBERS[rank];
    externalId = half + "a" + half;
}

TrucoCardPtr TrucoCard::fromId(const std::string& id) {
    if (id.size() != 2) return nullptr;
    const int rank = indexIn(RANKS, id[0]);
    const int suit = indexIn(SUITS, id[1]);
    if (rank < 0 || suit < 0) return nullptr;
    return make(rank, suit);
}

std::vector<TrucoCardPtr> TrucoCard::orderedDeck() {
    std::vector<TrucoCardPtr> deck;
    deck.reserve(DECK_SIZE);
    for (int r = 0; r < RANK_COUNT; ++r)
        for (int s = 0; s < SUIT_COUNT; ++s) deck.push_back(make(r, s));
    return deck;
}

std::string TrucoCard::externalNumber(int rank) {
    return rank >= 0 && rank < RANK_COUNT ? EXTERNAL_NUMBERS[rank] : "";
}

int TrucoCard::cardPower(const TrucoCard* vira, const std::string& variation) const {
    if (vira) return cardPowerPaulista(*vira);
    return variation == "mineiro" ? cardPowerMineiro() : cardPowerEspanhol();
}

int TrucoCard::cardPowerPaulista(const TrucoCard& vira) const {
    // The manilha is the rank after the vira, wrapping at the end: a vira of rank 9 (a three)
    // gives (9 + 1) % 10 = 0, the fours. Suits then break the tie, from 10 for diamonds to 13 for
    // clubs.
    const int manilhaRank = (vira.rankId + 1) % RANK_COUNT;
    return rankId == manilhaRank ? TOP_POWER + suitId : rankId;
}

int TrucoCard::cardPowerMineiro() const {
    if (is(0, 3)) return 13;  // four of clubs
    if (is(3, 2)) return 12;  // seven of hearts
    if (is(7, 1)) return 11;  // ace of spades
    if (is(3, 0)) return 10;  // seven of diamonds
    // The remaining cards score their rank index, 0 to 9, and so stay below the four fixed ones.
    return rankId;
}

int TrucoCard::cardPowerEspanhol() const {
    if (is(7, 1)) return 13;  // ace of spades
    if (is(7, 3)) return 12;  // ace of clubs
    if (is(3, 1)) return 11;  // seven of spades
    if (is(3, 0)) return 10;  // seven of diamonds
    return rankId;
}

int TrucoCard::envidoNumber() const {
    if (id.empty()) return 0;
    const char c = id[0];
    if (c == 'A') return 1;
    if (c >= '2' && c <= '7') return c - '0';
    return 0;
}

const pf::RecordType& TrucoCard::type() {
    static const pf::RecordType t =
        pf::RecordType::of<TrucoCard>(ALIAS)
            .field(
                "id", [](const pf::Record& r) { return pf::Value(static_cast<const TrucoCard&>(r).id); },
                [](pf::Record& r, const pf::Value& v) {
                    auto& card = static_cast<TrucoCard&>(r);
                    const std::string id = v.isNullish() ? std::string() : v.toText();
                    // The rank and suit follow from the id, so a read card is whole again.
                    if (auto parsed = fromId(id)) card.setIds(parsed->rankId, parsed->suitId);
                    // setIds has just written the canonical id; this puts the saved text back. A
                    // text that is no card is therefore kept as id, while the indexes stay
                    // unchanged.
                    card.id = id;
                })
            .field("externalId", &TrucoCard::externalId);
    return t;
}

}  // namespace zt
