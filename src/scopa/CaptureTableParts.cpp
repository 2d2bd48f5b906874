/*
 * Builds and runs the parts of a table that its deal needs, working on the clips the table already
 * holds under names such as "deck" or "avatar_mini_" plus a seat. newDeck fills the caller's
 * vector, whose last element is the top of the pile, and takeFromDeck later pops cards from that
 * end. Whatever runs later (timeline steps, card listeners, training hooks) holds clips weakly or
 * is tied to the table's owner, so that it does nothing once they are gone. Named clips that are
 * not found are skipped.
 */
#include "scopa/CaptureTableParts.h"

#include <algorithm>
#include <cmath>

#include "avatar/Avatar.h"
#include "graphics/cards/Card.h"
#include "graphics/component/BotDificultyDialog.h"
#include "graphics/table/BuracoScoreboard.h"
#include "graphics/table/GameScreen.h"
#include "graphics/table/TableSeats.h"
#include "graphics/table/TableText.h"
#include "platform/loop/EventLoop.h"
#include "platform/tween/Tween.h"

namespace zt {

// The seats go round SOUTH, WEST, NORTH, EAST, and the list is that circle started at the first
// seat.
std::vector<std::string> CaptureTableParts::dealingOrder(const std::string& first) {
    if (first == "SOUTH") return {"SOUTH", "WEST", "NORTH", "EAST"};
    if (first == "WEST") return {"WEST", "NORTH", "EAST", "SOUTH"};
    if (first == "NORTH") return {"NORTH", "EAST", "SOUTH", "WEST"};
    return {"EAST", "SOUTH", "WEST", "NORTH"};
}

std::vector<std::string> CaptureTableParts::codesOf(const pf::MapPtr& map, const std::string& seat) {
    std::vector<std::string> out;
    if (!map) return out;
    const pf::Value v = map->get(seat);
    if (!v.isList() || !v.list()) return out;
    // Items that are not text are dropped, so the result can be shorter than the list in the map.
    for (const auto& item : *v.list())
        if (item.isText()) out.push_back(item.text());
    return out;
}

CardPtr CaptureTableParts::faceDownCard(GameScreen& table, const std::string& style) {
    auto card = std::make_shared<Card>(table.gameType);
    card->setValue("o01", style);
    // Scale and rotation are copied once, here; a later change to the "deck" clip does not reach
    // cards already made.
    if (auto deck = table.getObj("deck")) {
        card->setScale(deck->scaleX());
        card->setRotation(deck->rotation());
    }
    card->setFliped(true);
    card->showCard(false);
    if (table.gameScreen) table.gameScreen->addChild(card);
    card->setVisible(false);
    card->setMouseEnabled(false);
    card->setMouseChildren(false);
    return card;
}

CardPtr CaptureTableParts::takeFromDeck(std::vector<CardPtr>& deck, const std::function<CardPtr()>& make,
                                        const std::string& code, const std::string& style, Logger& log) {
    // The card is popped before its code is checked, so a bad code still leaves the pile one card
    // shorter. A caller must test the result for null before moving it.
    CardPtr card;
    if (!deck.empty()) {
        card = deck.back();
        deck.pop_back();
    } else {
        // More cards dealt than the deck shows: the deal still stands.
        log.warn("distributeCards: the deck on the table is empty; a card is made");
        card = make();
    }
    if (!card->setValue(code, style)) {
        log.warn("distributeCards: {} is no card", code);
        return nullptr;
    }
    card->setFliped(true);
    return card;
}

void CaptureTableParts::onCard(GameScreen& table, const CardPtr& card, const char* type,
                               std::function<void(const CardPtr&, pf::Event&)> handler) {
    // The card keeps its listeners, so a strong pointer in the handler would make the card hold
    // itself and never be freed.
    std::weak_ptr<Card> weak = card;
    card->addEventListener(
        type,
        [weak, handler = std::move(handler)](pf::Event& e) {
            if (auto c = weak.lock()) handler(c, e);
        },
        table.owner());
}

// Both cuts go towards zero. For a spot at 500.8 and index 3 at 0.25 a card, the spot becomes 500,
// less 0.75 is 499.25, and the card lies at 499.
int CaptureTableParts::pileEffect(double at, int index, double per) {
    return static_cast<int>(std::trunc(std::trunc(at) - index * per));
}

void CaptureTableParts::newDeck(GameScreen& table, std::vector<CardPtr>& deck, int size,
                                const std::function<CardPtr()>& make) {
    // The old clips leave the display here, because clearing the vector only drops its own
    // references and the display parent would still hold them.
    for (const auto& c : deck)
        if (c->parent()) c->parent()->removeChild(c.get());
    deck.clear();
    auto spot = table.getObj("deck");
    for (int i = 0; i < size; ++i) {
        auto card = make();
        if (spot) {
            card->setX(pileEffect(spot->x(), i, 0.25));
            card->setY(pileEffect(spot->y(), i, 0.25));
        }
        deck.push_back(card);
    }
    // The step runs later on the timeline, when cards may have been dealt or the pile replaced. It
    // therefore keeps weak pointers to the cards made now and looks each one up in the live list
    // before touching it.
    std::vector<std::weak_ptr<Card>> clips(deck.begin(), deck.end());
    GameScreen* t = &table;
    std::vector<CardPtr>* list = &deck;
    table.animTimeline->appendMultiple(
        {pf::Tween::delayedCall(0,
                                [t, clips, list] {
                                    const int n = static_cast<int>(clips.size());
                                    // Going from the bottom up and moving each card to the top
                                    // rebuilds the pile's stacking order. In a pile of 40, indexes
                                    // 0, 8, 16, 24, 32 and 39 are shown and the others stay
                                    // hidden, as the offset between neighbours is too small to
                                    // see.
                                    for (int i = 0; i < n; ++i) {
                                        auto c = clips[i].lock();
                                        if (!c || std::find(list->begin(), list->end(), c) == list->end())
                                            continue;
                                        t->moveToTop(c);
                                        c->setVisible(i == n - 1 || i % 8 == 0);
                                    }
                                },
                                {.owner = table.owner()}),
         pf::Tween::delayedCall(1, [] {}, {.owner = table.owner()})});
}

pf::AnimationPtr CaptureTableParts::avatarToHand(GameScreen& table, const std::string& seat, double duration,
                                                 std::function<void()> onComplete) {
    // With either clip missing no tween is made, so onComplete is never called; a caller that
    // waits for it has to handle the null result itself. The target place is read now, not when
    // the move starts after its delay.
    auto avatar = table.getSeatAvatar(seat);
    auto mini = table.getObj("avatar_mini_" + TableText::lowerKey(seat));
    if (!avatar || !mini) return nullptr;
    std::weak_ptr<Avatar> weak = avatar;
    return pf::Tween::to(*avatar, duration,
                         {{"x", mini->x()},
                          {"y", mini->y()},
                          {"scaleX", mini->scaleX()},
                          {"scaleY", mini->scaleY()},
                          {"alpha", 1}},
                         {.delay = 2,
                          .onStart =
                              [weak] {
                                  if (auto a = weak.lock()) a->setVisible(true);
                              },
                          .onComplete = std::move(onComplete),
                          .owner = table.owner()});
}

void CaptureTableParts::showVipMark(GameScreen& table, const std::string& seat, bool isVip) {
    if (auto a = table.getObjAs<pf::MovieClip>("avatar_hide_" + TableText::lowerKey(seat)))
        if (auto b = a->getChildByName(seat == "WEST" ? "bottom_right" : "bottom_left")) b->setVisible(isVip);
}

void CaptureTableParts::showSeatedAvatars(GameScreen& table) {
    // Seats without a nick are left as they are, not hidden.
    for (const auto& seat : table.directions)
        if (!table.getNickByPosition(seat).empty())
            if (auto a = table.getObj("avatar_hide_" + TableText::lowerKey(seat))) {
                a->setVisible(true);
                a->setAlpha(1);
            }
}

// The game type is copied into the hooks and the table is held weakly, so the facts may outlive
// the table. The drawn bots come in the fixed order WEST, NORTH, EAST.
void CaptureTableParts::addTrainingHooks(GameScreen& table, TrainingGameFacts& facts) {
    const std::string game = table.gameType;
    std::weak_ptr<GameScreen> self = std::dynamic_pointer_cast<GameScreen>(table.self());
    facts.drawBots = [game] {
        auto map = TableSeats::getMapByPositionOfOfflineBotsIndex(game);
        return std::vector<int>{map->get("WEST").toInt(), map->get("NORTH").toInt(),
                                map->get("EAST").toInt()};
    };
    // Scopa's engine names its level dialog "BotDialog".
    const std::string dialogName = game == "SCOPA" || game == "SCOPONE" ? "BotDialog" : "BotDificultyDialog";
    facts.chooseLevel = [self, dialogName](std::function<void(int)> done) {
        auto t = self.lock();
        if (!t) return;
        auto dialog = std::make_shared<BotDificultyDialog>();
        dialog->setName(dialogName);
        // The dialog's callback can come long after this call, so it checks the table's owner
        // again; a level chosen after the table has gone is dropped and done is not called.
        pf::OwnerRef alive = t->owner();
        dialog->init([alive, done](int level) {
            if (alive.alive()) done(level);
        });
        t->bots().botDificultyDialog = dialog;
        t->guiLayer->addChild(dialog);
    };
    // The clock is restored by moving its start back: with 90000 ms already played, start becomes
    // the current time less 90000, and the time since start reads as a minute and a half.
    facts.restoreMatchClock = [self](double elapsedMs) {
        if (auto t = self.lock())
            if (t->scoreboard)
                t->scoreboard->start = pf::EventLoop::current().now() - static_cast<int64_t>(elapsedMs);
    };
}

}  // namespace zt
