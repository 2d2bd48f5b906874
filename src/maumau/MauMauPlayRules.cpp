#include "maumau/MauMauPlayRules.h"

#include "maumau/MauMauCard.h"
#include "utils/Logger.h"

namespace zt {

namespace {

Logger& rulesLog() {
    static Logger& l = Logger::getLogger("maumau::MauMauPlayRules");
    return l;
}

}  // namespace

MauMauVerdict MauMauPlayRules::isValidPlay(const std::string& code, const MauMauPlayState& state) {
    if (!state.myTurn) return {false, ""};
    const auto card = MauMauCard::read(code);
    if (!card) {
        rulesLog().warn("A card that is no Mau-Mau card was tested: {}", code);
        return {false, "invalidPlay"};
    }
    if (card->number == MauMauCard::JACK) return {true, ""};
    // Before the first card is turned there is nothing to follow but a jack.
    const auto top = state.discard.empty() ? std::nullopt : MauMauCard::read(state.discard.back());
    if (!top) {
        if (!state.discard.empty())
            rulesLog().warn("The discard pile's top is no Mau-Mau card: {}", state.discard.back());
        return {false, state.punishmentPending ? "mustPay" : "invalidPlay"};
    }
    if (state.punishmentPending) {
        const bool sevenOnSeven = card->number == MauMauCard::SEVEN && top->number == MauMauCard::SEVEN;
        return {sevenOnSeven, sevenOnSeven ? "" : "mustPay"};
    }
    // On a jack the suit to follow is the chosen one; " ", "z" or none match no card.
    const std::string follow = top->number == MauMauCard::JACK ? state.chosenSuit : top->suit;
    const bool sameNumber = top->number != MauMauCard::JACK && card->number == top->number;
    if (sameNumber || card->suit == follow) return {true, ""};
    return {false, "invalidPlay"};
}

}  // namespace zt
