// The player's plays on the melds: the new-meld tap, which first offers a
// selection of one value to an own set (merging trincas), and the tap on an
// own meld that the selection joins; the board markers that help the player
// meld are BuracoHints'.
#include <algorithm>

#include "buraco/BuracoGameScreen.h"
#include "buraco/BuracoMeldArea.h"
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

bool BuracoMeldArea::checkMergeTrincas(const std::vector<std::string>& cardIds) {
    const bool vexa = table_.gameType == GameType::VEXABURACO || table_.gameType == GameType::VEXABURACOMANO;
    std::vector<std::vector<std::string>> own;
    own.reserve(southSide.melds.size());
    for (const auto& m : southSide.melds) own.push_back(idsOfViews(m));
    const int target = BuracoMeldRules::mergeTrincaTarget(cardIds, own, table_.isTranca(), vexa);
    if (target < 0) return false;
    auto ids = pf::List::make();
    for (const auto& id : cardIds) ids->push(pf::Value(id));
    table_.propagateMethod("selectCardsAndPlay",
                           pf::List::make({pf::Value("INSERT_MELD"), pf::Value(target), pf::Value(ids)}));
    return true;
}

void BuracoMeldArea::onPlayCard() {
    if (table_.allowsTrincas() && checkMergeTrincas(table_.handView().getSelectedPieces())) return;
    auto ids = pf::List::make();
    for (const auto& id : table_.handView().getSelectedPieces()) ids->push(pf::Value(id));
    table_.propagateMethod("selectCardsAndPlay",
                           pf::List::make({pf::Value("PLAY_MELD"), pf::Value::null(), pf::Value(ids)}));
}

void BuracoMeldArea::clickedOnMeld(int index, pf::MouseEvent* e) {
    if (table_.handView().getSelectedCards().empty()) return;
    table_.showLoadingIcon(e, e ? e->stageX : 0, e ? e->stageY : 0);
    auto list = pf::List::make({});
    for (const auto& id : table_.handView().getSelectedPieces()) list->push_back(pf::Value(id));
    table_.propagateMethod("selectCardsAndPlay",
                           pf::List::make({pf::Value("INSERT_MELD"), pf::Value(index), pf::Value(list)}));
}

}  // namespace zt
