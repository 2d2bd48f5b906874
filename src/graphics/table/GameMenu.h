#pragma once

#include <memory>
#include <string>

#include "platform/display/MovieClip.h"
#include "platform/loop/Timer.h"
#include "platform/value/Map.h"

namespace zt {

class GameScreen;

/// Class-level state and operations of the table menus, never made: the
/// vote screen, the profile-photo flow and the current table clip's scale.
class GameMenu {
  public:
    GameMenu() = delete;

    /// The current table clip's scale; 1 when no table is open.
    static inline double scaleX = 1;
    static inline double scaleY = 1;

    // ================================================================ the vote screen
    // One vote screen for the whole app serves the annulment of a ranked
    // match and, in tournaments, the unblock of the table chat. Its panel
    // `anula` shows the own confirmation (frame 1), the waiting and the
    // result (frame 2) or another player's proposal (frame 3).

    static constexpr int VOTE_SECONDS = 20;
    static constexpr int RESULT_SECONDS = 5;

    /// The vote screen ("AnulationScreen"), or none.
    static inline pf::MovieClipPtr anulScreen{};
    /// A vote is open (from its start to its result).
    static inline bool votationRunning = false;
    /// The countdown of the vote screen.
    static inline std::unique_ptr<pf::Timer> anulTimer{};
    /// Index of the first vote light in use.
    static inline int playerOffset = 0;

    /// The user's own confirmation before proposing (the table's onOfferAnulation).
    static void openOwnProposal(GameScreen& table);
    /// A vote starts (called by the table).
    static void onEndFriendlyPropose(GameScreen& table, const std::string& playerId,
                                     const pf::MapPtr& playersIdsAlias, const std::string& myPlayerId,
                                     const std::string& playerNick);
    static void onEndFriendlyDecision(const std::string& playerId, bool decision);
    static void onEndFriendlyFinished(bool sucess);
    /// The vote screen's buttons.
    static void onAcceptAnulation();
    static void onRefuseAnulation();
    /// Hides the vote screen (it stays until its countdown ends); refuses when the user has not voted.
    static void closeAnulScreen();
    /// The tournament's chat-unblock question: yes proposes, no only closes.
    static void onOfferAnulation();
    static void onCancelAnulation();
    /// Takes the vote screen off the stage and forgets it, with its countdown.
    static void removeAnulScreen();
    /// The user has voted (or proposed): the panel shows the waiting frame.
    static bool userHasVoted();
    /// The vote light of a player id ("P1" ... "P8"), or none.
    static pf::MovieClipPtr voteLight(const std::string& playerId);
    /// Forgets the vote screen and its state (tests, and a fresh start).
    static void resetVotes();

  private:
    static pf::MovieClipPtr panel();
    static void startCountdown(int seconds, bool refuseAtEnd);
    static void stopCountdown();
    static void markVoted();
};

}  // namespace zt
