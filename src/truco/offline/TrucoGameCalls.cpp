/*
 * Turns what the table and the human player do into moves of the engine. A match begins with
 * onBeginConfirmation, which leads to a choice of level; onFillWithBots then seats the bots and
 * starts the game. From there the click handlers act for slots[0], the human's seat, pass the move
 * to playCard, playBet, playEnvido or playFlor, and turn the ruling into a bool, logging the
 * reason when the move was not done.
 */
#include <algorithm>
#include <set>

#include "truco/offline/TrucoBot.h"
#include "truco/offline/TrucoBotOptions.h"
#include "truco/offline/TrucoGame.h"
#include "truco/offline/TrucoInternal.h"
#include "utils/Logger.h"

namespace zt {

namespace t = detail::truco;

namespace {

/// The seats' bot numbers when the table gives none.
int defaultBotIndex(const std::string& seat) {
    if (seat == "WEST") return 0;
    if (seat == "NORTH") return 1;
    return 2;
}

constexpr int BOT_NAMES = 9;

}  // namespace

void TrucoGame::onBeginConfirmation() {
    if (!hasGui() || slots.empty()) return;
    if (running) {
        t::log().info("onBeginConfirmation ignored: a match runs");
        return;
    }
    start();
    if (needShowTutorial()) {
        // The level dialog keeps its bookkeeping of the first bot game; its answer plays no part.
        tell("ignoreBotLevelSelection");
        arm(Step::FillWithBots, TUTORIAL_BOTS_DELAY_MS, -1, 1);
    } else {
        // The level dialog goes on the table; the chosen level comes back as onFillWithBots.
        tell("addBotDificultyDialog");
    }
}

void TrucoGame::onFillWithBots(int difficulty) {
    if (!hasGui() || slots.empty()) return;
    if (running) {
        t::log().info("onFillWithBots ignored: a match runs");
        return;
    }
    if (!TrucoBotOptions::isLevel(difficulty)) {
        t::log().warn("onFillWithBots refused: unknown difficulty {}", difficulty);
        return;
    }
    diff = difficulty;
    // The list is built afresh with the human first, and the loop adds one bot for each further
    // seat, so players[i] belongs to slots[i]. The loop indexes slots by i, so there must be at
    // least totalPlayers of them.
    players = {std::make_shared<TrucoPlayer>(facts_.alias(), facts_.avatar())};
    const auto chosen = tell("getMapByPositionOfOfflineBotsIndex").map();
    std::set<int> used;
    for (int i = 1; i < totalPlayers; ++i) {
        const auto& slot = slots[static_cast<size_t>(i)];
        // A table that gives no map, or a map without this seat, falls back to the default number.
        int index = chosen && chosen->contains(slot->seat) ? chosen->get(slot->seat).toInt()
                                                           : defaultBotIndex(slot->seat);
        // Nicks are unique at a table: a repeated number takes the next free one.
        if (index < 0) index = 0;
        while (used.count(index) && used.size() < BOT_NAMES) index = (index + 1) % BOT_NAMES;
        used.insert(index);
        players.push_back(std::make_shared<TrucoPlayer>(facts_.nick(index), facts_.botPicture(index)));
        slot->bot = std::make_shared<TrucoBot>(*this, slot, botLevelOf(i), totalPlayers);
        tell("enterPlayer", {slot->seat, players.back()->name, players.back()->avatar});
    }
    startGame();
}

bool TrucoGame::trucoPlay(const std::string& card) {
    if (!hasGui() || slots.empty()) return false;
    const auto& user = slots[0];
    if (currentSlot != 0) {
        tell("errorMessage", {"not_your_turn"});
        return false;
    }
    if (endSetScheduled) {
        tell("errorMessage", {"set_ended"});
        return false;
    }
    TrucoCardPtr match;
    // Exactly one card must match: an unknown id and an id held twice are both refused.
    int found = 0;
    for (const auto& c : user->hand)
        if (c->externalId == card) ++found, match = c;
    if (found != 1) {
        t::log().warn("trucoPlay({}) refused: card not in your hand", card);
        return false;
    }
    const TrucoRuling ruling = playCard(user, match, !flipThisCard.empty() && card == flipThisCard);
    if (!ruling.isDone()) {
        t::log().warn("trucoPlay({}) refused: {}", card, ruling.reason);
        return false;
    }
    // The flip mark is dropped only after a card was played, so a refused play keeps it for the
    // next try.
    flipThisCard.clear();
    return true;
}

void TrucoGame::onPieceSelection(const std::string& card, int, bool flipped) {
    flipThisCard = flipped ? card : std::string();
}

void TrucoGame::onSignClicked(const std::string& sign) {
    static const char* const names[] = {"MANILHA_PAUS", "MANILHA_COPAS", "MANILHA_ESPADA", "MANILHA_OURO"};
    // The position of the name picks the code: "MANILHA_ESPADA" gives shuffledSigns[2]. An unknown
    // name, or a list too short for that position, sends -1.
    int code = -1;
    for (size_t i = 0; i < 4; ++i)
        if (sign == names[i] && i < shuffledSigns.size()) code = shuffledSigns[i];
    tell("playerSign", {"SOUTH", code});
}

bool TrucoGame::onTrucoButtonClicked(const std::string& buttonName, int) {
    const int level = buttonName == "RUNAWAY"  ? RUN
                      : buttonName == "ACCEPT" ? ACCEPT
                      : buttonName == "RAISE"  ? RAISE
                                               : 0;
    // Level 0 stands for a button name that is not known, and ends here without a log line.
    if (level == 0 || slots.empty()) return false;
    const TrucoRuling ruling = playBet(slots[0], level);
    if (ruling.isDone()) return true;
    t::log().warn("onTrucoButtonClicked({}) refused: {}", buttonName, ruling.reason);
    return false;
}

bool TrucoGame::onEnvidoButtonClickedMobile(int envidoCall) {
    if (slots.empty()) return false;
    TrucoRuling ruling;
    if (!isEspanhol())
        ruling = TrucoRuling::refused("Invalid truco variation");
    else if (!canPlayEnvido())
        ruling = TrucoRuling::refused("Can't play envido");
    else
        ruling = playEnvido(slots[0], envidoCall);
    if (!ruling.isDone()) t::log().warn("onEnvidoButtonClickedMobile({}): {}", envidoCall, ruling.reason);
    return ruling.isDone();
}

bool TrucoGame::onFlorButtonClickedMobile(int florCall) {
    if (slots.empty()) return false;
    TrucoRuling ruling;
    // RUN passes even when canPlayFlor says no, because a flor asks both seats of the other team
    // for an answer whether or not they hold three cards of one suit. Without this they could not
    // refuse it.
    if (!isEspanhol())
        ruling = TrucoRuling::refused("Invalid truco variation");
    else if (!canPlayFlor(slots[0]) && florCall != RUN)
        ruling = TrucoRuling::refused("Can't play flor");
    else
        ruling = playFlor(slots[0], florCall);
    if (!ruling.isDone()) t::log().warn("onFlorButtonClickedMobile({}): {}", florCall, ruling.reason);
    return ruling.isDone();
}

void TrucoGame::onUserMessage(const std::string& text, bool) {
    tell("userMessage", {facts_.alias(), text, "SOUTH"});
    if (facts_.cheats()) applyStaffCommand(text);
}

void TrucoGame::onEndGame() {
    if (running) {
        t::log().warn("onEndGame ignored: the match still runs");
        return;
    }
    for (const char* seat : {"WEST", "NORTH", "EAST"}) tell("hideHand", {seat});
    tell("createLocalSystem");
}

// Only "quit" does anything. Timers are disarmed before the seats are dropped, so that no pending
// step meets an emptied table. Afterwards the empty slots list makes the card and button handlers
// return early.
void TrucoGame::onPropagableAction(const std::string& action, const pf::Value&) {
    if (action != "quit") return;
    // The table is closing: the engine is finished.
    disarmAll();
    steps_.clear();
    table_.reset();
    deck.clear();
    slots.clear();
    players.clear();
    slotsToAnswer.clear();
    envidoSlotsToAnswer.clear();
    florSlotsToAnswer.clear();
}

}  // namespace zt
