/*
 * Picks a bot's play by two separate searches of the hand, one against the table cards and one
 * against the tops of the other piles, and lets the level decide between the two results. No card
 * is moved here; the caller carries out the returned play.
 */
#include "roubamonte/system/RoubamonteBot.h"

namespace zt {

SysCardList RoubamonteBot::sameValue(const SysCardList& table, int value) {
    SysCardList out;
    for (const auto& c : table)
        if (c->getValue() == value) out.push_back(c);
    return out;
}

RoubamontePlay RoubamonteBot::choose(int level, const std::string& seat, const SysCardList& hand,
                                     const SysCardList& table, const std::vector<std::string>& seats,
                                     const SeatedCards::Seats& piles) {
    RoubamontePlay capture;
    for (const auto& card : hand) {
        auto taken = sameValue(table, card->getValue());
        if (taken.empty()) continue;
        capture = {RoubamontePlay::CAPTURE, card, taken, ""};
        break;
    }
    RoubamontePlay steal;
    for (const auto& card : hand) {
        for (const auto& other : seats) {
            if (other == seat) continue;
            auto it = piles.find(other);
            // An empty pile has no top card to compare, so it is passed over before getTopCard is
            // read.
            if (it == piles.end() || !it->second || it->second->getLenght() == 0) continue;
            if (it->second->getTopCard()->getValue() != card->getValue()) continue;
            // For a bot at "EAST" whose card matches the piles of both "WEST" and "NORTH", level 3
            // reads on and "NORTH" overwrites "WEST".
            steal = {RoubamontePlay::CAPTURE_FROM_PLAYER, card, SeatedCards::list(it->second), other};
            // Levels 1 and 2 rob the earliest seat of the order, level 3 the latest.
            if (level < 3) break;
        }
        if (steal.card) break;
    }
    if (level == 1 && capture.card) return capture;
    if (steal.card) return steal;
    if (capture.card) return capture;
    return {RoubamontePlay::DISCART, hand.empty() ? nullptr : hand.back(), {}, ""};
}

}  // namespace zt
