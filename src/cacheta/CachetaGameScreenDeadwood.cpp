// The dead wood of a Chinchón or Gin Rummy hand on the rummy table: once both hands lie on the board,
// the cards each seat left outside its melds fly into a box of their own with its points, a title
// announces a chinchón, a gin, a big gin or an undercut, and the seats' points are shown.
#include <algorithm>

#include "cacheta/CachetaGameScreen.h"
#include "cacheta/CachetaTableLog.h"
#include "graphics/table/TableText.h"
#include "platform/display/TextField.h"
#include "platform/tween/Tween.h"

namespace zt {

int CachetaGameScreen::getDeadWoodPoints(const Cards& list) const {
    int total = 0;
    for (const auto& c : list)
        if (c) total += deadWoodPoints(c->value());
    return total;
}

void CachetaGameScreen::scheduleDeadWoodAnimation() {
    queue(0.1, [this] {
        pf::Tween::killDelayedCallsTo({this, "deadWoodAnimation"});
        if (animTimeline)
            animTimeline->append(
                pf::Tween::delayedCall(16.0 / 30, [this] { deadWoodAnimation(); },
                                       {.owner = owner(), .key = {this, "deadWoodAnimation"}}));
    });
}

void CachetaGameScreen::deadWoodAnimation() {
    const std::vector<std::string> order = knockerPlayer == "NORTH"
                                               ? std::vector<std::string>{"NORTH", "SOUTH"}
                                               : std::vector<std::string>{"SOUTH", "NORTH"};
    const bool landscape = Screen::isLandscape();
    for (const auto& seat : order) {
        const bool north = seat == "NORTH";
        const std::string prefix = north ? "opp_deadwood_box_" : "deadwood_box_";
        auto center = getObj(prefix + "center");
        auto label = getObjAs<pf::TextField>(north ? "deadwoodPointsOpp" : "deadwoodPoints");
        Cards& hand = getHandList(seat);
        int points = getDeadWoodPoints(hand);
        // A knock without dead wood counts −10 in Chinchón, unless it is a chinchón.
        if (isChinchon() && seat == knockerPlayer && !showChinChonAnime && points == 0) points = -10;
        std::vector<pf::AnimationPtr> group;
        for (const char* piece : {"left", "center", "right"})
            if (auto part = getObj(prefix + piece)) {
                std::weak_ptr<pf::DisplayObject> weak = part;
                group.push_back(pf::Tween::to(*part, 0.16, {{"alpha", 1}},
                                              {.onStart =
                                                   [weak] {
                                                       if (auto p = weak.lock()) p->setVisible(true);
                                                   },
                                               .owner = owner()}));
            }
        if (center) {
            const int n = static_cast<int>(hand.size());
            const double scale = landscape ? 0.3 : 0.28;
            const double step = n > 0 ? std::min(40.0, (maxDeadWoodW - 60.0) / n) : 0;
            const double first = center->x() + 40 - step * (n - 1) / 2.0;
            for (int k = 0; k < n; ++k) {
                const auto& card = hand[static_cast<size_t>(k)];
                disableCardToPlay(card);
                std::weak_ptr<Card> weak = card;
                group.push_back(pf::Tween::to(
                    *card, 0.3,
                    {{"x", first + k * step}, {"y", center->y() + 20}, {"scaleX", scale}, {"scaleY", scale}},
                    {.delay = 0.033 * k,
                     .ease = pf::Ease::cubicInOut,
                     .onStart =
                         [this, weak] {
                             auto c = weak.lock();
                             if (!c) return;
                             playCardSound();
                             moveToTop(c);
                             c->setFliped(false);
                             c->showCard(false);
                             c->setHighlight3(false);
                         },
                     .owner = owner()}));
            }
        }
        if (label && (points != 0 || seat != knockerPlayer)) {
            // The label stands right of the box's last card.
            const int n = static_cast<int>(hand.size());
            const double labelX =
                center ? center->x() + 40 +
                             std::min(40.0, n > 0 ? (maxDeadWoodW - 60.0) / n : 0) * (n - 1) / 2.0 + 40
                       : label->x();
            std::weak_ptr<pf::TextField> weak = label;
            group.push_back(step(8.0 / 30, [weak, points, labelX] {
                if (auto l = weak.lock()) {
                    l->setText(std::to_string(points) + " pts");
                    l->setX(labelX);
                    l->setVisible(true);
                }
            }));
        }
        if (seat == knockerPlayer) {
            playGinRummyAnimes(totalKnockerCardsMelded, group, false);
            totalKnockerCardsMelded = 0;
        } else if (undercut) {
            playGinRummyAnimes(totalKnockerCardsMelded, group, true);
            undercut = false;
        }
        queueGroup(group);
        queue(25.0 / 30, [] {});
    }
    // The points of the hand, then the boxes close and the cards leave.
    queue(0.5, [this] {
        if (playersPoints) updatePoints(playersPoints, false, false);
    });
    queue(3, [this] {
        for (const char* name : {"melds_area_south", "melds_area_north"}) hideChild(name);
        clearLists(0.01);
    });
}

void CachetaGameScreen::playGinRummyAnimes(int totalCards, std::vector<pf::AnimationPtr>& group,
                                           bool isUndercut) {
    if (!((isGinRummy() && totalCards >= 10) || showChinChonAnime || isUndercut)) return;
    const std::string title = isChinchon()       ? "Chinchón!"
                              : isUndercut       ? "Undercut!"
                              : totalCards == 11 ? "Big Gin!"
                                                 : "Gin!";
    const double hold = showChinChonAnime ? 4 : isUndercut ? 2 : 6;
    group.push_back(step(0.1, [this, title, hold] {
        auto anime = getObjAs<pf::MovieClip>("chinchonAnime");
        if (!anime) return;
        if (auto t = std::dynamic_pointer_cast<pf::TextField>(anime->getChildByName("t"))) t->setText(title);
        guiLayer->addChild(anime);
        anime->setVisible(true);
        std::weak_ptr<pf::MovieClip> weak = anime;
        pf::Tween::delayedCall(hold + 0.6,
                               [weak] {
                                   if (auto a = weak.lock()) a->setVisible(false);
                               },
                               {.owner = owner()});
    }));
}

}  // namespace zt
