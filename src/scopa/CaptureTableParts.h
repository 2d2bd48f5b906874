#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/TrainingGameFacts.h"
#include "platform/loop/Event.h"
#include "platform/tween/Animation.h"
#include "platform/value/Map.h"
#include "utils/Logger.h"

namespace zt {

class Card;
using CardPtr = std::shared_ptr<Card>;
class GameScreen;

/// What the tables of the capture games (Scopa, Scopone, Rouba-Monte) do alike: the face-down deck
/// pile, the order a deal is laid in, the code lists of the controller's seat maps, the seats' VIP
/// marks and avatars, and the facts their training engines read from the table.
class CaptureTableParts {
  public:
    /// The seats of a four-seat deal from its first seat; a first seat the table does not know
    /// deals from "EAST".
    static std::vector<std::string> dealingOrder(const std::string& first);
    /// The card codes a seat map holds for a seat (none when the map or its list is missing).
    static std::vector<std::string> codesOf(const pf::MapPtr& map, const std::string& seat);

    /// A face-down card of the style with the placeholder face, at the scale and rotation of the
    /// table's "deck", on the table clip, hidden and taking no touches.
    static CardPtr faceDownCard(GameScreen& table, const std::string& style);
    /// Makes `deck` a new pile of `size` cards from `make` (the clips of a pile left from before go) at
    /// the "deck" spot, a quarter unit higher and further left a card, and appends the step (1 s) at
    /// whose start the pile shows: every eighth card and the top one, of those still in `deck` then.
    /// `deck` is the table's own list, which lives as long as the step.
    static void newDeck(GameScreen& table, std::vector<CardPtr>& deck, int size,
                        const std::function<CardPtr()>& make);
    /// The deck's top card (or, with the deck shown empty, a new one from `make`) with the code's face,
    /// face down; null, logged to `log`, when the code is no card.
    static CardPtr takeFromDeck(std::vector<CardPtr>& deck, const std::function<CardPtr()>& make,
                                const std::string& code, const std::string& style, Logger& log);
    /// Listens to the card's events of the type; the listener holds the card weakly and ends with the
    /// table.
    static void onCard(GameScreen& table, const CardPtr& card, const char* type,
                       std::function<void(const CardPtr&, pf::Event&)> handler);
    /// The x or y of a pile's card: the spot's coordinate cut to a whole number, less index × per, the
    /// result cut to a whole number (the 51st deck clip of a spot at 500 lies at 487).
    static int pileEffect(double at, int index, double per);

    /// The move (after 2 s, shown from its start) of the seat's avatar to its place beside the hand
    /// ("avatar_mini_" + seat); null when the seat has no avatar or no such place.
    static pf::AnimationPtr avatarToHand(GameScreen& table, const std::string& seat, double duration,
                                         std::function<void()> onComplete = {});
    /// The seat's VIP mark on its in-game avatar: `bottom_right` at "WEST", else `bottom_left`.
    static void showVipMark(GameScreen& table, const std::string& seat, bool isVip);
    /// Shows the in-game avatar of every seat that has a player.
    static void showSeatedAvatars(GameScreen& table);

    /// Gives a training engine's facts the table's hooks: the bot draw (the table's offline bots),
    /// the bots' level dialog on the table's interface layer and its scoreboard's match clock; each
    /// hook holds the table weakly.
    static void addTrainingHooks(GameScreen& table, TrainingGameFacts& facts);
};

}  // namespace zt
