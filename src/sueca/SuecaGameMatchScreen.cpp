/*
 * Turns the outcome of a hand into texts, visible rows and row positions on one panel clip, which
 * the constructor makes and the table then shows. A score update works out both sides' points
 * first, writes the cells, and last lays out the rows, since which rows show depends on those
 * points. Names, avatars and VIP marks are filled in per seat, apart from the score. Children are
 * looked up by name at each use, so the names here must match those given to the clip.
 */
#include "sueca/SuecaGameMatchScreen.h"

#include "avatar/Avatar.h"
#include "graphics/table/GameScreen.h"
#include "graphics/table/TableText.h"
#include "graphics/util/ClipArt.h"
#include "platform/display/TextField.h"
#include "sueca/SuecaClips.h"

namespace zt {

namespace {

// Upper-case seat keys, as the VIP map uses them; the seat clips are found by the lower-case form
// plus "Player".
const char* const SUECA_PANEL_SEATS[] = {"SOUTH", "NORTH", "WEST", "EAST"};

/// One row of the panel: its label and the two sides' cells.
struct SuecaPanelRow {
    const char* label;
    const char* team1;
    const char* team2;
};

// The four movable rows, from the top down. The cell names must equal "t1" or "t2" plus the suffix
// that updateScore writes, or a row would move without its numbers.
constexpr SuecaPanelRow P90_ROW{"p90Text", "t1p90", "t2p90"};
constexpr SuecaPanelRow CARRIED_ROW{"acumuladosText", "t1Acumulados", "t2Acumulados"};
constexpr SuecaPanelRow SUBTOTAL_ROW{"rodadaText", "t1Rodada", "t2Rodada"};
constexpr SuecaPanelRow TOTAL_ROW{"totalText", "t1Total", "t2Total"};

}  // namespace

// The frame is chosen before the labels are written, so that they land on the fields of that
// frame. These two labels stay the same from hand to hand; the victory label changes and is set
// with each score.
SuecaGameMatchScreen::SuecaGameMatchScreen() : matchScreen(SuecaClips::matchScreen()) {
    matchScreen->gotoAndStop(1);
    put("matchPtsText", GameScreen::getString("matchPoints"));
    put("totalText", GameScreen::getString("total"));
}

// A name that finds no text field is skipped without a word, so a misspelt one shows up only as a
// missing text.
void SuecaGameMatchScreen::put(const std::string& field, const std::string& text) {
    if (auto t = matchScreen->getChild<pf::TextField>(field)) t->setText(text);
}

void SuecaGameMatchScreen::show(const std::string& name, bool visible) {
    if (auto o = matchScreen->getChildByName(name)) o->setVisible(visible);
}

// Side 1 is the user's. With 95 to 25 card points and 2 carried, side 1 gets 1 for the win, 1 for
// passing 90 and 2 carried, a subtotal of 4. The totals are shown as given; the subtotal is not
// added to them here.
void SuecaGameMatchScreen::updateScore(int ptsCards1, int ptsCards2, int total1, int total2, int accumulated,
                                       bool isBandeirada, bool landscape) {
    put("victoryText", GameScreen::getString("victory"));
    int victory[2] = {0, 0}, more90[2] = {0, 0}, carried[2] = {0, 0}, subtotal[2] = {0, 0};
    const int cards[2] = {ptsCards1, ptsCards2};
    if (ptsCards1 == ptsCards2) {
        // A tie scores for nobody, carried points included.
        put("winText", GameScreen::getString("youTied") + "\n" + GameScreen::getString("thisTurn"));
        put("victoryText", GameScreen::getString("drawed"));
    } else {
        // Index 0 is side 1, the user's, so it also picks between the won and the lost text.
        const int w = ptsCards1 > ptsCards2 ? 0 : 1;
        put("winText",
            GameScreen::getString(w == 0 ? "youWon" : "youLose") + "\n" + GameScreen::getString("thisTurn"));
        victory[w] = 1;
        subtotal[w] = 1;
        // Strictly more: exactly 90 card points earn no extra point.
        if (cards[w] > MORE_THAN) {
            more90[w] = 1;
            ++subtotal[w];
        }
        if (accumulated > 0) {
            carried[w] = accumulated;
            subtotal[w] += accumulated;
        }
    }
    // Must come after the branches above, because it replaces the label they leave, a tie's
    // included.
    if (isBandeirada) put("victoryText", GameScreen::getString("bandeirada"));
    const int totals[2] = {total1, total2};
    for (int t = 0; t < 2; ++t) {
        const std::string side = "t" + std::to_string(t + 1);
        // In a bandeirada the winning side gets a star in place of its 1 and the other side an
        // empty cell; the subtotal tells them apart.
        put(side + "Victory", isBandeirada ? (subtotal[t] > 0 ? "*" : "") : std::to_string(victory[t]));
        put(side + "p90", std::to_string(more90[t]));
        put(side + "Acumulados", std::to_string(carried[t]));
        put(side + "Rodada", std::to_string(subtotal[t]));
        put(side + "Current", std::to_string(cards[t]));
        put(side + "Total", std::to_string(totals[t]));
    }
    // The extra rows are left out of a bandeirada even when their points were counted above.
    const bool p90Row = !isBandeirada && (more90[0] == 1 || more90[1] == 1);
    const bool carriedRow = !isBandeirada && (carried[0] > 0 || carried[1] > 0);
    placeRows(p90Row, carriedRow, p90Row || carriedRow, landscape);
}

// Hidden rows take no height. With all rows shown they stand at 12, 44, 76 and 108; with the
// carried row alone above the subtotal, at 12, 44 and 76; with no extras the total moves up to 12.
void SuecaGameMatchScreen::placeRows(bool more90, bool carried, bool subtotal, bool landscape) {
    double y = landscape ? SuecaClips::PANEL_ROWS_Y : SuecaClips::PANEL_ROWS_Y_PORTRAIT;
    auto place = [&](const SuecaPanelRow& row, bool visible) {
        for (const char* name : {row.label, row.team1, row.team2}) {
            show(name, visible);
            if (auto o = matchScreen->getChildByName(name); o && visible) o->setY(y);
        }
        if (visible) y += SuecaClips::PANEL_ROW_STEP;
    };
    place(P90_ROW, more90);
    place(CARRIED_ROW, carried);
    if (auto divider = matchScreen->getChildByName("divider")) {
        divider->setVisible(subtotal);
        // At this point y is already the subtotal row's place, so the line sits 3 above that row.
        divider->setY(y - 3);
    }
    place(SUBTOTAL_ROW, subtotal);
    place(TOTAL_ROW, true);
}

void SuecaGameMatchScreen::setPlayerNick(const std::string& position, const std::string& nick) {
    auto seat = matchScreen->getChild<pf::MovieClip>(TableText::lowerKey(position) + "Player");
    if (!seat) return;
    if (auto name = seat->getChild<pf::TextField>("playerName")) {
        // A long nick goes smaller, and past the smallest size it is cut at its end, never at both.
        auto format = name->defaultTextFormat();
        // The size is reset first, because an earlier long nick may have left the field smaller.
        format.size = SuecaClips::PANEL_NAME_SIZE;
        name->setDefaultTextFormat(format);
        name->setText(nick);
        ClipArt::fitToWidth(*name);
        ClipArt::cutToWidth(*name, nick);
    }
    if (auto avatar = seat->getChild<Avatar>("avatar")) {
        avatar->gotoAndStop("inGame");
        avatar->loadAvatar(nick, pf::Value::null(), position);
        avatar->setClickFeedback(false);
    }
}

void SuecaGameMatchScreen::setUserVip(const pf::MapPtr& isVipMap) {
    for (const char* seat : SUECA_PANEL_SEATS) {
        auto clip = matchScreen->getChild<pf::MovieClip>(TableText::lowerKey(seat) + "Player");
        auto avatar = clip ? clip->getChild<Avatar>("avatar") : nullptr;
        if (!avatar) continue;
        // A null map, a missing seat or a value that is not a boolean hides the mark, so a mark
        // from an earlier call does not stay.
        const pf::Value flag = isVipMap ? isVipMap->get(seat) : pf::Value::null();
        if (auto mark = avatar->getChildByName("bottom_left"))
            mark->setVisible(flag.isBool() && flag.asBool());
    }
}

void SuecaGameMatchScreen::setPortrait() {
    if (matchScreen->currentLabel() != "portrait") matchScreen->gotoAndStop("portrait");
}

}  // namespace zt
