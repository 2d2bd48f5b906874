// The ranking panel's three lists: the measure (or the Solitaire kind), the period and the scope.
#include <functional>
#include <string>
#include <vector>

#include "graphics/component/ComboBox.h"
#include "graphics/ranking/RankingPanel.h"
#include "graphics/screen/Screen.h"

namespace zt {

namespace {

// One line of a list before it goes into the ComboBox. `choose` writes the filter fields and the
// button's label, and its result says whether the ranking must be asked for again.
struct Entry {
    std::string label;
    bool marked;
    std::function<bool()> choose;  // false: nothing changes and the list only closes
};

}  // namespace

// `which` is 0 for the measure, 1 for the period and 2 for the scope, the order in which
// drawLabels fills combo1 to combo3. The branches only collect entries; closing the list and
// reloading are done by one handler shared by them all.
void RankingPanel::openList(int which) {
    if (!listsEnabled || which < 0 || which > 2) return;
    // At most one list is open: an earlier one still on the display leaves before the new one is
    // built.
    if (auto open = combo_.lock(); open && open->parent()) open->parent()->removeChild(open.get());
    std::vector<Entry> entries;
    if (which == 0) {
        if (isSolitaire()) {
            // The order of this list is the order on screen: turn 1, turn 3, then the duel.
            for (const int kind : {1, 3, 2}) {
                const std::string label =
                    kind == 2 ? text("duel") : text("turn") + " " + std::to_string(kind);
                entries.push_back({label, selectedRankingSolitaire == kind, [this, kind, label] {
                                       // Here a tap on the kind already in force asks for nothing.
                                       // The other lists return true even for the marked entry,
                                       // and so reload.
                                       if (selectedRankingSolitaire == kind) return false;
                                       selectedRankingSolitaire = kind;
                                       isFilterByCredits = kind == 2;
                                       measureLabel_ = label;
                                       return true;
                                   }});
            }
        } else if (pointsOnly()) {
            // The only entry, marked whatever the flag says; choosing it also clears a credits
            // filter left from before.
            entries.push_back({text("rankingByPoints"), true, [this] {
                                   isFilterByCredits = false;
                                   measureLabel_ = text("pointsNormal");
                                   return true;
                               }});
        } else {
            entries.push_back({text("rankingByCredit"), isFilterByCredits, [this] {
                                   isFilterByCredits = true;
                                   measureLabel_ = creditsLabel();
                                   return true;
                               }});
            entries.push_back({text("rankingByPoints"), !isFilterByCredits, [this] {
                                   isFilterByCredits = false;
                                   measureLabel_ = text("pointsNormal");
                                   return true;
                               }});
        }
    } else if (which == 1) {
        // The first text is the key of the shown label, the second the code kept in
        // rankingTypeString. The code is compared to mark the entry and becomes part of the
        // register key, so changing one also changes where positions are stored.
        const std::pair<const char*, const char*> periods[] = {{"daily", "day"},
                                                               {"weekly", "week"},
                                                               {"monthly", "month"},
                                                               {"yearly", "year"},
                                                               {"level", "allways"}};
        for (const auto& [key, code] : periods) {
            // Copied into strings because the handler runs long after the loop variables have
            // gone.
            const std::string label = text(key), period = code;
            entries.push_back({label, rankingTypeString == period, [this, label, period] {
                                   rankingTypeString = period;
                                   periodLabel_ = label;
                                   return true;
                               }});
        }
    } else {
        for (const bool friends : {false, true}) {
            const std::string label = text(friends ? "friends" : "all");
            entries.push_back({label, isFilterByFriends == friends, [this, label, friends] {
                                   isFilterByFriends = friends;
                                   scopeLabel_ = label;
                                   return true;
                               }});
        }
    }
    auto combo = std::make_shared<ComboBox>();
    // The handler belongs to an item of this very box, so a strong pointer in it would let the box
    // keep itself alive.
    std::weak_ptr<ComboBox> weakBox = combo;
    // The list can outlive the panel; a tap then still closes the list but changes nothing.
    std::weak_ptr<pf::DisplayObject> weak = weak_from_this();
    for (auto& entry : entries)
        combo->addItem(
            entry.label,
            [weak, weakBox, choose = entry.choose](pf::Event&) {
                auto me = std::dynamic_pointer_cast<RankingPanel>(weak.lock());
                if (auto box = weakBox.lock(); box && box->parent()) box->parent()->removeChild(box.get());
                if (!me) return;
                if (!choose()) return;
                me->afterChoice();
            },
            entry.marked);
    // Only a weak pointer is kept, so the display parent is what holds the list, and removing it
    // there lets it go.
    combo_ = combo;
    // On the host's clip; the stage only when the host has gone.
    if (auto host = host_.lock())
        host->addChild(combo);
    else if (auto* stage = Screen::getStage())
        stage->addChild(combo);
    if (isSolitaire()) Screen::scaleObj(combo);
}

// The common end of each choice that changes something. The rows of the old filter go first, then
// the page that holds the player is requested under the new one; pageClicked clears gotoMyPage for
// the opposite case.
void RankingPanel::afterChoice() {
    if (isSolitaire()) Screen::removeSimpleLoading();
    rankingData.clear();
    // A page that never came back no longer holds the page buttons.
    pagesEnabled = true;
    gotoMyPage = true;
    requestMyRankingPage();
}

}  // namespace zt
