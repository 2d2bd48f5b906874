/*
 * Works out where a chosen checker may go and which single steps carry it there, from a copy of
 * the columns and dice taken at construction. unusedDice turns the dice into entries, targets
 * judges them in order against the board, and showBearOffs then settles which marker stands at the
 * tray. The step methods read the vector that targets returned, so it must come from the same
 * starting column. suggestedColumn calls targets column by column and reads the outcome through
 * resultList.
 */
#include "backgammon/BackgammonMoveTargets.h"

#include <algorithm>

namespace zt {

std::vector<int> BackgammonMoveTargets::unusedDice() const {
    const int d1 = dice_.rolled1;
    const int d2 = dice_.rolled2;
    if (dice_.isDouble()) {
        // A double gives four steps, and each of the four flags still clear stands for one: double
        // 3 with only halfUsed1 set leaves three, so the entries are 3, 6 and 9.
        const int left = !dice_.halfUsed1 + !dice_.halfUsed2 + !dice_.used1 + !dice_.used2;
        std::vector<int> entries;
        for (int i = 1; i <= left; ++i) entries.push_back(i * d1);
        return entries;
    }
    // A fresh throw lists the smaller die first.
    const bool swap = !dice_.used1 && !dice_.used2 && d1 > d2;
    const int a = swap ? d2 : d1;
    const int b = swap ? d1 : d2;
    const bool usedA = swap ? dice_.used2 : dice_.used1;
    const bool usedB = swap ? dice_.used1 : dice_.used2;
    std::vector<int> entries;
    if (!usedA) entries.push_back(a);
    if (!usedB) entries.push_back(b);
    // The sum needs both dice: a fresh 5 and 2 gives 2, 5 and 7, and once the 2 is used only 5 is
    // left.
    if (!usedA && !usedB) entries.push_back(a + b);
    return entries;
}

bool BackgammonMoveTargets::canBearOff() const {
    const Column& bar = board_[static_cast<size_t>(userBar())];
    if (bar.count > 0 && bar.mine) return false;
    // All own checkers must stand on the last six points, 1 to 6 moving downward or 19 to 24
    // otherwise. The loop scans the other eighteen; the bar lies outside it, hence the check
    // above.
    const int first = downward_ ? 7 : 1;
    const int last = downward_ ? 24 : 18;
    for (int p = first; p <= last; ++p) {
        const Column& c = board_[static_cast<size_t>(p)];
        if (c.count > 0 && c.mine) return false;
    }
    return true;
}

bool BackgammonMoveTargets::checkIfCanBearOffPossibleTile(int point, int target) const {
    const auto holdsMine = [this](int p) {
        const Column& c = board_[static_cast<size_t>(p)];
        return c.count > 0 && c.mine;
    };
    // From point 3 a 5 gives target -2, which an own checker on 4, 5 or 6 refuses. A target on the
    // board passes unchecked.
    if (target <= 0) {
        for (int p = point + 1; p <= 6; ++p)
            if (holdsMine(p)) return false;
    } else if (target >= 25) {
        for (int p = point - 1; p >= 19; --p)
            if (holdsMine(p)) return false;
    }
    return true;
}

std::vector<BackgammonMoveTargets::Target> BackgammonMoveTargets::targets(int point) const {
    std::vector<Target> out;
    if (point < 0 || point > 25) return out;
    const int step = downward_ ? -1 : 1;
    const Column& bar = board_[static_cast<size_t>(userBar())];
    const bool barRule = bar.count > 0 && bar.mine && point != userBar();
    const auto entries = unusedDice();
    const bool bearOff = canBearOff();
    const bool isDouble = dice_.isDouble();
    // Counts blocked landings across entries, so an entry's verdict depends on the ones before it
    // and the order of the loop matters.
    int blocked = 0;
    for (size_t n = 0; n < entries.size(); ++n) {
        Target t;
        t.entry = static_cast<int>(n) + 1;
        t.value = entries[n];
        t.destination = point + t.value * step;
        const bool onBoard = t.destination >= 0 && t.destination <= 25;
        const Column there = onBoard ? board_[static_cast<size_t>(t.destination)] : Column{};
        const bool onPoint = t.destination >= 1 && t.destination <= 24;
        if (onPoint && there.count > 0 && !there.mine) {
            t.kind = there.count >= 2 ? Kind::Invalid : Kind::Capture;
            if (there.count >= 2) ++blocked;
        } else {
            t.kind = Kind::Move;
            if (bearOff && (t.destination == 0 || t.destination == 25))
                t.classWord = "bear";
            else if (there.count >= 2)
                t.classWord = "safe";
            else if (there.count == 1)
                t.classWord = "protect";
        }
        t.hasTile = true;
        const bool beyond = t.destination < 0 || t.destination > 25;
        const bool atOrBeyond = t.destination <= 0 || t.destination >= 25;
        // A plain sum can go by either die, so it is refused only once two landings are blocked. A
        // double walks every step in turn, so one blocked landing stops that entry and all later
        // ones. Only a single die may overshoot the edge: from 4 moving down, a double 3 refuses
        // entry 2, since 4 - 6 = -2.
        const bool refused = (entries.size() == 3 && blocked >= 2) || (isDouble && blocked > 0) || barRule ||
                             (beyond && (t.entry == 3 || (isDouble && t.entry > 1) ||
                                         !checkIfCanBearOffPossibleTile(point, t.destination))) ||
                             (atOrBeyond && !bearOff);
        // A refused entry loses its tile, but a class word set above stays and still reaches
        // resultList.
        if (refused) {
            t.kind = Kind::Invalid;
            t.hasTile = false;
        }
        const bool combined = isDouble ? t.entry > 1 : (entries.size() == 3 && t.entry == 3);
        if (isDouble)
            t.label = t.entry == 1 ? std::to_string(t.value / t.entry)
                                   : std::to_string(t.value / t.entry) + "x" + std::to_string(t.entry);
        else if (combined)
            t.label = std::to_string(entries[0]) + "+" + std::to_string(entries[1]);
        else
            t.label = std::to_string(t.value);
        // With two or more of the user's on the bar a combined entry is hidden: its later steps
        // would have to enter from the bar too.
        t.labelShown = !(bar.mine && bar.count >= 2 && combined);
        if (!t.labelShown) t.shown = false;
        t.slot = t.isBearOff() ? bearOffCount_ : (t.kind == Kind::Capture ? 0 : there.count);
        out.push_back(t);
    }
    showBearOffs(out);
    return out;
}

void BackgammonMoveTargets::showBearOffs(std::vector<Target>& targets) {
    // The tray holds one marker: the first shown entry in entry order that reaches it, refused or
    // not; an entry hidden before stays hidden.
    bool first = true;
    for (auto& t : targets) {
        if (!t.shown || !(t.destination <= 0 || t.destination >= 25)) continue;
        t.shown = first;
        first = false;
    }
}

std::vector<std::string> BackgammonMoveTargets::resultList(const std::vector<Target>& targets) {
    std::vector<std::string> list;
    for (const auto& t : targets) {
        if (!t.classWord.empty()) list.push_back(t.classWord);
        list.push_back(t.kind == Kind::Move ? "hig" : t.kind == Kind::Capture ? "cap" : "inv");
    }
    return list;
}

// The result points into the caller's vector and is valid only while that vector lives unchanged.
const BackgammonMoveTargets::Target* BackgammonMoveTargets::shownTarget(const std::vector<Target>& targets,
                                                                        int entry) const {
    for (const auto& t : targets)
        if (t.entry == entry && t.shown && t.kind != Kind::Invalid) return &t;
    return nullptr;
}

// Each step starts where the last one landed: a double 3 from 24 moving down with upTo 3 gives 24
// to 21, 21 to 18, 18 to 15. Middle landings need no check here, because targets refuses any
// double entry after a blocked one.
std::vector<std::pair<int, int>> BackgammonMoveTargets::chain(const std::vector<Target>& targets, int from,
                                                              int upTo) const {
    std::vector<std::pair<int, int>> steps;
    int at = from;
    for (int k = 1; k <= upTo; ++k) {
        const Target* t = nullptr;
        for (const auto& c : targets)
            if (c.entry == k) t = &c;
        if (!t) break;
        steps.emplace_back(at, t->destination);
        at = t->destination;
    }
    return steps;
}

std::vector<std::pair<int, int>> BackgammonMoveTargets::stepsForEntry(const std::vector<Target>& targets,
                                                                      int from, int entry) const {
    const Target* chosen = shownTarget(targets, entry);
    if (!chosen) return {};
    if (dice_.isDouble()) return chain(targets, from, entry);
    if (entry == 3 && targets.size() == 3) {
        // The sum goes by the first die unless that entry is refused or hidden, then by the
        // second. With 2 and 5 from 13 moving down and 11 blocked, the steps are 13 to 8 and 8 to
        // 6.
        const Target* middle = shownTarget(targets, 1);
        if (!middle) middle = &targets[1];
        return {{from, middle->destination}, {middle->destination, chosen->destination}};
    }
    return {{from, chosen->destination}};
}

std::vector<std::pair<int, int>> BackgammonMoveTargets::stepsForPoint(const std::vector<Target>& targets,
                                                                      int from, int point) const {
    if (dice_.isDouble()) {
        for (int k = 4; k >= 1; --k)
            if (const Target* t = shownTarget(targets, k); t && t->destination == point)
                return chain(targets, from, k);
        return {};
    }
    // Any point other than the sum's becomes one direct step, whereas a double returns nothing for
    // a point that no shown entry reaches.
    if (const Target* sum = shownTarget(targets, 3); sum && targets.size() == 3 && sum->destination == point)
        return stepsForEntry(targets, from, 3);
    return {{from, point}};
}

std::optional<int> BackgammonMoveTargets::suggestedColumn(std::optional<int> lastMovedColumn) const {
    const auto holds = [](const std::vector<std::string>& list, const char* word) {
        return std::find(list.begin(), list.end(), word) != list.end();
    };
    const auto hasMove = [&](const std::vector<std::string>& list) {
        return holds(list, "hig") || holds(list, "cap");
    };
    std::optional<int> lastMoved;
    if (lastMovedColumn && *lastMovedColumn >= 0 && hasMove(resultList(targets(*lastMovedColumn))))
        lastMoved = lastMovedColumn;
    const bool bearOff = canBearOff();
    std::optional<int> first, hit, protect, safe, bear;
    for (int i = 0; i <= 25; ++i) {
        const int column = downward_ ? 25 - i : i;
        const Column& c = board_[static_cast<size_t>(column)];
        if (c.count == 0 || !c.mine) continue;
        const auto list = resultList(targets(column));
        if (!hasMove(list)) continue;
        if (!first) first = column;
        // The user's bar is scanned first, so a checker there that can move wins at once. If it
        // cannot, targets refuses every entry of the other columns and the result is empty.
        if (column == 0 || column == 25) return column;
        if (!hit && holds(list, "cap")) hit = column;
        if (!protect && holds(list, "protect")) protect = column;
        if (!safe && holds(list, "safe")) safe = column;
        if (!bear && bearOff && holds(list, "bear")) bear = column;
    }
    // Priority lies in the order of this list, not in the scan. Apart from lastMoved, each pick is
    // the farthest back column of its sort.
    for (const auto& pick : {bear, hit, protect, safe, lastMoved, first})
        if (pick) return pick;
    return std::nullopt;
}

int BackgammonMoveTargets::waitingMovements(int entry) const {
    // Equals the number of steps stepsForEntry gives for a combined entry: 3 for a double's entry
    // 3, 2 for a plain sum.
    if (dice_.isDouble()) return entry > 1 ? entry : 0;
    return entry == 3 ? 2 : 0;
}

}  // namespace zt
