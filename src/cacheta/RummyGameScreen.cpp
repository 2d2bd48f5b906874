/*
 * Implements the steps the rummy tables share: the narrow ten, the end screen of a player put out,
 * the avatars' return to their seats and the helpers of the animation queue. Delayed calls and
 * glides carry the table as owner, which ties them to its lifetime. The queue helpers work on
 * `animTimeline` and do nothing while there is none.
 */
#include "cacheta/RummyGameScreen.h"

#include <stdexcept>

#include "avatar/Avatar.h"
#include "cacheta/CachetaTableLog.h"
#include "graphics/table/BuracoScoreboard.h"
#include "graphics/table/PlaceGlide.h"
#include "graphics/table/TableText.h"
#include "platform/display/TextField.h"
#include "platform/display/TextFormat.h"
#include "platform/tween/Tween.h"

namespace zt {

RummyGameScreen::RummyGameScreen(const std::string& screenName, const std::string& gameType,
                                 const std::string& roomType, const std::string& playerId,
                                 const pf::Value& extraArgs, bool autoBot, bool loadGame)
    : GameScreen(gameType, roomType, playerId, extraArgs, autoBot), loadGame_(loadGame) {
    setName(screenName);
}

void RummyGameScreen::adjustCard10(const CardPtr& card) {
    // Cards without a value text are left alone, as are numbers other than 10.
    if (!card || card->getNumber() != "10" || !card->valueTxt()) return;
    // Both digits fit where the next card of the hand covers this one.
    pf::TextFormat narrow;
    narrow.letterSpacing = TEN_LETTER_SPACING;
    card->valueTxt()->setTextFormat(narrow);
    card->valueTxt()->setX(-80);
}

std::shared_ptr<Avatar> RummyGameScreen::getOrCreateAvatar(const std::string& seat) {
    // A newly made avatar is only returned, not placed on the table or registered here, so a
    // second call for an empty seat makes another one.
    if (auto avatar = getSeatAvatar(seat)) return avatar;
    auto made = std::make_shared<Avatar>();
    made->playerName =
        playerByPosition && playerByPosition->hasValue(seat) ? playerByPosition->get(seat).toText() : "";
    made->position = seat;
    return made;
}

void RummyGameScreen::showPutOutScreen(const pf::MapPtr& points, bool tutorial) {
    try {
        auto info =
            pf::Map::make({{"KICKED_OUT", pf::Value(true)},
                           {"PLAYERS_NAMES", playerByPosition ? pf::Value(playerByPosition) : pf::Value()},
                           {"PLAYERS_POINTS", points ? pf::Value(points) : pf::Value(pf::Map::make())},
                           {"AVATAR", pf::Value(getOrCreateAvatar(myPlayerPos))},
                           {"TUTORIAL", pf::Value(tutorial)}});
        // The throw lands in the catch below, so a screen that was not made and one that failed
        // while being built end the same way.
        if (!openFinalScreen(info)) throw std::runtime_error("no end screen was made");
        auto screen = matchEnd().finalScreen;
        if (scoreboard) scoreboard->setMatchTimerEndScreen(screen.get());
        Screen::scaleObj(screen);
        // Set last, once the screen is open and scaled; a failure before this point leaves the
        // flag unchanged.
        isMyPlayerKicked = true;
    } catch (const std::exception& e) {
        cachetaTableLog().exception(LogMessage("The put-out screen of " + gameType + " failed"), e);
        turns().toggleCurrentPlayerLights(false);
        // Without a screen the framework ends the game by itself 3 s later, once.
        GameScreen::endGame(nullptr);
    }
}

void RummyGameScreen::avatarsBackToTheirSeats(bool emptySeatsToo) {
    if (isTreino()) return;
    for (const auto& seat : directions) {
        const std::string s = TableText::lowerKey(seat);
        auto avatar = getObj("avatar_hide_" + s);
        auto place = getObj("avatar_show_" + s);
        // Hidden avatars are skipped unless the caller asks for the empty seats too; a seat
        // lacking either clip is skipped in both cases.
        if (!avatar || !place || (!emptySeatsToo && !avatar->visible())) continue;
        glideToPlace(*avatar, *place, 1, {.owner = owner()});
    }
}

void RummyGameScreen::hideChild(const std::string& name) {
    if (auto o = getObj(name)) o->setVisible(false);
}

pf::AnimationPtr RummyGameScreen::step(double delay, std::function<void()> fn) {
    return pf::Tween::delayedCall(delay, std::move(fn), {.owner = owner()});
}

void RummyGameScreen::queue(double delay, std::function<void()> fn) {
    // The delayed call is created inside the check because it would otherwise run by itself,
    // outside the queue's order.
    if (animTimeline) animTimeline->append(step(delay, std::move(fn)));
}

void RummyGameScreen::queueGroup(const std::vector<pf::AnimationPtr>& group) {
    if (animTimeline && !group.empty()) animTimeline->appendMultiple(group);
}

}  // namespace zt
