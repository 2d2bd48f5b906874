// The single pass in hand order of the Scala 40 table (CachetaMelds::getMeldsInHandOrder2).
#include <algorithm>

#include "cacheta/system/CachetaMelds.h"
#include "system/MeldsHandler.h"

namespace zt {

namespace {

using Ids = CachetaMelds::Ids;
using Melds = CachetaMelds::Melds;

/// The scan's state and rules; one per call.
class SinglePass {
  public:
    // Keeps references to the hand and the jokers, not copies, so both lists must outlive the
    // object. The scan state starts from the initializers of the fields below, which makes an
    // instance good for one run only.
    SinglePass(const Ids& hand, const Ids& jokers, int tokMin, int tokMax, bool usingDouble, bool useWeight,
               bool aceAfterKing)
        : hand_(hand),
          jokers_(jokers),
          tokMin_(tokMin),
          tokMax_(tokMax),
          usingDouble_(usingDouble),
          useWeight_(useWeight),
          aceAfterKing_(aceAfterKing) {}

    // Feeds the cards one by one to step, which collects candidates that may overlap, and leaves
    // the choice among them to resolveConflict. The loop ends early only when one run already
    // covers the whole hand.
    Melds run() {
        for (size_t i = 0; i < hand_.size(); ++i)
            if (step(i)) break;
        return MeldsHandler::resolveConflict(cands_);
    }

  private:
    bool isJ(const std::string& c) const {
        return std::find(jokers_.begin(), jokers_.end(), c) != jokers_.end();
    }
    std::string suit(size_t i) const { return CachetaMelds::suitOf(hand_[i]); }
    // A joker in front says nothing about the suit of a run, so the first card that isn't a joker
    // decides. A list of jokers alone falls back to the suit of its first card, an empty list to
    // an empty suit.
    std::string naturalSuit(const Ids& list) const {
        for (const auto& c : list)
            if (!isJ(c)) return CachetaMelds::suitOf(c);
        return list.empty() ? std::string() : CachetaMelds::suitOf(list.front());
    }
    bool valid(const Ids& list) const { return validIn(list, naturalSuit(list)); }
    bool validIn(const Ids& list, const std::string& suit) const {
        if (list.size() < 3) return false;
        // The check gets a copy, so the candidate keeps its hand order whatever happens to the
        // argument.
        Ids copy = list;
        return MeldsHandler::isValidSeq(copy, jokers_, suit, useWeight_, aceAfterKing_);
    }
    int value(const std::string& c) const { return MeldsHandler::getNumber(c, useWeight_); }
    long handIndex(const std::string& c) const {
        const auto it = std::find(hand_.begin(), hand_.end(), c);
        return it == hand_.end() ? -1 : static_cast<long>(it - hand_.begin());
    }
    static bool holds(const Ids& list, const std::string& c) {
        return std::find(list.begin(), list.end(), c) != list.end();
    }
    // The distance is signed: after a 5, an 8 passes (3) and so does a 2 (-3), but a 9 (4)
    // doesn't. A prev_ of 0 means the card before was a joker, which fits next to anything. The
    // second test lets an ace follow a 12 even when its weight is high.
    bool closeToPrevious(const std::string& c) const {
        if (prev_ == 0) return true;
        const int v = value(c);
        return v - prev_ <= 3 || (MeldsHandler::getNumber(c) == 1 && prev_ == 12);
    }

    // Puts the card into the run window, or restarts the window when the suit changes. A joker
    // that opens the window borrows the suit of the next card, because its own suit doesn't tell
    // which run it will join.
    void enterRunWindow(size_t i) {
        const std::string& c = hand_[i];
        const bool hasNext = i + 1 < hand_.size();
        if (win_.empty()) {
            win_ = {c};
            // A joker after a single card of another suit is worth more to the cards that follow,
            // so the window starts again at the joker.
            winSuit_ = isJ(c) && hasNext ? suit(i + 1) : CachetaMelds::suitOf(c);
        } else if (isJ(c) && win_.size() == 1 && hasNext && suit(i + 1) != winSuit_) {
            win_ = {c};
            winSuit_ = suit(i + 1);
            jokerPlace_ = -1;
        } else if (CachetaMelds::suitOf(c) == winSuit_ || isJ(c)) {
            win_.push_back(c);
        } else {
            win_ = {c};
            winSuit_ = CachetaMelds::suitOf(c);
            jokerPlace_ = -1;
        }
        // Only the first joker of the window is remembered; lookAhead cuts behind it when a second
        // one turns up.
        if (isJ(c) && jokerPlace_ < 0) jokerPlace_ = static_cast<long>(win_.size()) - 1;
    }

    // Grows the window with the cards after i, up to limit_ - 1 of them, and leaves the longest
    // valid run found in win_. The cards ahead are only read: the scan still visits them later,
    // which is why candidates can overlap. A window of one or two cards gives up at once, since
    // valid needs three.
    bool lookAhead(size_t i) {
        bool found = false;
        Ids cand;
        for (size_t k = 0; static_cast<int>(k) < limit_ && i + k < hand_.size(); ++k) {
            const std::string& card = hand_[i + k];
            if (k > 0 && CachetaMelds::suitOf(card) != winSuit_ && !isJ(card)) break;
            if (k == 0)
                cand = win_;
            else
                cand.push_back(card);
            if (valid(cand)) {
                win_ = cand;
                found = true;
                // The run without its leading joker is kept as well, so that resolveConflict can
                // leave the joker to an earlier meld.
                if (cand.size() > 3 && isJ(cand.front()) && !cands_.empty()) {
                    const Ids rest(cand.begin() + 1, cand.end());
                    if (valid(rest)) cands_.push_back(rest);
                }
            } else if (jokerPlace_ >= 0 && jokerPlace_ < static_cast<long>(win_.size()) - 1 && isJ(card)) {
                const long cut = std::min<long>(jokerPlace_ + 1, static_cast<long>(cand.size()));
                const Ids rest(cand.begin() + cut, cand.end());
                if (!valid(rest)) break;
                if (found) cands_.push_back(win_);
                win_ = rest;
                jokerPlace_ = static_cast<long>(rest.size()) - 1;
                found = true;
            } else {
                if (!(cand.size() >= 3 && closeToPrevious(hand_[i]))) break;
                // Happens at most once per scan, as raised_ is never reset. The raised limit_
                // applies to this very loop and to all later cards, whether or not the shortened
                // run was valid.
                if (!raised_ && cand.size() > 3 && value(card) == value(cand.front())) {
                    raised_ = true;
                    const Ids rest(cand.begin() + 1, cand.end());
                    if (valid(rest)) {
                        cands_.push_back(rest);
                        cand = rest;
                        win_ = rest;
                    }
                    limit_ = 6;
                }
            }
        }
        return found;
    }

    /// Answers true when the whole hand is one run and the scan ends.
    bool keepRun(size_t i) {
        const std::string& c = hand_[i];
        // A run ending in a joker is first offered the hand card just before it, then stored
        // without trying to join. mark_ remembers the first such run, so that trimWindowOrConflict
        // can take the joker back if a later meld starts with it.
        if (win_.size() >= 3 && isJ(win_.back())) {
            const long at = handIndex(win_.front());
            if (at > 0) {
                Ids front = win_;
                front.insert(front.begin(), hand_[static_cast<size_t>(at - 1)]);
                if (valid(front)) win_ = front;
            }
            cands_.push_back(win_);
            if (mark_ < 0) mark_ = static_cast<long>(cands_.size());
            if (isJ(c) && i + 2 < hand_.size() && win_.size() > 3) {
                win_ = {c};
                winSuit_ = suit(i + 1);
                jokerPlace_ = 0;
            } else {
                win_.clear();
            }
            return false;
        }
        bool replaced = false;
        // Long runs come in overlapping pieces because of limit_. For 3 to 10 in one suit, the
        // third card stores 3 to 9; the sixth finds 6 to 10, of which only the 10 is lacking, so
        // the join 3 to 10 replaces the last candidate. It has all eight cards, and the scan ends.
        if (!cands_.empty() && cands_.back().size() > 3 && holds(cands_.back(), win_.front())) {
            Ids lacks;
            for (const auto& w : win_)
                if (!holds(cands_.back(), w)) lacks.push_back(w);
            Ids join = cands_.back();
            join.insert(join.end(), lacks.begin(), lacks.end());
            // The join is a run in the suit of its first card.
            if (validIn(join, CachetaMelds::suitOf(join.front()))) {
                cands_.back() = join;
                replaced = true;
                if (join.size() == hand_.size()) return true;
            } else if (lacks.size() > 2 && lacks.size() < win_.size() && valid(lacks)) {
                cands_.push_back(lacks);
            }
        }
        if (!replaced) cands_.push_back(win_);
        win_.clear();
        return false;
    }

    /// A joker just before the window may open it; answers true when the card's later steps are skipped.
    bool jokerInFront() {
        const long at = handIndex(win_.front());
        if (win_.size() < 2 || at <= 0 || !isJ(hand_[static_cast<size_t>(at - 1)])) return false;
        const std::string joker = hand_[static_cast<size_t>(at - 1)];
        Ids test = win_;
        test.insert(test.begin(), joker);
        if (!valid(test)) return false;
        win_ = test;
        // Must be read before the push below, which changes the last candidate.
        const bool endedWithIt = !cands_.empty() && cands_.back().back() == joker;
        cands_.push_back(test);
        // On true, step returns early: the card doesn't enter sets_, prev_ keeps its value and the
        // window stays as it is.
        return !endedWithIt;
    }

    // When a set and the run after it share a card, adds the run without that card, so that both
    // melds can stand. For a set of three 7s followed by 8 9 10 in the suit of the last 7, the run
    // 7 8 9 10 also yields 8 9 10.
    void trimAfterSets() {
        if (lastSet_.empty() || cands_.empty()) return;
        const Ids& last = cands_.back();
        if (last == lastSet_ || last.size() <= 3 || lastSet_.back() != last.front()) return;
        const Ids rest(last.begin() + 1, last.end());
        if (valid(rest)) cands_.push_back(rest);
        lastSet_.clear();
    }

    // Slides a window of three or more cards on by one. With a shorter window it settles a shared
    // card instead: a candidate from the marked run on that ends with the first card of the newest
    // candidate gives that card up, if it stays valid without it.
    void trimWindowOrConflict() {
        if (win_.size() >= 3) {
            win_.erase(win_.begin());
            if (jokerPlace_ >= 0) --jokerPlace_;
            return;
        }
        if (mark_ < 0 || static_cast<long>(cands_.size()) <= mark_) return;
        const std::string first = cands_.back().front();
        for (long j = std::max<long>(mark_ - 1, 0); j + 1 < static_cast<long>(cands_.size()); ++j) {
            Ids& cand = cands_[static_cast<size_t>(j)];
            if (cand.empty() || cand.back() != first) continue;
            const Ids shorter(cand.begin(), cand.end() - 1);
            if (valid(shorter)) {
                cand = shorter;
                mark_ = -1;
            }
        }
    }

    // Tests three neighbouring cards, then the same with one card more and, with usingDouble_, two
    // more. Every length that passes is stored, and lastSet_ ends as the longest. Dropping the
    // oldest card leaves two for the next call.
    void scanSets(size_t i) {
        sets_.push_back(hand_[i]);
        if (sets_.size() < 3) return;
        std::vector<Ids> tries = {sets_};
        if (i + 1 < hand_.size()) {
            tries.push_back(sets_);
            tries.back().push_back(hand_[i + 1]);
            if (usingDouble_ && i + 2 < hand_.size()) {
                tries.push_back(tries.back());
                tries.back().push_back(hand_[i + 2]);
            }
        }
        for (const auto& t : tries)
            if (MeldsHandler::isTOK(t, jokers_, usingDouble_, tokMin_, tokMax_)) {
                cands_.push_back(t);
                lastSet_ = t;
            }
        sets_.erase(sets_.begin());
    }

    /// One card of the hand; answers true when the scan ends.
    bool step(size_t i) {
        // The order matters: the run steps come first, since the trims look at the last candidate,
        // and prev_ is set at the end because closeToPrevious compares hand_[i] with the card
        // before it.
        if (win_.empty()) jokerPlace_ = -1;
        enterRunWindow(i);
        const bool found = lookAhead(i);
        if (found) {
            if (keepRun(i)) return true;
        } else if (!win_.empty() && jokerInFront()) {
            return false;
        }
        trimAfterSets();
        trimWindowOrConflict();
        scanSets(i);
        prev_ = isJ(hand_[i]) ? 0 : value(hand_[i]);
        return false;
    }

    const Ids& hand_;
    const Ids& jokers_;
    int tokMin_;
    int tokMax_;
    bool usingDouble_;
    bool useWeight_;
    bool aceAfterKing_;
    // Order counts here: keepRun and the trims treat the last entry as the newest meld.
    Melds cands_;
    Ids win_;
    std::string winSuit_;
    // Index in win_ of its first joker, or -1; it has to move whenever cards leave the front of
    // the window.
    long jokerPlace_ = -1;
    Ids sets_;
    Ids lastSet_;
    int prev_ = -1;
    // Number of candidates just after the first run ending in a joker was stored, so that run is
    // at mark_ - 1; -1 when there is none.
    long mark_ = -1;
    int limit_ = 5;
    bool raised_ = false;
};

}  // namespace

Melds CachetaMelds::getMeldsInHandOrder2(const Ids& hand, const Ids& jokers, int tokMin, int tokMax, bool,
                                         bool usingDouble, bool useWeight, bool aceAfterKing) {
    return SinglePass(hand, jokers, tokMin, tokMax, usingDouble, useWeight, aceAfterKing).run();
}

}  // namespace zt
