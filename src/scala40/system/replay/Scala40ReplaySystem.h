#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "platform/value/Record.h"
#include "scala40/system/replay/Scala40ReplayTurn.h"

namespace zt {

/// The record of the current game of Scala 40: the seed of its deal, whether
/// it was the tutorial deal, and every completed turn. Its text form is the
/// replay log; a loaded log deals the same game again and plays its turns back.
class Scala40ReplaySystem : public pf::Record {
  public:
    static constexpr const char* ALIAS = "com.nordel.mobile.scala40.system.replay.Scala40ReplaySystem";
    /// Saved with the engine: the seed, the flag and every turn in its line form.
    static const pf::RecordType& type();
    const pf::RecordType& recordType() const override { return type(); }

    int32_t gameSeed = 0;
    bool tutorialEnabled = false;
    std::vector<Scala40ReplayTurn> replayHist;
    std::optional<Scala40ReplayTurn> currentTurn;
    std::deque<Scala40ReplayTurn> replayToPlay;

    Scala40ReplaySystem() = default;
    /// Parses a log; lines without "replay:" are ignored, a malformed turn ends the turns to play.
    explicit Scala40ReplaySystem(const std::string& log);

    /// A game starts without playback.
    void startMatch(uint32_t seed, bool tutorial);
    /// A draw starts the turn.
    void buy(bool fromDiscard);
    /// A meld action of the turn under way (a turn without a draw yet starts one).
    void play(PlayMeldAction action);
    /// The last meld action of the turn under way, if any.
    PlayMeldAction* currentPlayMeld();
    /// The discard closes the turn.
    void discard(const std::string& card);
    bool hasReplayToPlay() const { return !replayToPlay.empty(); }
    /// Takes the next turn to play off the list.
    Scala40ReplayTurn nextTurnToPlay();
    /// The log of the seed, the tutorial flag and every completed turn.
    std::string getReplayLog() const;
    /// The generator's unsigned state held as the signed seed, and back.
    static int32_t toSigned(uint32_t state) { return static_cast<int32_t>(state); }
    static uint32_t toState(int32_t seed) { return static_cast<uint32_t>(seed); }
    /// The text between the last "BEGIN_REPLAY" and the last "END_REPLAY"; none without both.
    static std::optional<std::string> between(const std::string& text);

  private:
    Scala40ReplayTurn& turn();
};

}  // namespace zt
