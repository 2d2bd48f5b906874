// The Buraco family table's stock, pile counters and deal: what the
// controller tells the table before and while it deals.
#include <algorithm>

#include "buraco/BuracoGameScreen.h"
#include "platform/display/TextField.h"
#include "utils/Logger.h"

namespace zt {

namespace {

Logger& dealLog() {
    static Logger& l = Logger::getLogger("buraco::BuracoGameScreen");
    return l;
}

}  // namespace

void BuracoGameScreen::addDealMethods(pf::MethodTable& t) {
    t.add("createDeck", &BuracoGameScreen::createDeck)
        .add("refreshDiscardSize", &BuracoGameScreen::refreshDiscardSize)
        .add("beginDistribution2", &BuracoGameScreen::beginDistribution2, {pf::Value(false)})
        .add("distributeBuraco", &BuracoGameScreen::distributeBuraco, {pf::Value(false), pf::Value(false)});
}

void BuracoGameScreen::createDeck(int size) {
    if (size < 0) {
        dealLog().warn("createDeck with a negative size: " + std::to_string(size));
        size = 0;
    }
    discardSize = 0;
    // A restore sends the whole two-deck pack without jokers; the stock is that less the two feet.
    setDeckSize(size == 104 ? 82 : size);
    armStockAndPile();
}

void BuracoGameScreen::refreshDiscardSize(int size) {
    discardSize = std::max(0, size);
}

void BuracoGameScreen::setDeckSize(int size) {
    deckSize = std::max(0, size);
    auto counter = gameScreen ? gameScreen->getChild<pf::MovieClip>("count_back") : nullptr;
    if (!counter) return;
    counter->setVisible(deckSize > 0);
    if (auto t = counter->getChild<pf::TextField>("size")) t->setText(std::to_string(deckSize));
}

void BuracoGameScreen::beginDistribution() {
    GameScreen::beginDistribution();
    beginDistribution2(false);
}

void BuracoGameScreen::beginDistribution2(bool refresh) {
    initRefresh = refresh;
    onNewHandDealt();
    southHandSystem.clear();
    southHandLocks = 0;
    for (auto& [seat, cards] : hands) cards.clear();
    // The meld layers stay above the cards dealt onto the table clip.
    if (gameScreen) {
        gameScreen->addChild(cardsOnMeldsLayer);
        gameScreen->addChild(labelsLayer);
    }
}

void BuracoGameScreen::distributeBuraco(const std::string& pos, const std::string& piece, int deckSizeParam,
                                        const pf::Value& hand, const std::string& topCard, bool refresh,
                                        bool load) {
    (void)hand;
    (void)load;
    auto seat = hands.find(pos);
    if (seat == hands.end()) {
        dealLog().warn("distributeBuraco to an unknown seat: " + pos);
        return;
    }
    initTopCard = topCard;
    initRefresh = refresh;
    seat->second.push_back(piece);
    if (pos == "SOUTH") southHandSystem.push_back(piece);
    setDeckSize(deckSizeParam);
}

int BuracoGameScreen::handCount(const std::string& seat) const {
    auto it = hands.find(seat);
    return it == hands.end() ? 0 : static_cast<int>(it->second.size());
}

}  // namespace zt
