/*
 * Puts two groups of cards into the order of a laid meld, or returns nullopt when together they
 * form none. Card objects are turned into codes, the codes are sorted, and inOrder maps the result
 * back to the same objects. Variants that allow sets go through sortSetForm, the others straight
 * to the run form; both reach placeRun, which separates own-suit 2s from foreign wildcards and
 * hands them to a RunPlacer. sortToGS adds the display order of each variant on top, and the last
 * functions compare card ids as text.
 */
#include <algorithm>
#include <deque>

#include "system/BuracoUtils.h"
#include "system/SysCard2.h"
#include "system/SysError.h"
#include "system/ZeraruRirfile.h"

namespace zt {

namespace {

using Codes = std::vector<int>;

int codeValueOf(int c) {
    return BuracoUtils::decodeValue(c);
}
int codeSuitOf(int c) {
    return BuracoUtils::decodeSuit(c);
}
// Jokers pass this test as well, as they carry value 2 with a suit of 4 or more; whoever needs a 2
// of a real suit must also ask codeIsJoker.
bool codeIsTwo(int c) {
    return codeValueOf(c) == 2;
}
bool codeIsJoker(int c) {
    return codeSuitOf(c) >= 4;
}
bool codeIsRedThree(int c) {
    return codeValueOf(c) == 3 && (codeSuitOf(c) == 0 || codeSuitOf(c) == 1);
}
bool cardIsTwo(const SysCardPtr& c) {
    return c->getValue() == 2;
}

/// The run placement of a group whose natural cards and wildcards are split:
/// built from the highest place down, each wildcard at the value it stands for.
class RunPlacer {
  public:
    RunPlacer(Codes naturals, Codes wilds, Codes naturalTwos, bool trancaForm)
        : n_(std::move(naturals)), w_(std::move(wilds)), s_(std::move(naturalTwos)), tranca_(trancaForm) {}

    // Works once per object, because l_, cur_, used_ and the wildcard lists are consumed and not
    // reset. Cards are visited from the highest value down, so aces, with value 1, come last, when
    // the top of the run is already known.
    std::optional<Codes> place(int aces) {
        if (n_.empty()) return std::nullopt;
        std::stable_sort(n_.begin(), n_.end(), [](int a, int b) { return codeValueOf(a) < codeValueOf(b); });
        state_.assign(n_.size(), Free);
        h_ = n_.back();
        for (size_t i = n_.size(); i-- > 0;) {
            if (!visit(i)) return std::nullopt;
        }
        // The visits alone would let Q,K,A,A through with both aces on top. Two aces fit just the
        // full run from ace to ace, which has 14 places.
        if (aces >= 2 && l_.size() != 14) return std::nullopt;
        // A wildcard no gap needed extends the run. With 4,5,6 it goes in front as the 3; with
        // A,2,3 nothing fits below the ace, so it goes behind as the 4.
        if (!w_.empty()) {
            if (!l_.empty() && codeValueOf(l_.front()) == 1)
                l_.push_back(w_.front());
            else
                l_.push_front(w_.front());
            w_.clear();
        }
        if (l_.size() < 3) return std::nullopt;
        return Codes(l_.begin(), l_.end());
    }

  private:
    enum State { Free, Placed, Gone };
    static constexpr int NONE = -1;

    void dropFromS(int c) {
        const auto it = std::find(s_.begin(), s_.end(), c);
        if (it != s_.end()) s_.erase(it);
    }
    size_t indexOf(int c) const {
        for (size_t i = 0; i < n_.size(); ++i)
            if (n_[i] == c) return i;
        return n_.size();
    }
    void putBelow(size_t i, int value) {
        l_.push_front(n_[i]);
        state_[i] = Placed;
        cur_ = value;
    }

    // An own-suit 2 in s_ can serve as a wildcard too, but in the plain run form a single one
    // counts just while there are fewer than 12 natural cards.
    bool wildcardAtHand() const {
        if (!w_.empty()) return true;
        if (tranca_) return !s_.empty();
        return s_.size() >= 2 || (s_.size() == 1 && n_.size() < 12);
    }

    // One visit of the card at index i; false when the group is no meld.
    bool visit(size_t i) {
        while (true) {
            // A 2 with a lower index may already have been spent on a gap higher up, so its own
            // visit must pass over it.
            if (state_[i] != Free) return true;
            const int c = n_[i];
            const int v = codeValueOf(c);
            // a. two cards for the top place
            if (!codeIsTwo(c) && c != h_ && v == codeValueOf(h_)) return false;
            // b. the next place down
            if (!cur_ || v == *cur_ - 1) {
                putBelow(i, v);
                return true;
            }
            // c. the ace above the king
            if (v == 1 && codeValueOf(h_) == 13) {
                // An ace gets here when rule b found no place for it below: in Q,K,A the lowest
                // place is 12, so the ace goes on top.
                l_.push_back(c);
                state_[i] = Placed;
                *cur_ -= 1;
                return true;
            }
            // d. the ace above a wildcard standing for the king
            if (v == 1 && codeValueOf(h_) == 12 && !used_ && wildcardAtHand()) {
                // J,Q,A with a foreign wildcard becomes J,Q,wildcard,A. The foreign one is spent
                // first; an own-suit 2 serves when there is none.
                int wild = NONE;
                if (!w_.empty()) {
                    wild = w_.front();
                    w_.erase(w_.begin());
                } else {
                    wild = s_.back();
                    s_.pop_back();
                    const size_t k = indexOf(wild);
                    // In A,A,2,2,3 to Q, rule f has already laid one 2 above the queen. It must
                    // not be laid again, so the second ace simply goes on top and completes 14
                    // cards.
                    const bool alreadyPlaced = k < n_.size() && state_[k] == Placed;
                    if (k < n_.size()) state_[k] = Gone;
                    if (alreadyPlaced) wild = NONE;
                }
                if (wild != NONE && !(l_.empty() ? false : codeIsTwo(l_.back()))) l_.push_back(wild);
                l_.push_back(c);
                state_[i] = Placed;
                cur_ = 1;
                used_ = true;
                return true;
            }
            // e. a gap of one value, filled by a wildcard
            if (v < *cur_ - 1 && !used_) {
                used_ = true;
                *cur_ -= 1;
                if (!w_.empty()) {
                    l_.push_front(w_.front());
                    w_.erase(w_.begin());
                    continue;  // c again
                }
                // In J,Q,2,A of one suit the 2 would otherwise fill the place below the jack and
                // leave the ace without a king. Undoing used_ and cur_ lets the ace's visit take
                // this 2 and give J,Q,2,A.
                if (codeIsTwo(c) && codeValueOf(h_) == 12 && !s_.empty() && i > 0 && state_[i - 1] == Free &&
                    codeValueOf(n_[i - 1]) == 1) {
                    used_ = false;
                    *cur_ += 1;
                    return true;  // left for the ace (rule d)
                }
                size_t k = i + 1;
                // Looks from this card downwards for a 2 not yet laid; k = i + 1 means none was
                // found. For 2,5,7 the 2 is laid as the 6 and the 5 is tried again, giving 5,2,7.
                for (size_t j = i + 1; j-- > 0;)
                    if (state_[j] == Free && codeIsTwo(n_[j])) {
                        k = j;
                        break;
                    }
                if (k > i) return false;
                l_.push_front(n_[k]);
                state_[k] = Gone;
                // Keeps s_ in step with state_, or wildcardAtHand would still count a 2 that has
                // been spent.
                dropFromS(n_[k]);
                // The card being visited was itself the 2 that filled the gap, as in 2,4,5, where
                // it stands for the 3.
                if (k == i) return true;
                continue;  // c again
            }
            // f. a 2 above the top, or an ace above the king or a 2
            if (codeIsTwo(c) && v == *cur_) {
                // The 2's own place is already taken by another 2, so this one extends the top:
                // 2,2,3,4 becomes 2,3,4,2, with the last card as the 5.
                l_.push_back(c);
                state_[i] = Placed;
                return true;
            }
            if (v == 1 && !l_.empty()) {
                const int top = codeValueOf(l_.back());
                if (top != 13 && top != 2) return false;
                l_.push_back(c);
                state_[i] = Placed;
                return true;
            }
            return false;
        }
    }

    // n_ also holds the own-suit 2s, which s_ lists a second time as possible wildcards; w_ holds
    // the foreign wildcard.
    Codes n_, w_, s_;
    bool tranca_;
    // Matches n_ by index, so n_ must keep its order and size once place has filled this.
    std::vector<State> state_;
    int h_ = NONE;
    std::deque<int> l_;
    // Value of the lowest place reached so far. It is empty just for the first card, which rule b
    // accepts at once, so the later rules may dereference it.
    std::optional<int> cur_;
    // Set once a gap or the king's place has been filled. It limits the run to one such filling:
    // 4,7 with a wildcard fails, because a second place would still be open.
    bool used_ = false;
};

int countAces(const Codes& group) {
    return static_cast<int>(
        std::count_if(group.begin(), group.end(), [](int c) { return codeValueOf(c) == 1; }));
}

/// Steps 5 to 12 of the run form: one suit, the 2s of that suit natural
/// (unless noNaturalTwos), at most one foreign wildcard.
std::optional<Codes> placeRun(const Codes& group, Codes naturals, Codes wilds, bool noNaturalTwos,
                              bool trancaForm) {
    // The suit is read from the first natural card, so a group of nothing but 2s and jokers has to
    // leave here.
    if (naturals.empty()) return std::nullopt;
    const int suit = codeSuitOf(naturals.front());
    for (int c : naturals)
        if (codeSuitOf(c) != suit) return std::nullopt;
    Codes naturalTwos;
    if (!noNaturalTwos) {
        Codes foreign;
        // Own-suit 2s move to the naturals, where they may take their own place or fill a gap;
        // jokers and 2s of other suits remain pure wildcards.
        for (int w : wilds) {
            if (!codeIsJoker(w) && codeSuitOf(w) == suit) {
                naturals.push_back(w);
                naturalTwos.push_back(w);
            } else {
                foreign.push_back(w);
            }
        }
        wilds = std::move(foreign);
    }
    // Counted after the split, so an own-suit 2 beside one joker still passes: 2,3,4,5 and a joker
    // puts the joker in front as the ace.
    if (wilds.size() > 1) return std::nullopt;
    RunPlacer placer(std::move(naturals), std::move(wilds), std::move(naturalTwos), trancaForm);
    return placer.place(countAces(group));
}

/// The form of the set variants: sets, Tranca's threes, at most 12 cards.
std::optional<Codes> sortSetForm(const BuracoVariant& rules, const Codes& cards1, const Codes& cards2) {
    Codes group = cards1;
    group.insert(group.end(), cards2.begin(), cards2.end());
    const bool tranca = rules.tranca;
    if (group.size() > 12) return std::nullopt;
    // In Tranca a red three among cards1 lifts the minimum, so two red threes can form a group.
    // Which cards go into cards1 therefore matters.
    if (group.size() < 3 && !(tranca && std::any_of(cards1.begin(), cards1.end(), codeIsRedThree)))
        return std::nullopt;
    const bool allRedThrees = std::all_of(group.begin(), group.end(), codeIsRedThree);
    Codes wilds, naturals;
    for (int c : group) {
        if (tranca && codeValueOf(c) == 3) {
            // One 3 in a Tranca group is accepted just when the whole group is red threes; 3,4,5
            // is refused here.
            if (!allRedThrees) return std::nullopt;
            naturals.push_back(c);
        } else if (codeIsTwo(c)) {
            wilds.push_back(c);
        } else {
            naturals.push_back(c);
        }
    }
    // With no naturals all_of never calls the lambda, so front() is not reached on an empty list.
    const bool oneValue = std::all_of(naturals.begin(), naturals.end(),
                                      [&](int c) { return codeValueOf(c) == codeValueOf(naturals.front()); });
    // A set keeps the order in which it was given, cards1 before cards2, and takes at most one
    // wildcard.
    if (naturals.size() >= 2 && oneValue) {
        if (wilds.size() > 1) return std::nullopt;
        return group;
    }
    // Tranca runs hold no 3, so a 2 could not join them at its own place; passing tranca as
    // noNaturalTwos keeps every 2 a wildcard there.
    return placeRun(group, std::move(naturals), std::move(wilds), tranca, true);
}

Codes codesOf(const SysCardList& cards) {
    Codes out;
    out.reserve(cards.size());
    for (const auto& c : cards) {
        // Throws on a null card or a zero code, which sets bad input apart from nullopt, the
        // answer for cards that form no meld.
        if (!c || c->getCardAsInt() == 0) throw SysError("cardId == 0");
        out.push_back(c->getCardAsInt());
    }
    return out;
}

/// The given card objects in the order of the codes.
std::optional<SysCardList> inOrder(const SysCardList& cards1, const SysCardList& cards2,
                                   const std::optional<Codes>& order) {
    if (!order) return std::nullopt;
    SysCardList pool = cards1;
    pool.insert(pool.end(), cards2.begin(), cards2.end());
    std::vector<bool> taken(pool.size(), false);
    SysCardList out;
    out.reserve(order->size());
    // Marking each pool entry as taken makes two cards with the same code come out as two
    // different objects instead of one object twice.
    for (int code : *order)
        for (size_t i = 0; i < pool.size(); ++i)
            if (!taken[i] && pool[i]->getCardAsInt() == code) {
                taken[i] = true;
                out.push_back(pool[i]);
                break;
            }
    return out;
}

}  // namespace

std::optional<std::vector<int>> BuracoUtils::sortGroup(const BuracoVariant& rules,
                                                       const std::vector<int>& cards1,
                                                       const std::vector<int>& cards2) {
    if (rules.trincaAllowed) return sortSetForm(rules, cards1, cards2);
    Codes group = cards1;
    group.insert(group.end(), cards2.begin(), cards2.end());
    if (group.size() > 14 || group.size() < 3) return std::nullopt;
    Codes wilds, naturals;
    for (int c : group) (codeIsTwo(c) ? wilds : naturals).push_back(c);
    // Up to two 2s or jokers pass at this stage; placeRun then allows at most one of them to be
    // foreign to the suit.
    if (wilds.size() >= 3 || naturals.empty()) return std::nullopt;
    return placeRun(group, std::move(naturals), std::move(wilds), false, false);
}

std::optional<SysCardList> BuracoUtils::sortGroup(const SysCardList& cards1, const SysCardList& cards2) {
    const size_t size = cards1.size() + cards2.size();
    // The sizes no meld has are refused before the cards are read.
    if (size > 14 || (size < 3 && !ZeraruRirfile::isTranca())) return std::nullopt;
    return inOrder(cards1, cards2, sortGroup(ZeraruRirfile::profile(), codesOf(cards1), codesOf(cards2)));
}

std::optional<SysCardList> BuracoUtils::sortGroupTranca(const SysCardList& cards1,
                                                        const SysCardList& cards2) {
    if (cards1.size() + cards2.size() > 12) return std::nullopt;
    // Goes to the set form whatever trincaAllowed says, though the current profile still decides
    // whether the Tranca rules on threes and 2s apply.
    return inOrder(cards1, cards2, sortSetForm(ZeraruRirfile::profile(), codesOf(cards1), codesOf(cards2)));
}

// The single card is passed as cards1, so it leads a set and it is the one tested for being a red
// three when the group is short.
std::optional<SysCardList> BuracoUtils::sortGroupWithCard(const SysCardPtr& card, const SysCardList& cards2) {
    return sortGroup(SysCardList{card}, cards2);
}

std::vector<std::string> BuracoUtils::sortToGS(const std::vector<std::string>& cardIds) {
    const SysCardList cards = createSequenceWithIds(cardIds);
    // A single card would be refused by sortGroup in most cases, so it is answered directly.
    if (cards.size() == 1) return {cards.front()->getCardId(true)};
    const auto ordered = sortGroup(cards, {});
    // Only laid melds come here; anything else is shown as given.
    SysCardList shown = ordered ? *ordered : cards;
    if (ZeraruRirfile::isTranca()) {
        // A leading 2 before a 4 would stand for the 3, which Tranca runs do not have: 2,4,5,6 is
        // shown as 4,5,6,2.
        if (shown.size() >= 2 && cardIsTwo(shown[0]) && shown[1]->getValue() == 4) {
            std::rotate(shown.begin(), shown.begin() + 1, shown.end());
        }
    } else if (ZeraruRirfile::isVexaBuraco() || ZeraruRirfile::isVexaBuracoMano()) {
        std::reverse(shown.begin(), shown.end());
    }
    return getIdsFromCards(shown, true);
}

namespace {

// An id is read as one suit character, two value characters and an optional deck letter. The fixed
// width of the value lets plain text comparison follow card order.
std::string orderKey(const std::string& id, bool byNumber) {
    const std::string suit = id.substr(0, 1);
    std::string value = id.size() >= 3 ? id.substr(1, 2) : std::string();
    const std::string deckLetter = id.size() >= 4 ? id.substr(3, 1) : std::string();
    if (byNumber) return value + suit + deckLetter;
    // Within a suit the ace sorts after the king: c01a becomes c14a. By number it keeps 01 and
    // comes first.
    if (value == "01") value = "14";
    return suit + value + deckLetter;
}

int compareKeys(const std::string& a, const std::string& b) {
    return a < b ? -1 : (a > b ? 1 : 0);
}

}  // namespace

int BuracoUtils::orderCard(const std::string& a, const std::string& b) {
    return compareKeys(orderKey(a, false), orderKey(b, false));
}

int BuracoUtils::orderCardByNumber(const std::string& a, const std::string& b) {
    return compareKeys(orderKey(a, true), orderKey(b, true));
}

}  // namespace zt
