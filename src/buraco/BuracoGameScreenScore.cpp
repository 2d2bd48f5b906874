// The Buraco family table's score: the points the referee reports, the score
// panel and its points dialog, the points of cards and melds worked out from
// the melds on show, and the bots' chat reactions at training tables.
#include <algorithm>
#include <cctype>

#include "buraco/BuracoGameScreen.h"
#include "buraco/BuracoMeldRules.h"
#include "buraco/BuracoScoreClips.h"
#include "game/GameType.h"
#include "graphics/table/BuracoScoreboard.h"
#include "graphics/table/TableText.h"
#include "platform/display/ColorTransform.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "platform/tween/Tween.h"
#include "system/BuracoUtils.h"
#include "utils/Logger.h"
#include "utils/Register.h"

namespace zt {

namespace {

/// The message text without its first ":" ("us", "them").
std::string withoutColon(std::string s) {
    if (auto p = s.find(':'); p != std::string::npos) s.erase(p, 1);
    return s;
}

std::string capitalised(std::string s) {
    // Only the first byte is changed. The cast is needed because toupper is undefined for negative
    // char values.
    if (!s.empty()) s[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(s[0])));
    return s;
}

// The lists come in pairs, one pair for each event. The attemptReaction methods at the end pass
// both to the chat, the opp list before the partner list, and swapping them would turn the moods
// round.
const std::vector<std::string> oppCanastraReaction = {"/reactioncry", "/reactionfacepalm", "/reactionfrank",
                                                      "/reactionangry"};
const std::vector<std::string> partnerCanastraReaction = {"/reactionwitch", "/reactionlove",
                                                          "/reactionwonkawins"};
const std::vector<std::string> oppFootReaction = {"/reactioncry", "/reactionfacepalm", "/reactionfrank"};
const std::vector<std::string> partnerFootReaction = {"/reactionblinkat", "/reactionlove",
                                                      "/reactionconfeti"};
const std::vector<std::string> oppGoOutReaction = {"/reactioncry", "/reactionfacepalm",
                                                   "/reactionironicclap"};
const std::vector<std::string> partnerGoOutReaction = {"/reactionblinkat", "/reactionrich", "/reactionwitch"};
const std::vector<std::string> oppDirtyReaction = {"/reactionwitch", "/reactiongrinch", "/reactionduck"};
const std::vector<std::string> partnerDirtyReaction = {"/reactionangry", "/reactiongnomad",
                                                       "/reactionironicclap"};
const std::vector<std::string> oppRedReaction = {"/reactionfrank", "/reactionironicclap",
                                                 "/reactionfacepalm"};
const std::vector<std::string> partnerRedReaction = {"/reactionconfeti", "/reactionshinyrabbit",
                                                     "/reactionwitch"};
const std::vector<std::string> oppBlockReaction = {"/reactiondracula", "/reactionironicclap",
                                                   "/reactionfacepalm"};
const std::vector<std::string> partnerBlockReaction = {"/reactionconfeti", "/reactionshinyrabbit",
                                                       "/reactionwitch"};

}  // namespace

// Callers reach these methods by the text names, so renaming a C++ method must leave its string
// alone. Some of them are defined beside the restore and the players' code.
void BuracoGameScreen::addScoreMethods(pf::MethodTable& t) {
    t.add("updateScore", &BuracoGameScreen::updateScore)
        .add("setScore", &BuracoGameScreen::setScore)
        .add("showScore", &BuracoGameScreen::showScore)
        .add("updatePreviousPoints", &BuracoGameScreen::updatePreviousPoints)
        .add("appendReactionRed", &BuracoGameScreen::appendReactionRed)
        .add("refreshMelds", &BuracoGameScreen::refreshMelds)
        .add("refreshCardToJustify", &BuracoGameScreen::refreshCardToJustify)
        .add("showPlayers", &BuracoGameScreen::showPlayers)
        .add("finishLoading", &BuracoGameScreen::finishLoading, {std::string()})
        .add("checkTrancaLockRefresh", &BuracoGameScreen::checkTrancaLockRefresh)
        .add("showNewPlayTimeBurraco", &BuracoGameScreen::showNewPlayTimeBurraco)
        .add("endMatch", &BuracoGameScreen::endMatch);
}

// ================================================================ the points the referee reports

void BuracoGameScreen::updateScore(int own, int other) {
    // Stores the numbers without drawing them: own side at index 0, the other at 1. A call to
    // showScore must follow, as finishLoading does it.
    scores = {own, other};
}

// Points from before this deal, kept for the points dialog. Two zeros count there as no earlier
// points.
void BuracoGameScreen::updatePreviousPoints(int own, int other) {
    previousPts = {own, other};
}

void BuracoGameScreen::showScore() {
    // The indexing below and in showDialogPoints needs two entries, so a score not yet reported is
    // shown as 0 to 0.
    if (scores.size() < 2) scores = {0, 0};
    if (scoreboard) scoreboard->updateScore(scores[0], scores[1]);
    // The scoreboard and the table's own panel are filled independently, and either may be absent.
    auto placar = gameScreen ? gameScreen->getChild<pf::MovieClip>("placar") : nullptr;
    if (placar) {
        if (auto t = placar->getChild<pf::TextField>("nos_pts")) t->setText(std::to_string(scores[0]));
        if (auto t = placar->getChild<pf::TextField>("eles_pts")) t->setText(std::to_string(scores[1]));
    }
    updateScoreColor();
    showPoints(true);
}

// Gives both numbers a text colour that suits the table. A table colour outside the map leaves the
// text as it is.
void BuracoGameScreen::updateScoreColor() {
    auto placar = gameScreen ? gameScreen->getChild<pf::MovieClip>("placar") : nullptr;
    if (!placar) return;
    static const std::map<std::string, uint32_t> colours = {
        {"green", 0x60FF70}, {"blue", 0x60DEFF}, {"red", 0xFF9985}, {"black", 0xEBEBEB}};
    const auto it = colours.find(tableColor);
    if (it == colours.end()) return;
    for (const char* name : {"nos_pts", "eles_pts"})
        if (auto t = placar->getChild<pf::TextField>(name)) t->setTextColor(it->second);
}

// ================================================================ points of cards and melds

int BuracoGameScreen::getCardPoints(const std::string& type, int value) {
    // The range check comes before the Tranca rule, so a value outside 0 to 13 scores 0 there too,
    // where every other card is worth 10.
    if (value < 0 || value > 13) return 0;
    const BuracoVariant rules = BuracoVariant::of(type);
    if (rules.tranca) return 10;
    // Both Vexa games raise two values only: 0 from 10 to 50, and 2 from 10 to 20. The rest is
    // shared: 1 gives 15, 3 to 7 give 5, and 8 to 13 give 10.
    const bool vexa = type == GameType::VEXABURACO || type == GameType::VEXABURACOMANO;
    if (value == 0) return vexa ? 50 : 10;
    if (value == 1) return 15;
    if (value == 2) return vexa ? 20 : 10;
    return value <= 7 ? 5 : 10;
}

// Lets the sums below work directly on the card ids the melds are stored as.
int BuracoGameScreen::cardPointsOf(const std::string& id) const {
    return getCardPoints(BuracoMeldRules::valueOf(id));
}

// A meld under 7 cards is no canasta and is turned away before the rules are asked. Both dirty
// states count, of one suit or of several.
bool BuracoGameScreen::isDirtyCanastra(const std::vector<std::string>& meld) const {
    if (meld.size() < 7) return false;
    const int state = BuracoMeldRules::meldState(BuracoVariant::of(gameType), meld);
    return state == BuracoUtils::DIRTY_CANASTRA_SAMESUIT_ENUM ||
           state == BuracoUtils::DIRTY_CANASTRA_DIFFSUIT_ENUM;
}

namespace {

// Seven cards make a canasta, clean or dirty. The limit must agree with the size checks in
// isDirtyCanastra and the two point calculations.
bool anyCanasta(const std::vector<std::vector<std::string>>& melds) {
    return std::any_of(melds.begin(), melds.end(), [](const auto& m) { return m.size() >= 7; });
}

// Counts by value alone, so the suit of the three makes no difference.
int threesOf(const std::vector<std::string>& meld) {
    return static_cast<int>(std::count_if(meld.begin(), meld.end(),
                                          [](const std::string& id) { return BuracoMeldRules::valueOf(id) == 3; }));
}

}  // namespace

// Adds the canasta bonus, Tranca's threes and the cards' own points. Outside Tranca and the Vexa
// games, a clean run from 3 to 9 gives 200 + 5 * 5 + 2 * 10 = 245.
int BuracoGameScreen::calculateMeldPoints(const std::vector<std::string>& meld, bool hasWild) const {
    int points = 0;
    const size_t n = meld.size();
    // A wild card settles the bonus before the size does: 13 cards with one give 100, without one
    // 500. Clean canastas of other sizes give 200.
    if (n > 6) points = hasWild ? 100 : n == 13 ? 500 : n == 14 ? 1000 : 200;
    // The 100 for a three comes on top of its card points: three of them in a Tranca meld make 300
    // + 30 = 330.
    if (isTranca()) points += 100 * threesOf(meld);
    for (const auto& id : meld) points += cardPointsOf(id);
    return points;
}

// Sums up one side's melds in five slots: card points, clean canastas, dirty canastas, then two
// whose meaning depends on the game. showDialogPoints reads them by position, so their order is
// fixed.
std::vector<int> BuracoGameScreen::calculateMesaPoints(const std::string& side) const {
    const auto& melds = melds_.meldIdsOf(side);
    int cards = 0, clean = 0, dirty = 0, red = 0, c500 = 0, c1000 = 0;
    bool canasta = false;
    // The meld display knows the other side as EAST at tables of either size, which is also how
    // refreshMelds lays its melds out.
    const std::string seat = side == "south" ? "SOUTH" : "EAST";
    for (size_t i = 0; i < melds.size(); ++i) {
        const auto& meld = melds[i];
        if (meld.size() > 6) {
            canasta = true;
            // An index of -1 means the meld has no joker in use. Any other index makes the canasta
            // dirty, whatever its size.
            if (melds_.getJokerIndexOnMeld(seat, static_cast<int>(i)) != -1)
                dirty += 100;
            else if (meld.size() == 13)
                c500 += 500;
            else if (meld.size() == 14)
                c1000 += 1000;
            else
                clean += 200;
        }
        if (isTranca()) red += 100 * threesOf(meld);
        for (const auto& id : meld) cards += cardPointsOf(id);
    }
    // The sign is chosen after the loop because the canasta may come later than the threes. Two
    // threes count -200 while the side has no canasta and +200 once it has one. The last slot
    // stays 0 in Tranca.
    if (isTranca()) return {cards, clean, dirty, canasta ? red : -red, 0};
    return {cards, clean, dirty, c500, c1000};
}

bool BuracoGameScreen::teamHasCanasta(const std::string& seat) const {
    // With four players NORTH is the partner and shares the local melds. With two players NORTH is
    // the opponent, so it falls to the other side.
    const bool local = seat == "SOUTH" || (!isTwoPlayers() && seat == "NORTH");
    return anyCanasta(melds_.meldIdsOf(local ? "south" : "other"));
}

// ================================================================ the points dialog

void BuracoGameScreen::setUpScoreDialog() {
    if (!gameScreen) return;
    // The dialog is made once and kept. The one in the table's art is preferred, and a built one
    // replaces it if there is none.
    if (!dialogPts) {
        dialogPts = gameScreen->getChild<pf::MovieClip>("dialog_pts");
        if (!dialogPts) dialogPts = BuracoScoreClips::pointsDialog(isLandscape());
        // Taken off the table because showDialogPoints puts it on the scoreboard layer. It stays
        // hidden until then.
        if (dialogPts->parent()) dialogPts->parent()->removeChild(dialogPts);
        dialogPts->setVisible(false);
    }
    // This method runs at each opening of the dialog, so without the flag the click listeners
    // would be added again every time.
    if (dialogPtsArmed) return;
    dialogPtsArmed = true;
    if (auto placar = gameScreen->getChild<pf::MovieClip>("placar")) {
        placar->setMouseEnabled(true);
        placar->on<pf::MouseEvent>(
            pf::MouseEvent::CLICK, [this](pf::MouseEvent& e) { showDialogPoints(&e); }, owner());
    }
    // A click on the overlay is what closes the dialog.
    if (auto overlay = dialogPts->getChildByName("overlay"))
        overlay->on<pf::MouseEvent>(
            pf::MouseEvent::CLICK, [this](pf::MouseEvent& e) { closeDialogPts(&e); }, owner());
}

// A missing field is skipped, which lets showDialogPoints fill in names that the current frame may
// not have.
void BuracoGameScreen::applyScoreText(const std::string& name, int value) {
    if (auto t = dialogPts ? dialogPts->getChild<pf::TextField>(name) : nullptr)
        t->setText(std::to_string(value));
}

// Prepares the dialog, picks the frame for the game, then fills in the numbers, the leader's marks
// and the translated texts. Each opening works the meld points out afresh.
void BuracoGameScreen::showDialogPoints(pf::Event*) {
    setUpScoreDialog();
    if (!dialogPts) return;
    scoreboardLayer->addChild(dialogPts);
    // Decides between the two layouts. In Tranca, earlier points of 300 and 0 lead to the frame
    // tranca1, while 0 and 0 lead to tranca2.
    const bool earlier = previousPts.size() == 2 && (previousPts[0] != 0 || previousPts[1] != 0);
    const std::string suffix = earlier ? "1" : "2";
    const std::string game =
        gameType == GameType::VEXABURACO ? "vexaburaco" : (isTranca() ? "tranca" : "buracos");
    // The frame is chosen before the texts are set, since a frame change can bring in other
    // fields.
    dialogPts->gotoAndStop(game + suffix);
    dialogPts->setVisible(true);
    // These come from the melds on show, while the match totals further down are the reported
    // scores.
    const auto own = calculateMesaPoints("south"), other = calculateMesaPoints("other");
    applyScoreText("mesa1", own[0]);
    applyScoreText("mesa2", other[0]);
    applyScoreText("limpas1", own[1]);
    applyScoreText("limpas2", other[1]);
    applyScoreText("sujas1", own[2]);
    applyScoreText("sujas2", other[2]);
    // Slot 3 holds the threes in Tranca and the 13-card canastas in the other games. VEXABURACO
    // shows neither of the last two slots.
    if (isTranca()) {
        applyScoreText("red31", own[3]);
        applyScoreText("red32", other[3]);
    } else if (gameType != GameType::VEXABURACO) {
        applyScoreText("c5001", own[3]);
        applyScoreText("c5002", other[3]);
        applyScoreText("c10001", own[4]);
        applyScoreText("c10002", other[4]);
    }
    applyScoreText("partida1", scores[0]);
    applyScoreText("partida2", scores[1]);
    // Both comparisons are strict, so a tie shows no trophy and leaves both totals in the plain
    // colour.
    if (auto t = dialogPts->getChildByName("trofeu1")) t->setVisible(scores[0] > scores[1]);
    if (auto t = dialogPts->getChildByName("trofeu2")) t->setVisible(scores[1] > scores[0]);
    constexpr uint32_t LEADER = 0xFFD652, OTHER = 0xFFFFFF;
    if (auto t = dialogPts->getChild<pf::TextField>("partida1"))
        t->setTextColor(scores[0] > scores[1] ? LEADER : OTHER);
    if (auto t = dialogPts->getChild<pf::TextField>("partida2"))
        t->setTextColor(scores[1] > scores[0] ? LEADER : OTHER);
    if (earlier) {
        applyScoreText("anteriores1", previousPts[0]);
        applyScoreText("anteriores2", previousPts[1]);
    }
    // The general translation runs first, so that the headings set below it are the texts that
    // remain.
    BuracoScoreClips::translate(*dialogPts, [](const std::string& key) { return getString(key); });
    auto heading = [this](const std::string& name, const std::string& text) {
        if (auto t = dialogPts->getChild<pf::TextField>(name)) t->setText(text);
    };
    // Four players form teams, so the headings say us and them without the colon. Other tables
    // name the two players, with a capital first letter.
    if (isFourPlayers()) {
        heading("us", withoutColon(getString("us")));
        heading("them", withoutColon(getString("them")));
    } else {
        heading("us", capitalised(getString("me")));
        heading("them", capitalised(getString("him")));
    }
}

// The dialog is hidden but stays on its layer, ready for the next opening.
void BuracoGameScreen::closeDialogPts(pf::Event*) {
    if (dialogPts) dialogPts->setVisible(false);
}

// ================================================================ seats

void BuracoGameScreen::setScoreboardNick(const std::string& seat, const std::string& nick) {
    if (!scoreboard) return;
    // Two-seat tables show the north seat in the other side's (east) slot.
    if (seat == "SOUTH")
        scoreboard->southPlayer = nick;
    else if (seat == "NORTH" && isTwoPlayers())
        scoreboard->eastPlayer = nick;
    else if (seat == "NORTH")
        scoreboard->northPlayer = nick;
    else if (seat == "EAST")
        scoreboard->eastPlayer = nick;
    else if (seat == "WEST")
        scoreboard->westPlayer = nick;
    else
        return;
    // The names are rebuilt only after a nick has been stored. An unknown seat has already
    // returned by now.
    scoreboard->updateTeamNames();
}

void BuracoGameScreen::enterPlayer(const std::string& position, const std::string& nick,
                                   const std::string& avatar) {
    // The result holds the seat, nick and avatar to show, in this order. The code below uses these
    // and no longer the arguments, because the seat may differ from the given position.
    const auto shown = seats().handleBotAndAvatarNicks(position, nick, avatar);
    const std::string& seat = shown[0];
    setScoreboardNick(seat, shown[1]);
    auto seatAvatar = getObjAs<pf::MovieClip>("avatar_hide_" + TableText::lowerKey(seat));
    if (seatAvatar) seatAvatar->gotoAndStop("inGame");
    GameScreen::enterPlayer(seat, shown[1], shown[2]);
    // A table without this avatar clip has still had its nick set and the base class told.
    if (!seatAvatar) return;
    seatAvatar->setVisible(true);
    // Before the deal begins the avatar stays put, as onTableCompleted moves all of them to their
    // seats. Only a player who enters later is moved from here.
    if (!gameBegan || !gameScreen) return;
    moveToTop(seatAvatar);
    auto rest = getObj("avatar_off_" + TableText::lowerKey(seat));
    // The shown place serves as the target when the table has no resting place for this seat.
    if (!rest) rest = getObj("avatar_show_" + TableText::lowerKey(seat));
    if (!rest) return;
    // Waits 3 s, then moves for 1 s. One scale drives both axes, taken from the target's
    // horizontal scale.
    pf::Tween::to(*seatAvatar, 1, {{"x", rest->x()}, {"y", rest->y()}, {"scale", rest->scaleX()}},
                  {.delay = 3, .owner = owner()});
}

void BuracoGameScreen::setUserVip(const std::string& position, bool isVip) {
    GameScreen::setUserVip(position, isVip);
    if (auto a = getObjAs<pf::MovieClip>("avatar_hide_" + TableText::lowerKey(position)))
        if (auto badge = a->getChildByName("bottom_right")) badge->setVisible(isVip);
}

// ================================================================ bots' reactions

void BuracoGameScreen::appendReactionRed() {
    // Queued on the timeline, so that the reaction comes after the animations already waiting
    // there. The other reactions are attempted as soon as they are called.
    animTimeline->append(pf::Tween::delayedCall(0.1, [this] { attemptReactionRed(); }, {.owner = owner()}));
}

// This method and those below differ only in their pair of lists. What becomes of the attempt is
// left to the chat.
void BuracoGameScreen::attemptReactionCanasta() {
    chat().attemptReaction(oppCanastraReaction, partnerCanastraReaction);
}
void BuracoGameScreen::attemptReactionFoot() {
    chat().attemptReaction(oppFootReaction, partnerFootReaction);
}
void BuracoGameScreen::attemptReactionGoOut() {
    chat().attemptReaction(oppGoOutReaction, partnerGoOutReaction);
}
void BuracoGameScreen::attemptReactionDirty() {
    chat().attemptReaction(oppDirtyReaction, partnerDirtyReaction);
}
void BuracoGameScreen::attemptReactionRed() {
    chat().attemptReaction(oppRedReaction, partnerRedReaction);
}
void BuracoGameScreen::attemptReactionBlock() {
    chat().attemptReaction(oppBlockReaction, partnerBlockReaction);
}

}  // namespace zt
