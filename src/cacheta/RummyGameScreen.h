#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "graphics/cards/Card.h"
#include "graphics/table/GameScreen.h"
#include "platform/tween/Animation.h"

namespace zt {

class Avatar;

/// What the rummy family's tables (Cacheta's and Scala 40's) share on top of the framework's table:
/// their making, their method tables (the framework's calls and the table's own; for the server the
/// same without the calls only the training table's engine makes) and the steps of the animation
/// queue.
class RummyGameScreen : public GameScreen {
  public:
    RummyGameScreen(const std::string& screenName, const std::string& gameType, const std::string& roomType,
                    const std::string& playerId, const pf::Value& extraArgs, bool autoBot, bool loadGame);

    /// The narrow "10": its digits close up and the text keeps the face's left edge, so that both fit
    /// where the next card of a hand covers this one.
    static void adjustCard10(const CardPtr& card);
    /// As close as our face's type lets the two digits stand before the "1" runs into the "0".
    static constexpr double TEN_LETTER_SPACING = -6;

    /// The user was put out of a game that goes on: leaving the end screen closes the table.
    bool isMyPlayerKicked = false;
    /// The seat's avatar on the table, or a new one with the seat's nick when the table has none.
    std::shared_ptr<Avatar> getOrCreateAvatar(const std::string& seat);

  protected:
    /// One table per class: the framework's calls, then those `add` lists.
    template <class Table, void (*add)(pf::MethodTable&)>
    static const pf::MethodTable& rummyMethods() {
        static const pf::MethodTable table = [] {
            auto t = pf::MethodTable::of<Table>();
            t.extend(GameScreen::tableMethods());
            add(t);
            return t;
        }();
        return table;
    }
    /// The same without `Table::engineOnlyMethods()`.
    template <class Table, void (*add)(pf::MethodTable&)>
    static const pf::MethodTable& rummyServerMethods() {
        static const pf::MethodTable table = rummyMethods<Table, add>().without(Table::engineOnlyMethods());
        return table;
    }

    void hideChild(const std::string& name);
    /// A delayed step of the table's own, ended with the table.
    pf::AnimationPtr step(double delay, std::function<void()> fn);
    /// Appends a delayed step to the queue.
    void queue(double delay, std::function<void()> fn);
    /// Appends tweens that start together.
    void queueGroup(const std::vector<pf::AnimationPtr>& group);

    /// The user put out of a game that goes on sees their own loss, with the match time and their
    /// avatar; a screen that cannot be made is logged and the game ends the framework's way.
    void showPutOutScreen(const pf::MapPtr& points, bool tutorial = false);
    /// Outside the training room, the avatars seen at the table go back to their large places in
    /// 1 s; with emptySeatsToo the hidden ones of seats without a player as well, so that a player
    /// who sits there later appears at the large place.
    void avatarsBackToTheirSeats(bool emptySeatsToo = false);

    /// A training table restores its saved engine instead of making a new one.
    bool loadGame_ = false;
};

}  // namespace zt
