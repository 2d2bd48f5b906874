#include "conquian/system/ConquianBot.h"
#include "conquian/system/ConquianSystem.h"
#include "system/MeldsHandler.h"

namespace zt {

namespace {

using Ids = ConquianBot::Ids;
using Melds = ConquianBot::Melds;

Ids appended(Ids meld, const std::string& card) {
    meld.push_back(card);
    return meld;
}

/// The hand meld search: the best melds of the cards, sorting them by number and suit.
Melds bestMelds(Ids& cards) {
    return MeldsHandler::getBestMelds(cards, {}, 3, 4, true, true, std::nullopt, false);
}

}  // namespace

Melds ConquianBot::offerMeld() const {
    if (!discardCard) return {};
    Ids pool = getBotHand(currentPlayer);
    pool.push_back(*discardCard);
    return ConquianRules::bestArrangement(pool, discardCard);
}

Melds ConquianBot::boardExtension() const {
    if (!discardCard) return {};
    Melds list = getMeldsInBoard(currentPlayer);
    for (auto& m : list) {
        if (ConquianRules::isValid(appended(m, *discardCard))) {
            m.push_back(*discardCard);
            return list;
        }
    }
    return {};
}

Melds ConquianBot::handMelds() const {
    Ids cards = getBotHand(currentPlayer);
    return bestMelds(cards);
}

Melds ConquianBot::handCardExtension() const {
    Ids cards = getBotHand(currentPlayer);
    // The cards are tried in the order the hand meld search leaves them in.
    if (cards.size() > 2) bestMelds(cards);
    Melds list = getMeldsInBoard(currentPlayer);
    for (const auto& c : cards) {
        for (auto& m : list) {
            if (ConquianRules::isValid(appended(m, c))) {
                m.push_back(c);
                return list;
            }
        }
    }
    return {};
}

Melds ConquianBot::fourSetSplit() const {
    if (!discardCard) return {};
    const Ids& hand = getBotHand(currentPlayer);
    Melds list;
    bool changed = false;
    for (const auto& m : getMeldsInBoard(currentPlayer)) {
        // The offered card can join one new meld only: after a split the rest stays as it is.
        if (changed || m.size() != 4 || !MeldsHandler::isTOK(m, {}, false, 3, 4)) {
            list.push_back(m);
            continue;
        }
        bool split = false;
        for (const auto& c : m) {
            Ids pool = hand;
            pool.push_back(*discardCard);
            pool.push_back(c);
            if (pool.size() < 3) continue;
            // Only a meld that holds both the set's card and the offered card takes c off the set:
            // any other would leave c on no meld.
            for (const auto& found : ConquianRules::bestArrangement(pool, discardCard)) {
                if (!ConquianRules::contains(found, c) || !ConquianRules::contains(found, *discardCard))
                    continue;
                list.push_back(found);
                list.push_back(removeCardFromMeld(m, c));
                split = true;
                break;
            }
            if (split) break;
        }
        if (!split) list.push_back(m);
        changed = split;
    }
    return changed ? list : Melds{};
}

Melds ConquianBot::poolReMeld() const {
    Ids pool = getBotHand(currentPlayer);
    for (const auto& m : getMeldsInBoard(currentPlayer))
        if (m.size() > 3) pool.insert(pool.end(), m.begin(), m.end());
    if (discardCard) pool.push_back(*discardCard);
    return bestMelds(pool);
}

size_t ConquianBot::offeredMeld(const Melds& found) const {
    if (discardCard)
        for (size_t i = 0; i < found.size(); ++i)
            if (ConquianRules::contains(found[i], *discardCard)) return i;
    return 0;
}

bool ConquianBot::layDown(const Melds& found, size_t pick) {
    Melds list = getMeldsInBoard(currentPlayer);
    if (list.empty())
        list = found;
    else if (pick < found.size())
        list.push_back(found[pick]);
    return layList(list);
}

bool ConquianBot::layList(const Melds& list) {
    auto sys = system();
    if (!sys) return false;
    sys->agruparPlay(list, true);
    if (!checkIfCanGoOut(currentPlayer)) return false;
    sys->cortarBotPlay();
    return true;
}

void ConquianBot::finish(bool canForzar, bool pagarPlay, bool forget) {
    doFinalPlayBot(canForzar, pagarPlay);
    // The final action then forces from the hand or pays; the offered card was laid down.
    if (forget) discardCard.reset();
}

void ConquianBot::doEasyBotPlay() {
    const int d = forcingDraw();
    // With melds on the table the meld laid is the one that takes the offered card, so that a
    // seat never pays for a card it left on the pile.
    if (const Melds offer = offerMeld(); !offer.empty()) {
        if (!layDown(offer, offeredMeld(offer))) finish(d < 2, true, true);
        return;
    }
    if (!getMeldsInBoard(currentPlayer).empty()) {
        if (const Melds ext = boardExtension(); !ext.empty()) {
            if (!layList(ext)) finish(d < 6, true, true);
            return;
        }
    }
    if (const Melds own = handMelds(); !own.empty() && layDown(own)) return;
    finish(d < 2, false, false);
}

void ConquianBot::doMediumBotPlay() {
    const int d = forcingDraw();
    const bool hasBoard = !getMeldsInBoard(currentPlayer).empty();
    if (!discardCard) {
        // After a forced card: lay what the hand holds, then pay.
        if (getBotHand(currentPlayer).size() > 2) {
            if (const Melds own = handMelds(); !own.empty()) {
                if (!layDown(own)) finish(d < 6, true, false);
                return;
            }
        }
        if (checkIfCanGoOut(currentPlayer)) {
            if (auto sys = system()) sys->cortarBotPlay();
            return;
        }
        finish(d < 6, true, false);
        return;
    }
    if (const Melds offer = offerMeld(); !offer.empty()) {
        if (!layDown(offer, offeredMeld(offer))) finish(d < 6, true, true);
        return;
    }
    if (hasBoard) {
        if (const Melds ext = boardExtension(); !ext.empty()) {
            if (!layList(ext)) finish(d < 6, true, true);
            return;
        }
        if (const Melds own = handMelds(); !own.empty()) {
            if (!layDown(own)) finish(false, false, false);
            return;
        }
        finish(d < 6, false, false);
        return;
    }
    if (const Melds own = handMelds(); !own.empty() && layDown(own)) return;
    finish(d < 6, false, false);
}

void ConquianBot::doHardBotPlay() {
    const Melds board = getMeldsInBoard(currentPlayer);
    const size_t handSize = getBotHand(currentPlayer).size();
    if (!discardCard) {
        if (handSize > 2) {
            if (const Melds own = handMelds(); !own.empty()) {
                if (!layDown(own)) finish(true, true, false);
                return;
            }
        }
        if (!board.empty()) {
            if (const Melds ext = handCardExtension(); !ext.empty()) {
                if (!layList(ext)) finish(true, true, false);
                return;
            }
        }
        finish(true, true, false);
        return;
    }
    if (handSize + 1 > 2) {
        if (const Melds offer = offerMeld(); !offer.empty()) {
            if (!layDown(offer, offeredMeld(offer))) finish(true, true, true);
            return;
        }
    }
    if (board.empty()) {
        if (handSize > 2)
            if (const Melds own = handMelds(); !own.empty() && layDown(own)) return;
        finish(true, false, false);
        return;
    }
    if (const Melds ext = boardExtension(); !ext.empty()) {
        if (!layList(ext)) finish(true, true, true);
        return;
    }
    if (const Melds split = fourSetSplit(); !split.empty()) {
        if (!layList(split)) finish(true, true, true);
        return;
    }
    const Melds pool = poolReMeld();
    if (pool.empty()) {
        finish(true, false, false);
        return;
    }
    Melds laid;
    if (isUsingCardFromBoard(pool)) {
        // Taking cards off the table is allowed only when the new melds keep every one of them.
        if (checkIfContainsAllMeldsBoard(pool) && checkIfCanUseCardFromMeld(pool) &&
            !checkIfIsSameMelds(pool))
            laid = pool;
    } else {
        laid = {pool[offeredMeld(pool)]};
        laid.insert(laid.end(), board.begin(), board.end());
    }
    if (laid.empty()) {
        finish(true, false, false);
        return;
    }
    // Pay only when the offered card went into the melds actually laid down.
    const bool usesOffered = checkIfUsingDicardCard(laid);
    if (layList(laid)) return;
    finish(true, usesOffered, usesOffered);
}

}  // namespace zt
