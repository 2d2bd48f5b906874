// A Sueca match saved as the app's earlier engine saved it: the seats as lists by seat index (SOUTH,
// WEST, NORTH, EAST) where the engine now keeps them by seat, five more fields, and a bot without its
// engine. Saves of that form are on users' machines, so the engine still reads them.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/value/List.h"
#include "platform/value/Record.h"
#include "sueca/system/SuecaSystem.h"

namespace zt::test {

/// A record written under a type name of the app with the fields given, in order.
class WrittenRecord : public pf::Record {
  public:
    WrittenRecord() = default;
    // The type is built for each object rather than once for the class, because every record
    // brings its own name and fields. Written under an engine alias, it is decoded as that
    // engine's class.
    WrittenRecord(const std::string& name, const std::vector<std::pair<std::string, pf::Value>>& fields)
        : type_(pf::RecordType::of<WrittenRecord>(name)) {
        // The getter holds its own copy of the value, so the record does not depend on the
        // caller's vector. The setter ignores what it is given: these records are made to be
        // encoded, not read into.
        for (const auto& [field, value] : fields)
            type_.field(
                field, [value](const pf::Record&) { return value; }, [](pf::Record&, const pf::Value&) {});
    }
    // The reference points into this object and is valid only as long as the record lives.
    const pf::RecordType& recordType() const override { return type_; }

  private:
    pf::RecordType type_ = pf::RecordType::of<WrittenRecord>("");
};

/// The engine's match in the earlier form, sharing the engine's own hand containers.
inline std::shared_ptr<WrittenRecord> earlierSave(const SuecaSystem& e) {
    // The position in the list is the seat index, so each reader must return something for all
    // four seats. Leaving one out would move the later seats down by one.
    const auto bySeat = [](auto read) {
        auto l = pf::List::make();
        for (int i = 0; i < 4; ++i) l->push_back(read(SuecaSystem::seatOf(i)));
        return pf::Value(l);
    };
    // Each field wrote a list of its own, of the same hand containers.
    const auto hands = [&] {
        // Called once for the bot and once for the engine. That gives two outer lists over the
        // same four containers, so bot and engine still share each hand after decoding.
        return bySeat([&e](const std::string& seat) { return pf::toValue(e.handOf(seat)); });
    };
    const pf::Value bots = bySeat([&e](const std::string& seat) {
        const auto it = e.botsToUse.find(seat);
        // SOUTH has no entry in botsToUse, and a list cannot skip a seat, so index 0 holds -1.
        return pf::Value(it == e.botsToUse.end() ? -1 : it->second);
    });
    // A seat that has not played keeps its place too. Otherwise a card played by NORTH alone would
    // land at index 0 and be read as SOUTH's.
    const pf::Value discard =
        bySeat([&e](const std::string& seat) { return pf::Value(e.cardOnTable(seat)); });
    const pf::Value captured = bySeat([&e](const std::string& seat) {
        const auto it = e.capturedCards.find(seat);
        // A seat with no pile gets an empty list. If NORTH has won both of two tricks, the four
        // lists hold 0, 0, 8 and 0 cards.
        return pf::toValue(it == e.capturedCards.end() ? std::vector<std::string>{} : it->second);
    });
    // Stays null when the engine has no bot, so the field is written either way.
    pf::Value bot = pf::Value::null();
    if (e.botSystem) {
        const auto& b = *e.botSystem;
        // The bot's record lists only its own state and the hands. It has no suecaSystem field, so
        // the reading engine has to link the bot to itself.
        bot = pf::Value(std::static_pointer_cast<pf::Record>(std::make_shared<WrittenRecord>(
            SuecaBot::ALIAS, std::vector<std::pair<std::string, pf::Value>>{
                                 {"botLevel", pf::Value(b.botLevel)},
                                 {"trunfoSuit", pf::Value(b.trunfoSuit)},
                                 {"currentBotPosition", pf::Value(b.currentBotPosition)},
                                 {"playType", pf::Value(b.playType)},
                                 {"botHands", hands()}})));
    }
    std::string trumpCard;
    // Takes the last card in the hand of the seat just before the first player. With WEST (1)
    // first, (1 + 3) % 4 is 0, SOUTH; with SOUTH (0) first it is 3, EAST. The loop overwrites
    // until the last card remains, and an empty hand leaves the string empty.
    for (const auto& c : e.handCodes(SuecaSystem::seatOf((SuecaSystem::indexOf(e.firstPlayer) + 3) % 4)))
        trumpCard = c;
    // The fields beyond the present form are trunfoCardId, trickLeader, bandeiradaTeam,
    // dealAccepted and awaitingEndMatch. Of these only bandeiradaTeam is a constant; the others
    // are worked out from the engine. Since the hands are shared and not copied, the record has to
    // be encoded before the engine plays on, or it would mix old fields with newer hands.
    return std::make_shared<WrittenRecord>(SuecaSystem::ALIAS,
                                           std::vector<std::pair<std::string, pf::Value>>{
                                               {"myPlayer", pf::Value(e.myPlayer)},
                                               {"positions", pf::toValue(e.positions)},
                                               {"botsToUse", bots},
                                               {"botSystem", bot},
                                               {"botLevel", pf::Value(e.botLevel)},
                                               {"currentPlayerIndex", pf::Value(e.currentPlayerIndex)},
                                               {"currentPlayer", pf::Value(e.currentPlayer)},
                                               {"firstPlayer", pf::Value(e.firstPlayer)},
                                               {"deck", pf::toValue(e.deck)},
                                               {"cardsPerPlayer", pf::Value(e.cardsPerPlayer)},
                                               {"hands", hands()},
                                               {"trunfoCard", pf::Value(e.trunfoCard)},
                                               {"trunfoCardId", pf::Value(trumpCard)},
                                               {"firstSuitPlayed", pf::Value(e.firstSuitPlayed)},
                                               {"discard", discard},
                                               {"trickLeader", pf::Value(e.trickLeader())},
                                               {"capturedCards", captured},
                                               {"playPts1", pf::Value(e.playPts1)},
                                               {"playPts2", pf::Value(e.playPts2)},
                                               {"team1Pts", pf::Value(e.team1Pts)},
                                               {"team2Pts", pf::Value(e.team2Pts)},
                                               {"totalPointsTeam1", pf::Value(e.totalPointsTeam1)},
                                               {"totalPointsTeam2", pf::Value(e.totalPointsTeam2)},
                                               {"matchCounter", pf::Value(e.matchCounter)},
                                               {"team1WinThisRound", pf::Value(e.team1WinThisRound)},
                                               {"team2WinThisRound", pf::Value(e.team2WinThisRound)},
                                               {"isBandeirada", pf::Value(e.isBandeirada)},
                                               {"bandeiradaTeam", pf::Value(0)},
                                               {"accumulatedPoints", pf::Value(e.accumulatedPoints)},
                                               {"isStartedGame", pf::Value(e.isStartedGame)},
                                               {"dealAccepted", pf::Value(e.dealAccepted())},
                                               {"awaitingEndMatch", pf::Value(e.awaitingEndMatch())},
                                               {"elapsedTime", pf::Value(e.elapsedTime)},
                                               {"tutorial", pf::Value(e.tutorial)},
                                               {"lockBotPlays", pf::Value(e.lockBotPlays)},
                                               {"winnerPlayerTutorial", pf::Value(e.winnerPlayerTutorial)}});
}

}  // namespace zt::test
