// The Buraco family table's new-meld tap, which first offers a selection of
// one value to an own set (merging trincas); the board markers that help the
// player meld are BuracoHints'.
#include <algorithm>

#include "buraco/BuracoGameScreen.h"
#include "buraco/BuracoMeldRules.h"
#include "game/GameType.h"
#include "platform/display/MouseEvent.h"

namespace zt {

namespace {

std::vector<std::string> idsOfViews(const std::vector<CardPtr>& cards) {
    std::vector<std::string> ids;
    ids.reserve(cards.size());
    for (const auto& c : cards)
        if (c) ids.push_back(c->value());
    return ids;
}

}  // namespace

bool BuracoGameScreen::checkMergeTrincas(const std::vector<std::string>& cardIds) {
    const bool vexa = gameType == GameType::VEXABURACO || gameType == GameType::VEXABURACOMANO;
    std::vector<std::vector<std::string>> own;
    own.reserve(southSide.melds.size());
    for (const auto& m : southSide.melds) own.push_back(idsOfViews(m));
    const int target = BuracoMeldRules::mergeTrincaTarget(cardIds, own, isTranca(), vexa);
    if (target < 0) return false;
    auto ids = pf::List::make();
    for (const auto& id : cardIds) ids->push(pf::Value(id));
    propagateMethod("selectCardsAndPlay",
                    pf::List::make({pf::Value("INSERT_MELD"), pf::Value(target), pf::Value(ids)}));
    return true;
}

void BuracoGameScreen::onPlayCard() {
    if (allowsTrincas() && checkMergeTrincas(getSelectedPieces())) return;
    auto ids = pf::List::make();
    for (const auto& id : getSelectedPieces()) ids->push(pf::Value(id));
    propagateMethod("selectCardsAndPlay",
                    pf::List::make({pf::Value("PLAY_MELD"), pf::Value::null(), pf::Value(ids)}));
}

}  // namespace zt
