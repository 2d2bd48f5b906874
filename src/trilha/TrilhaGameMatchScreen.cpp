/*
 * Builds the score panel's clip and fills its text fields and seat groups. The constructor writes
 * the two captions once, and both score updates go through one helper that makes child names from
 * a seat and a suffix. Nicks, pictures and group lookups are passed on to ScorePanelSeats together
 * with the panel's clip.
 */
#include "trilha/TrilhaGameMatchScreen.h"

#include "avatar/Avatar.h"
#include "graphics/table/GameScreen.h"
#include "graphics/table/ScorePanelSeats.h"
#include "platform/display/TextField.h"
#include "trilha/TrilhaClips.h"

namespace zt {

TrilhaGameMatchScreen::TrilhaGameMatchScreen() : matchScreen(TrilhaClips::matchScreen()) {
    matchScreen->stop();
    setText("matchPtsText", GameScreen::getString("match") + ":");
    setText("totalText", GameScreen::getString("total") + ":");
}

void TrilhaGameMatchScreen::setText(const std::string& name, const std::string& text) const {
    // A name without a text field behind it is skipped silently, so a renamed child shows as a
    // text that never changes.
    if (auto t = matchScreen->getChild<pf::TextField>(name)) t->setText(text);
}

void TrilhaGameMatchScreen::setFour(const std::string& suffix, int south, int west, int north,
                                    int east) const {
    // The seat's lower-case name and the suffix form the child's name: "Current" with south = 3
    // writes "3" into `southCurrent`.
    setText("south" + suffix, std::to_string(south));
    setText("west" + suffix, std::to_string(west));
    setText("north" + suffix, std::to_string(north));
    setText("east" + suffix, std::to_string(east));
}

void TrilhaGameMatchScreen::updateScore(int south, int west, int north, int east) {
    setFour("Current", south, west, north, east);
}

void TrilhaGameMatchScreen::updateTotalScore(int south, int west, int north, int east) {
    setFour("Total", south, west, north, east);
}

pf::DisplayObjectContainerPtr TrilhaGameMatchScreen::groupOf(const std::string& seat) const {
    return ScorePanelSeats::groupOf(*matchScreen, seat);
}

std::shared_ptr<Avatar> TrilhaGameMatchScreen::avatarOf(const std::string& seat) const {
    return ScorePanelSeats::avatarOf(*matchScreen, seat);
}

void TrilhaGameMatchScreen::setPlayerNick(const std::string& seat, const std::string& nick) {
    ScorePanelSeats::setPlayerNick(*matchScreen, seat, nick);
}

void TrilhaGameMatchScreen::setPlayerImage(const Avatar& avatar) {
    ScorePanelSeats::setPlayerImage(*matchScreen, avatar);
}

}  // namespace zt
