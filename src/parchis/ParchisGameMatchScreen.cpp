/*
 * Fills the panel clip built by ParchisClips, writing totals into text fields found by name and
 * handing names and pictures, with the same clip, to ScorePanelSeats.
 */
#include "parchis/ParchisGameMatchScreen.h"

#include "graphics/table/ScorePanelSeats.h"
#include "parchis/ParchisClips.h"
#include "platform/display/TextField.h"

namespace zt {

ParchisGameMatchScreen::ParchisGameMatchScreen() : matchScreen(ParchisClips::matchScreen()) {
    matchScreen->gotoAndStop(1);
}

void ParchisGameMatchScreen::updateTotalScore(int south, int west, int north, int east) {
    const std::pair<const char*, int> totals[] = {
        {"southTotal", south}, {"westTotal", west}, {"northTotal", north}, {"eastTotal", east}};
    // Fields are looked up on each call, and one that is absent or not a text field is skipped, so
    // the other totals are still written.
    for (const auto& [name, points] : totals)
        if (auto field = matchScreen->getChild<pf::TextField>(name)) field->setText(std::to_string(points));
}

std::shared_ptr<Avatar> ParchisGameMatchScreen::avatarOf(const std::string& seat) const {
    return ScorePanelSeats::avatarOf(*matchScreen, seat);
}

void ParchisGameMatchScreen::setPlayerNick(const std::string& seat, const std::string& nick) {
    ScorePanelSeats::setPlayerNick(*matchScreen, seat, nick);
}

void ParchisGameMatchScreen::setPlayerImage(const Avatar& avatar) {
    ScorePanelSeats::setPlayerImage(*matchScreen, avatar);
}

}  // namespace zt
