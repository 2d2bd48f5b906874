// Closing the restore of a Buraco game on a fresh table (a saved training
// game, or the server's table after a reconnection): the melds, the card
// still to lay down, the stock's back, the score and the Tranca lock, then
// the local engine resumes the turn.
#include <algorithm>

#include "buraco/BuracoGameScreen.h"
#include "platform/display/Stage.h"
#include "platform/tween/Tween.h"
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
            melds_.meldPlayed(seat, static_cast<int>(i), pf::Value(ids), pf::Value::null(), true);
        }
    };
    // The meld display keeps the id lists as it lays each meld out.
    replay(southLists, "SOUTH");
    replay(otherLists, "EAST");
}

void BuracoGameScreen::refreshCardToJustify(const std::string& cardId) {
    // The restored hand's view of the card, marked as a fresh take marks it: the closed pile's tip
    // reads the mark to name the card still to lay down.
    const auto& hand = handView_.handOf("SOUTH");
    auto card = handView_.getCard(cardId);
    if (!card || std::find(hand.begin(), hand.end(), card) == hand.end()) {
        refreshLog().warn("the card to justify is not in the hand: " + cardId);
        return;
    }
    card->setHighlight3(true);
}

void BuracoGameScreen::finishLoading(const std::string& deckCard) {
    auto step = [this](std::function<void()> fn) {
        animTimeline->append(pf::Tween::delayedCall(0.1, std::move(fn), {.owner = owner()}));
    };
    // The hand's cards go to their places as one batch, made after 0.1 s and queued behind the meld
    // points of both sides; the close of the restore follows them.
    step([this, deckCard, step] {
        Tweens moves;
        const std::vector<std::string> hand = handView_.getSouthHand();
        for (size_t i = 0; i < hand.size(); ++i)
            if (auto view = handView_.getCard(hand[i])) {
                BuracoHandView::HandMove m;
                m.topCard = deckCard;
                moves.push_back(handView_.moveCardToHand("SOUTH", view, static_cast<int>(i), hand, m));
            }
        appendGroup(moves);
        step([this, deckCard] {
            // A deck letter, or a card id whose fourth character is the letter; empty for an empty stock.
            if (!deckCard.empty()) pileView_.updateTopCard(deckCard);
            melds_.showMeldArrows();
            updateScore(scores[0], scores[1]);
            showScore();
            if (hasSortButton()) handView_.showSortButton();
            pileView_.checkTrancaLockRefresh();
        });
        if (engine_) step([this] { propagateMethod("setBotTurn"); });
    });
    step([this] { melds_.showOrHideMeldsPoints("SOUTH", true); });
    step([this] { melds_.showOrHideMeldsPoints("EAST", true); });
}

bool BuracoGameScreen::isSmallRatio() const {
    const pf::Stage* st = stage();
    if (!st || st->stageWidth() <= 0) return false;
    return static_cast<double>(st->stageHeight()) / st->stageWidth() < 2;
}

}  // namespace zt
