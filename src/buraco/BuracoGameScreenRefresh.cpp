// Closing the restore of a Buraco game on a fresh table (a saved training
// game, or the server's table after a reconnection): the melds, the card
// still to lay down, the stock's back, the score and the Tranca lock, then
// the local engine resumes the turn.
#include "buraco/BuracoGameScreen.h"
#include "graphics/table/TableSound.h"
#include "graphics/util/AnimationPlayer.h"
#include "platform/display/Stage.h"
#include "platform/tween/Tween.h"
#include "sound/GameSoundsFiles.h"
#include "utils/Logger.h"

namespace zt {

namespace {

Logger& refreshLog() {
    static Logger& l = Logger::getLogger("buraco::BuracoGameScreen");
    return l;
}

std::vector<std::vector<std::string>> meldLists(const pf::Value& v) {
    std::vector<std::vector<std::string>> out;
    if (!v.isList()) return out;
    for (const auto& meld : *v.list()) {
        std::vector<std::string> ids;
        if (meld.isList())
            for (const auto& id : *meld.list()) ids.push_back(id.toText());
        out.push_back(std::move(ids));
    }
    return out;
}

}  // namespace

void BuracoGameScreen::refreshMelds(const pf::Value& south, const pf::Value& other) {
    const auto southLists = meldLists(south), otherLists = meldLists(other);
    // Each meld is replayed through the meld display, the local side's under SOUTH and the other
    // side's under EAST (the other side on tables of either size).
    auto replay = [this](const std::vector<std::vector<std::string>>& melds, const char* seat) {
        for (size_t i = 0; i < melds.size(); ++i) {
            auto ids = std::make_shared<pf::List>();
            for (const auto& id : melds[i]) ids->push_back(pf::Value(id));
            meldPlayed(seat, static_cast<int>(i), pf::Value(ids), pf::Value::null(), true);
        }
    };
    // The meld display keeps the id lists as it lays each meld out.
    replay(southLists, "SOUTH");
    replay(otherLists, "EAST");
}

void BuracoGameScreen::refreshCardToJustify(const std::string& cardId) {
    auto card = getObjAs<pf::DisplayObjectContainer>(cardId);
    if (!card) {
        refreshLog().info("the card to justify is not on the table: " + cardId);
        return;
    }
    if (auto mark = card->getChildByName("highlight3")) mark->setVisible(true);
}

void BuracoGameScreen::finishLoading(const std::string& deckCard) {
    auto step = [this](std::function<void()> fn) {
        animTimeline->append(pf::Tween::delayedCall(0.1, std::move(fn), {.owner = owner()}));
    };
    // The hand's cards go to their places as one batch, behind the meld points of both sides.
    Tweens moves;
    const std::vector<std::string> hand = southHandSystem;
    for (size_t i = 0; i < hand.size(); ++i)
        if (auto view = getCard(hand[i])) {
            HandMove m;
            m.topCard = deckCard;
            moves.push_back(moveCardToHand("SOUTH", view, static_cast<int>(i), hand, m));
        }
    step([this] { showOrHideMeldsPoints("SOUTH", true); });
    step([this] { showOrHideMeldsPoints("EAST", true); });
    appendGroup(moves);
    step([this, deckCard] {
        // A deck letter, or a card id whose fourth character is the letter; empty for an empty stock.
        if (!deckCard.empty()) updateTopCard(deckCard);
        for (auto* side : {&southSide, &northSide})
            for (auto& pair : side->meldArrows)
                for (auto& arrow : pair)
                    if (arrow) {
                        if (auto p = arrow->parent()) p->addChild(arrow);
                        arrow->setVisible(true);
                        arrow->setAlpha(1);
                    }
        updateScore(scores[0], scores[1]);
        showScore();
        if (hasSortButton()) showSortButton();
        checkTrancaLockRefresh();
    });
    if (engine_) step([this] { propagateMethod("setBotTurn"); });
}

void BuracoGameScreen::checkTrancaLockRefresh() {
    if (graphicDiscard.empty()) return;
    applyTrancaLock(graphicDiscard.back());
}

void BuracoGameScreen::applyTrancaLock(const CardPtr& top) {
    if (!top || !isTranca()) return;
    auto lock = std::dynamic_pointer_cast<pf::MovieClip>(scoreboardLayer->getChildByName("tranca_lock"));
    if (!lock) return;
    const bool three = top->getNumber() == "03";
    if (three) {
        if (lock->visible()) return;
        lock->setVisible(true);
        lock->setAlpha(0);
        pf::Tween::to(*lock, 0.5, {{"alpha", 1}}, {.owner = owner()});
        if (lock->totalFrames() >= 7) AnimationPlayer::play(lock, 1, 7, 30, false, 1);
        TableSound::play(GameSoundsFiles::TRANCA_LOCK_SFX);
        return;
    }
    if (!lock->visible()) return;
    if (lock->totalFrames() >= 14) AnimationPlayer::play(lock, 8, 14, 30, false, 1);
    TableSound::play(GameSoundsFiles::TRANCA_LOCK_SFX);
    std::weak_ptr<pf::MovieClip> weak = lock;
    pf::Tween::to(*lock, 0.5, {{"alpha", 0}},
                  {.delay = 0.5,
                   .onComplete =
                       [weak] {
                           if (auto l = weak.lock()) {
                               l->setVisible(false);
                               l->setAlpha(1);
                           }
                       },
                   .owner = owner()});
}

bool BuracoGameScreen::isSmallRatio() const {
    const pf::Stage* st = stage();
    if (!st || st->stageWidth() <= 0) return false;
    return static_cast<double>(st->stageHeight()) / st->stageWidth() < 2;
}

}  // namespace zt
