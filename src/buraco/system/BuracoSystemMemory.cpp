/*
 * Tracks which cards are known to be in each seat's hand and turns the state of the game into
 * text. The known cards sit in two parallel lists, as ids and as card objects, with a separate
 * list for cards seen in the pile. The same code finds a recorded game inside a log text and hands
 * it to BuracoReplay. The text dumps share their helpers, and getDeckAsString() also supplies the
 * deck line that the deal stores in the replay.
 */
#include <algorithm>

#include "buraco/system/BuracoInternal.h"
#include "buraco/system/BuracoReplay.h"
#include "buraco/system/BuracoSystem.h"
#include "system/BuracoLogger.h"
#include "system/BuracoUtils.h"
#include "system/SysCard2.h"
#include "system/SysError.h"

namespace zt {

namespace b = detail::buraco;

// Entry i of both lists stands for the same card, so they must grow and shrink together.
void BuracoSystem::addCardToHandsMemory(const std::string& seat, const std::vector<std::string>& ids) {
    auto& codes = handsMemory[seat];
    auto& cards = handsMemorySys[seat];
    for (const auto& id : ids) {
        // An empty id stops the call, but ids that came before it in the list stay remembered.
        if (id.empty()) throw SysError();
        // Built before either list is touched, so a failure here does not leave them with
        // different lengths.
        auto card = BuracoUtils::createSequenceWithIds({id}).front();
        codes.push_back(id);
        cards.push_back(card);
    }
}

// Drops one copy per id and ignores ids that are not remembered: A, B, A without A leaves B, A. It
// is called when cards leave a hand for a meld.
void BuracoSystem::checkRemoveCardFromHandsMemory(const std::string& seat,
                                                  const std::vector<std::string>& ids) {
    auto& codes = handsMemory[seat];
    auto& cards = handsMemorySys[seat];
    auto& seen = handsPileMemorySys[seat];
    for (const auto& id : ids) {
        for (size_t i = 0; i < codes.size(); ++i) {
            if (codes[i] != id) continue;
            codes.erase(codes.begin() + static_cast<std::ptrdiff_t>(i));
            if (i < cards.size()) cards.erase(cards.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
        // Searched on its own, because a card seen in the pile need not be in the other two lists.
        const auto it = std::find_if(seen.begin(), seen.end(),
                                     [&](const SysCardPtr& c) { return c && c->getCardId() == id; });
        if (it != seen.end()) seen.erase(it);
    }
}

void BuracoSystem::addCardToPileMemory(const std::string& seat, const SysCardList& cards) {
    auto& seen = handsPileMemorySys[seat];
    for (const auto& card : cards)
        if (card) seen.push_back(card);
}

// Cuts the record out of a larger text. Both markers are checked before BuracoReplay is touched,
// so a text without them leaves the current replay as it is.
void BuracoSystem::playReplay(const std::string& text) {
    static const std::string BEGIN = "BEGIN_BURACOREPLAY";
    static const std::string END = "END_BURACOREPLAY";
    // Searching from the back picks the last record when a log holds several.
    const size_t begin = text.rfind(BEGIN);
    if (begin == std::string::npos) throw SysError("BEGIN_BURACOREPLAY not FOUND");
    // The end marker must follow the begin marker; otherwise the length worked out below would
    // wrap round to a huge number.
    const size_t end = text.rfind(END);
    if (end == std::string::npos || end < begin + BEGIN.size()) throw SysError("END_BURACOREPLAY not found");
    // The record starts after the line feed that ends the marker's line (a carriage
    // return or a log's closing bracket may stand between them).
    const size_t lineEnd = text.find('\n', begin + BEGIN.size());
    // Without a line feed between the markers the body is empty, not a piece of the marker's line.
    const size_t from = lineEnd == std::string::npos || lineEnd > end ? end : lineEnd + 1;
    const std::string bodyText = text.substr(from, end - from);
    // The piece after the last line feed stands before the end marker on its line: no turn.
    std::vector<std::string> kept;
    size_t start = 0;
    for (size_t nl; (nl = bodyText.find('\n', start)) != std::string::npos; start = nl + 1) {
        std::string line = bodyText.substr(start, nl - start);
        const size_t tag = line.find("replay:");
        // What stands before the tag is the log's; a line without the tag stays whole.
        if (tag != std::string::npos) line = line.substr(tag);
        // Removes each remaining tag, 7 characters long: "log replay:abc" is first cut to
        // "replay:abc" and then becomes "abc".
        for (size_t at; (at = line.find("replay:")) != std::string::npos;) line.erase(at, 7);
        if (!line.empty()) kept.push_back(line);
    }
    std::string result = b::joined(kept, "\n");
    const std::string stray = "BEGIN_BURACOREPLAY]\n";
    const size_t at = result.find(stray);
    if (at != std::string::npos) result.erase(at, stray.size());
    BuracoReplay::get().resetAndInputReplay(result);
}

// Gives the deck in its current order. It must be called before dealing to describe the whole
// pack, since the deal empties mainDeck.
std::string BuracoSystem::getDeckAsString() const {
    return "--- deck: " + (mainDeck ? b::joined(mainDeck->getCardsId()) : std::string());
}

std::string BuracoSystem::getHandsAsString() const {
    std::string out = "--- hands ---\n";
    for (const auto& seat : positions()) {
        auto hand = getHand(seat);
        out += "hand " + seat + ": " + (hand ? b::joined(hand->getCardsId()) : std::string()) + "\n";
    }
    return out;
}

// Builds the dump piece by piece and returns it whole; with sysLog set, each piece also goes to
// the log as its own entry.
std::string BuracoSystem::getGameStateAsString(bool sysLog) const {
    std::string out;
    const auto piece = [&](const std::string& text) {
        if (sysLog) b::log().info(text);
        out += text + "\n";
    };
    const auto ids = [](const SysContainerPtr& c) { return c ? b::joined(c->getCardsId()) : std::string(); };
    piece("-------------------------------- print state start------------------------------");
    const auto& seats = positions();
    // An index outside the seats gives an empty name, so the dump also works when no valid seat is
    // set.
    const std::string name = currentPosition >= 0 && static_cast<size_t>(currentPosition) < seats.size()
                                 ? seats[static_cast<size_t>(currentPosition)]
                                 : "";
    piece("currentPlayer, as num: " + std::to_string(currentPosition) + ", as pos: " + name);
    piece("mainDeck: " + ids(mainDeck));
    piece("discard: " + ids(discard));
    std::string hands = getHandsAsString();
    // piece() adds a line feed of its own, so the last one is taken off to avoid a blank line.
    if (!hands.empty() && hands.back() == '\n') hands.pop_back();
    piece(hands);
    std::string feet = "--- morto ---";
    for (size_t i = 0; i < morto.size(); ++i)
        feet += "\nmorto, i: " + std::to_string(i) + ", cards: " + ids(morto[i]);
    piece(feet);
    piece("mortoCounter: " + std::to_string(mortoCounter));
    piece(std::string("stateComprou: ") + (stateComprou ? "true" : "false"));
    for (const std::string team : {"NORTH", "SOUTH"}) {
        std::string text = "--- melds " + team + " ---";
        const auto& list = getCardsMelds(team);
        for (size_t i = 0; i < list.size(); ++i)
            text += "\ni: " + std::to_string(i) + ", cards: " + ids(list[i]);
        piece(text);
    }
    for (size_t i = 0; i < totalT1PointsByMatch.size(); ++i)
        piece("T1, match, i: " + std::to_string(i) + ", score: " + std::to_string(totalT1PointsByMatch[i]));
    for (size_t i = 0; i < totalT2PointsByMatch.size(); ++i)
        piece("T2, match, i: " + std::to_string(i) + ", score: " + std::to_string(totalT2PointsByMatch[i]));
    piece("-------------------------------- print state end ------------------------------");
    return out;
}

void BuracoSystem::printHands() const {
    BuracoLogger::log(getHandsAsString());
}

void BuracoSystem::printGameState() const {
    BuracoLogger::log(getGameStateAsString());
}

// Has the bot trace the state for the current player, and does nothing when there is no current
// player or no bot.
void BuracoSystem::sendWrongBotPlay() {
    if (auto current = currentPlayer(); current && bot_) bot_->traceState(*current);
}

}  // namespace zt
