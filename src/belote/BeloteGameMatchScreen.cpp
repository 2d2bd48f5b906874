/*
 * Fills the end-of-hand panel that BeloteClips::matchScreen draws. The constructor makes the clip
 * once and writes the fixed captions; each later update writes its figures into the same clip
 * through put(), which finds fields by name. What an update doesn't write keeps its value from the
 * hand before, so texts and colours have to be set afresh for each hand.
 */
#include "belote/BeloteGameMatchScreen.h"

#include "avatar/Avatar.h"
#include "belote/BeloteClips.h"
#include "belote/BeloteScore.h"
#include "graphics/screen/Screen.h"
#include "graphics/table/GameScreen.h"
#include "graphics/table/TableText.h"
#include "platform/display/TextField.h"

namespace zt {

namespace {

// The texts for "us" and "them" stand here as column headings, so their colon is dropped. Only the
// first one goes: "a:b:" becomes "ab:".
std::string withoutFirstColon(std::string text) {
    if (const auto at = text.find(':'); at != std::string::npos) text.erase(at, 1);
    return text;
}

}  // namespace

BeloteGameMatchScreen::BeloteGameMatchScreen() : matchScreen(BeloteClips::matchScreen()) {
    matchScreen->stop();
    setTexts();
    put("goalText", "");
}

// Can be called again after a change of language. It leaves `winText`, `goalText` and
// `dddCapotText` alone, so these keep their words until the next score update.
void BeloteGameMatchScreen::setTexts() {
    put("cardPtsText", GameScreen::getString("cardsHC"));
    put("contractTotal", GameScreen::getString("totalContract"));
    put("matchPtsText", GameScreen::getString("matchPts"));
    put("totalText", GameScreen::getString("gameTot"));
    put("beloteText", "Belote");
    put("score", GameScreen::getString("score"));
    put("us", withoutFirstColon(GameScreen::getString("us")));
    put("them", withoutFirstColon(GameScreen::getString("them")));
}

// A name without a text field in the clip is ignored silently, so a misspelt name shows up only as
// a blank field.
void BeloteGameMatchScreen::put(const std::string& field, const std::string& text) {
    if (auto t = matchScreen->getChild<pf::TextField>(field)) t->setText(text);
}

void BeloteGameMatchScreen::updateScore(int team1, int team2, int total1, int total2, int endPts) {
    // Judged from team 1's side and by this hand's points, not by the match totals: 90 to 72 gives
    // "youWon", and equal points give "youTied".
    const char* result = team1 > team2 ? "youWon" : team1 < team2 ? "youLose" : "youTied";
    put("winText", GameScreen::getString(result) + " " + GameScreen::getString("thisTurn"));
    put("goalText", GameScreen::getString("goalPts", {std::to_string(endPts)}));
    put("t1Current", std::to_string(team1));
    put("t2Current", std::to_string(team2));
    put("t1Total", std::to_string(total1));
    put("t2Total", std::to_string(total2));
}

void BeloteGameMatchScreen::updateScoreDetailed(const BeloteHandScore& pts) {
    put("t1Cards", std::to_string(pts.t1Cards));
    put("t2Cards", std::to_string(pts.t2Cards));
    put("t1Last", std::to_string(pts.t1Last));
    put("t2Last", std::to_string(pts.t2Last));
    put("t1Belote", std::to_string(pts.t1Belote));
    put("t2Belote", std::to_string(pts.t2Belote));
    // The contract figures arrive as finished text, while the other figures are numbers converted
    // here.
    put("t1ContractPts", pts.t1ContractPts);
    put("t2ContractPts", pts.t2ContractPts);
    // One row serves both cases, so its caption has to change with the hand.
    put("dddCapotText", pts.capot ? "Capot" : "Dix de Der");
    // The winner's contract figure stands out; a failed contract dims both sides' card and last-trick rows.
    const uint32_t gold = 0xB8860B, ink = 0x24344D, dim = 0x8C96A8;
    // Both branches set a colour because the clip is reused: without the `ink` case, gold from an
    // earlier hand would remain. If `winner` names neither team, both figures stay in `ink`.
    if (auto t = matchScreen->getChild<pf::TextField>("t1ContractPts"))
        t->setTextColor(pts.winner == "t1" ? gold : ink);
    if (auto t = matchScreen->getChild<pf::TextField>("t2ContractPts"))
        t->setTextColor(pts.winner == "t2" ? gold : ink);
    for (const char* field : {"t1Cards", "t2Cards", "t1Last", "t2Last"})
        if (auto t = matchScreen->getChild<pf::TextField>(field))
            t->setTextColor(pts.contractDone ? ink : dim);
}

void BeloteGameMatchScreen::setPlayerNick(const std::string& position, const std::string& nick) {
    // The frame is chosen again with each seat, so the panel follows the orientation at the time
    // of the call.
    matchScreen->gotoAndStop(Screen::isLandscape() ? "landscape" : "portrait");
    const std::string seat = TableText::lowerKey(position);
    put(seat + "PlayerName", nick);
    if (auto avatar = matchScreen->getChild<Avatar>(seat + "Player")) {
        avatar->gotoAndStop("inGame");
        avatar->loadAvatar(nick, pf::Value::null());
    }
}

void BeloteGameMatchScreen::setUserVip(const pf::MapPtr& isVipMap) {
    for (const char* seat : {"SOUTH", "NORTH", "WEST", "EAST"}) {
        auto avatar = matchScreen->getChild<Avatar>(TableText::lowerKey(seat) + "Player");
        if (!avatar) continue;
        // A missing map or a value that isn't a boolean counts as no VIP. The mark is then hidden,
        // not left alone, which clears one that was shown before.
        const pf::Value flag = isVipMap ? isVipMap->get(seat) : pf::Value::null();
        const bool vip = flag.isBool() && flag.asBool();
        if (auto mark = avatar->getChildByName("bottom_left")) mark->setVisible(vip);
    }
}

}  // namespace zt
