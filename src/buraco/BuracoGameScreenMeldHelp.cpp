// The Buraco family table's board markers: the quick meld test, the marker
// where the next own meld would go and the marks on every own meld the
// selection fits; and the new-meld tap that first offers a selection of one
// value to an own set (merging trincas).
#include <algorithm>

#include "buraco/BuracoGameScreen.h"
#include "buraco/BuracoMeldRules.h"
#include "game/GameType.h"
#include "platform/display/MouseEvent.h"

namespace zt {

namespace {

constexpr double kHelpOffsetX = 34.85;
constexpr double kHelpOffsetY = 47.3;

std::vector<std::string> idsOfViews(const std::vector<CardPtr>& cards) {
    std::vector<std::string> ids;
    ids.reserve(cards.size());
    for (const auto& c : cards)
        if (c) ids.push_back(c->value());
    return ids;
}

}  // namespace

bool BuracoGameScreen::checkIfCardsAreMeld(const std::vector<CardPtr>& cardsToTest) const {
    return checkIfCardsAreMeld(idsOfViews(cardsToTest));
}

bool BuracoGameScreen::checkIfCardsAreMeld(const std::vector<std::string>& ids) const {
    if (!hintsOn) return false;
    return BuracoMeldRules::cardsFormMeld(ids, allowsTrincas(), isTranca());
}

void BuracoGameScreen::showNewMeldHelp() {
    auto help = getObj("new_meld_help");
    if (!help) return;
    const bool columns = isMeldsInColumns();
    double x = 0, y = 0;
    bool newLine = false;
    const auto& melds = southSide.melds;
    auto lastOf = [](const std::vector<CardPtr>& m) { return m.back(); };
    if (melds.empty() || melds.back().empty()) {
        auto anchor = getObj(columns ? "meld_north_base" : "meld_south_base");
        x = (anchor ? anchor->x() : 0) - kHelpOffsetX;
        y = (anchor ? anchor->y() : 0) - kHelpOffsetY;
    } else if (columns) {
        const CardPtr first = melds.back().front();
        x = first->x() - kHelpOffsetX + 81;
        y = first->y() - kHelpOffsetY;
        auto scan = [&](const CardPtr& reference, bool ownMeld, bool floor) {
            if (melds.size() < 2) return;
            for (size_t i = 0; i < melds.size() / 2; ++i) {
                if (melds[i].empty() || lastOf(melds[i])->x() != reference->x()) continue;
                const auto& measured = ownMeld ? melds[i] : (i + 1 < melds.size() ? melds[i + 1] : melds[i]);
                double h = 0;
                for (const auto& c : measured) h = std::max(h, c->y());
                if (std::abs(lastOf(melds[i])->y() - y) < 100)
                    y = floor ? std::max(287.0, h - kHelpOffsetY + 105) : h - kHelpOffsetY + 105;
            }
        };
        scan(first, false, true);
        auto divider = getObj("divisao_central_new");
        if (divider && x > divider->x() + 60) {
            const CardPtr firstOfFirst = melds.front().front();
            x = firstOfFirst->x() - kHelpOffsetX;
            y = std::max(287.0, lastOf(melds.back())->y() + 131 - kHelpOffsetY);
            scan(firstOfFirst, true, false);
            newLine = true;
        }
    } else {
        const CardPtr last = lastOf(melds.back());
        help->setScaleX(last->scaleX());
        help->setScaleY(last->scaleY());
        x = last->x() - kHelpOffsetX + 92;
        y = last->y() - kHelpOffsetY;
        if (x > meldLimitHorizontal - 40) {
            auto anchor = getObj("meld_south_base");
            x = (anchor ? anchor->x() : 0) - kHelpOffsetX;
            y += 111;
            newLine = true;
        }
    }
    const bool smallMarker = help->scaleX() < 0.4;
    if (smallMarker) {
        if (newLine) {
            y -= 11;
        } else {
            x -= 22;
            y += 10;
        }
    }
    if (ghostCard && ghostCard->parent()) {
        x = ghostCard->x() - kHelpOffsetX + (smallMarker ? 22 : 0);
        y = ghostCard->y() - kHelpOffsetY + (smallMarker ? 10 : 0);
    }
    help->setX(x);
    help->setY(y);
    auto area = getObj("your_area");
    if (!area || !area->visible()) help->setVisible(true);
}

bool BuracoGameScreen::showSouthMeldHints() {
    if (!isMyTurn() || !hintsOn || selectedCards.empty()) return false;
    bool any = false;
    for (size_t i = 0; i < southSide.melds.size(); ++i) {
        std::vector<std::string> ids = getSelectedPieces();
        const auto& meldIds = southSide.meldsSystem[i];
        ids.insert(ids.end(), meldIds.begin(), meldIds.end());
        const bool fits = checkIfCardsAreMeld(ids);
        any = any || fits;
        for (const auto& c : southSide.melds[i])
            if (c && c->help()) c->help()->setVisible(fits);
    }
    return any;
}

void BuracoGameScreen::hideMeldsHelp() {
    for (const auto& meld : southSide.melds)
        for (const auto& c : meld)
            if (c && c->help()) c->help()->setVisible(false);
    if (auto help = getObj("new_meld_help")) help->setVisible(false);
}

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
