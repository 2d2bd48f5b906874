#include <algorithm>
#include <deque>

#include "system/BuracoUtils.h"
#include "system/SysCard2.h"
#include "system/SysError.h"
#include "system/ZeraruRirfile.h"

namespace zt {

namespace {

bool isTwo(const SysCardPtr& c) {
    return c->getValue() == 2;
}

/// The run placement of a group whose natural cards and wildcards are split:
/// built from the highest place down, each wildcard at the value it stands for.
class RunPlacer {
  public:
    RunPlacer(SysCardList naturals, SysCardList wilds, SysCardList naturalTwos, bool trancaForm)
        : n_(std::move(naturals)), w_(std::move(wilds)), s_(std::move(naturalTwos)), tranca_(trancaForm) {}

    std::optional<SysCardList> place(size_t groupSize, int aces) {
        if (n_.empty()) return std::nullopt;
        std::stable_sort(n_.begin(), n_.end(), [](const SysCardPtr& a, const SysCardPtr& b) {
            return a->getValue() < b->getValue();
        });
        state_.assign(n_.size(), Free);
        h_ = n_.back();
        for (size_t i = n_.size(); i-- > 0;) {
            if (!visit(i)) return std::nullopt;
        }
        if (aces >= 2 && l_.size() != 14) return std::nullopt;
        if (!w_.empty()) {
            if (!l_.empty() && l_.front()->getValue() == 1)
                l_.push_back(w_.front());
            else
                l_.push_front(w_.front());
            w_.clear();
        }
        (void)groupSize;
        if (l_.size() < 3) return std::nullopt;
        return SysCardList(l_.begin(), l_.end());
    }

  private:
    enum State { Free, Placed, Gone };

    bool inS(const SysCardPtr& c) const { return std::find(s_.begin(), s_.end(), c) != s_.end(); }
    void dropFromS(const SysCardPtr& c) {
        const auto it = std::find(s_.begin(), s_.end(), c);
        if (it != s_.end()) s_.erase(it);
    }
    size_t indexOf(const SysCardPtr& c) const {
        for (size_t i = 0; i < n_.size(); ++i)
            if (n_[i] == c) return i;
        return n_.size();
    }
    void putBelow(size_t i, int value) {
        l_.push_front(n_[i]);
        state_[i] = Placed;
        cur_ = value;
    }

    bool wildcardAtHand() const {
        if (!w_.empty()) return true;
        if (tranca_) return !s_.empty();
        return s_.size() >= 2 || (s_.size() == 1 && n_.size() < 12);
    }

    // One visit of the card at index i; false when the group is no meld.
    bool visit(size_t i) {
        while (true) {
            if (state_[i] != Free) return true;
            const SysCardPtr& c = n_[i];
            const int v = c->getValue();
            // a. two cards for the top place
            if (!isTwo(c) && c != h_ && v == h_->getValue()) return false;
            // b. the next place down
            if (!cur_ || v == *cur_ - 1) {
                putBelow(i, v);
                return true;
            }
            // c. the ace above the king
            if (v == 1 && h_->getValue() == 13) {
                l_.push_back(c);
                state_[i] = Placed;
                *cur_ -= 1;
                return true;
            }
            // d. the ace above a wildcard standing for the king
            if (v == 1 && h_->getValue() == 12 && !used_ && wildcardAtHand()) {
                SysCardPtr wild;
                if (!w_.empty()) {
                    wild = w_.front();
                    w_.erase(w_.begin());
                } else {
                    wild = s_.back();
                    s_.pop_back();
                    const size_t k = indexOf(wild);
                    const bool alreadyPlaced = k < n_.size() && state_[k] == Placed;
                    if (k < n_.size()) state_[k] = Gone;
                    if (alreadyPlaced) wild = nullptr;
                }
                if (wild && !(l_.empty() ? false : isTwo(l_.back()))) l_.push_back(wild);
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
                if (isTwo(c) && h_->getValue() == 12 && !s_.empty() && i > 0 && state_[i - 1] == Free &&
                    n_[i - 1]->getValue() == 1) {
                    used_ = false;
                    *cur_ += 1;
                    return true;  // left for the ace (rule d)
                }
                size_t k = i + 1;
                for (size_t j = i + 1; j-- > 0;)
                    if (state_[j] == Free && isTwo(n_[j])) {
                        k = j;
                        break;
                    }
                if (k > i) return false;
                l_.push_front(n_[k]);
                state_[k] = Gone;
                dropFromS(n_[k]);
                if (k == i) return true;
                continue;  // c again
            }
            // f. a 2 above the top, or an ace above the king or a 2
            if (isTwo(c) && v == *cur_) {
                l_.push_back(c);
                state_[i] = Placed;
                return true;
            }
            if (v == 1 && !l_.empty()) {
                const int top = l_.back()->getValue();
                if (top != 13 && top != 2) return false;
                l_.push_back(c);
                state_[i] = Placed;
                return true;
            }
            return false;
        }
    }

    SysCardList n_, w_, s_;
    bool tranca_;
    std::vector<State> state_;
    SysCardPtr h_;
    std::deque<SysCardPtr> l_;
    std::optional<int> cur_;
    bool used_ = false;
};

int countAces(const SysCardList& group) {
    return static_cast<int>(
        std::count_if(group.begin(), group.end(), [](const SysCardPtr& c) { return c->getValue() == 1; }));
}

/// Steps 5 to 12 of the run form: one suit, the 2s of that suit natural
/// (unless noNaturalTwos), at most one foreign wildcard.
std::optional<SysCardList> placeRun(const SysCardList& group, SysCardList naturals, SysCardList wilds,
                                    bool noNaturalTwos, bool trancaForm) {
    if (naturals.empty()) return std::nullopt;
    const int suit = naturals.front()->getSuitAsInt();
    for (const auto& c : naturals)
        if (c->getSuitAsInt() != suit) return std::nullopt;
    SysCardList naturalTwos;
    if (!noNaturalTwos) {
        SysCardList foreign;
        for (const auto& w : wilds) {
            if (!w->isJokerSuit() && w->getSuitAsInt() == suit) {
                naturals.push_back(w);
                naturalTwos.push_back(w);
            } else {
                foreign.push_back(w);
            }
        }
        wilds = std::move(foreign);
    }
    if (wilds.size() > 1) return std::nullopt;
    RunPlacer placer(std::move(naturals), std::move(wilds), std::move(naturalTwos), trancaForm);
    return placer.place(group.size(), countAces(group));
}

void checkCards(const SysCardList& group) {
    for (const auto& c : group)
        if (!c || c->getCardAsInt() == 0) throw SysError("cardId == 0");
}

}  // namespace

std::optional<SysCardList> BuracoUtils::sortGroup(const SysCardList& cards1, const SysCardList& cards2) {
    if (ZeraruRirfile::isTrincaAllowed()) return sortGroupTranca(cards1, cards2);
    SysCardList group = cards1;
    group.insert(group.end(), cards2.begin(), cards2.end());
    if (group.size() > 14 || group.size() < 3) return std::nullopt;
    checkCards(group);
    SysCardList wilds, naturals;
    for (const auto& c : group) (isTwo(c) ? wilds : naturals).push_back(c);
    if (wilds.size() >= 3 || naturals.empty()) return std::nullopt;
    return placeRun(group, std::move(naturals), std::move(wilds), false, false);
}

std::optional<SysCardList> BuracoUtils::sortGroupTranca(const SysCardList& cards1,
                                                        const SysCardList& cards2) {
    SysCardList group = cards1;
    group.insert(group.end(), cards2.begin(), cards2.end());
    const bool tranca = ZeraruRirfile::isTranca();
    if (group.size() > 12) return std::nullopt;
    if (group.size() < 3 && !(tranca && get3RedCard(cards1))) return std::nullopt;
    checkCards(group);
    const bool allRedThrees =
        std::all_of(group.begin(), group.end(), [](const SysCardPtr& c) { return is3Red(c); });
    SysCardList wilds, naturals;
    for (const auto& c : group) {
        if (tranca && c->getValue() == 3) {
            if (!allRedThrees) return std::nullopt;
            naturals.push_back(c);
        } else if (isTwo(c)) {
            wilds.push_back(c);
        } else {
            naturals.push_back(c);
        }
    }
    if (naturals.size() >= 2 && getValueFromASequence(naturals) >= 0) {
        if (wilds.size() > 1) return std::nullopt;
        return group;
    }
    return placeRun(group, std::move(naturals), std::move(wilds), tranca, true);
}

std::optional<SysCardList> BuracoUtils::sortGroupWithCard(const SysCardPtr& card, const SysCardList& cards2) {
    return sortGroup({card}, cards2);
}

std::vector<std::string> BuracoUtils::sortToGS(const std::vector<std::string>& cardIds) {
    const SysCardList cards = createSequenceWithIds(cardIds);
    if (cards.size() == 1) return {cards.front()->getCardId(true)};
    const auto ordered = sortGroup(cards, {});
    // Only laid melds come here; anything else is shown as given.
    SysCardList shown = ordered ? *ordered : cards;
    if (ZeraruRirfile::isTranca()) {
        if (shown.size() >= 2 && isTwo(shown[0]) && shown[1]->getValue() == 4) {
            std::rotate(shown.begin(), shown.begin() + 1, shown.end());
        }
    } else if (ZeraruRirfile::isVexaBuraco() || ZeraruRirfile::isVexaBuracoMano()) {
        std::reverse(shown.begin(), shown.end());
    }
    return getIdsFromCards(shown, true);
}

namespace {

std::string orderKey(const std::string& id, bool byNumber) {
    const std::string suit = id.substr(0, 1);
    std::string value = id.size() >= 3 ? id.substr(1, 2) : std::string();
    const std::string deckLetter = id.size() >= 4 ? id.substr(3, 1) : std::string();
    if (byNumber) return value + suit + deckLetter;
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
