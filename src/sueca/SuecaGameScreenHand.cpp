#include "avatar/Avatar.h"
#include "graphics/cards/Card.h"
#include "graphics/table/BuracoScoreboard.h"
#include "graphics/table/TableSound.h"
#include "graphics/table/TableText.h"
#include "platform/display/TextField.h"
#include "platform/tween/Tween.h"
#include "sound/GameSoundsFiles.h"
#include "sueca/SuecaClips.h"
#include "sueca/SuecaGameScreen.h"
#include "sueca/system/SuecaRules.h"

namespace zt {

namespace {

constexpr double TRUMP_SHOW_S = 1;
constexpr double TRUMP_MOVE_S = 0.5;
constexpr double PANEL_FADE_S = 0.5;
constexpr double PANEL_DELAY_S = 1;

std::string suitSymbol(const std::string& suit) {
    if (suit == "o") return "\u2666";
    if (suit == "c") return "\u2665";
    if (suit == "p") return "\u2663";
    if (suit == "e") return "\u2660";
    return "";
}

}  // namespace

// ---------------------------------------------------------------------- deal and trump

void SuecaGameScreen::resetHandFlags() {
    isBandeirada = false;
    firstSuit.clear();
    setText("nos_pts", "0");
    setText("eles_pts", "0");
}

void SuecaGameScreen::hideGameClips() {
    for (const char* name : {"trunfo", "first_suit"})
        if (auto o = getObj(name)) o->setVisible(false);
    showPoints(false);
}

void SuecaGameScreen::distributeSueca(const std::string& seat, const std::vector<std::string>& codes) {
    // The deck's last clip stays for the trump step, which deals it as the last seat's tenth card.
    dealCards(seat, codes, true);
}

void SuecaGameScreen::distributeTrunfo(const std::string& seat, const std::string& code) {
    if (deckList.empty()) return;
    auto card = deckList.back();
    deckList.pop_back();
    card->setValue(code);
    trunfoCard = card;
    auto& hand = getHandList(seat);
    const int index = static_cast<int>(hand.size());
    hand.push_back(card);
    const bool south = seat == myPlayerPos;
    std::weak_ptr<Card> weak = card;
    // The trump card shows face up for a moment, then joins its seat's hand.
    animTimeline->append(pf::Tween::delayedCall(TRUMP_SHOW_S, [] {},
                                                {.onStart =
                                                     [this, weak] {
                                                         if (auto c = weak.lock()) {
                                                             moveToTop(c);
                                                             c->setVisible(true);
                                                             c->setFliped(false);
                                                             playCardSound();
                                                         }
                                                     },
                                                 .owner = owner()}));
    const pf::Point to = handPlace(seat, index, true);
    auto m = getObj("hand_" + TableText::lowerKey(seat));
    animTimeline->append(pf::Tween::to(*card, TRUMP_MOVE_S,
                                       {{"x", to.x},
                                        {"y", to.y},
                                        {"scaleX", m ? m->scaleX() : card->scaleX()},
                                        {"scaleY", m ? m->scaleX() : card->scaleY()},
                                        {"rotation", m ? m->rotation() : 0}},
                                       {.onComplete =
                                            [this, weak, south, code] {
                                                if (auto c = weak.lock()) c->setFliped(!south && !faceUp);
                                                refreshTrunfo(SuecaRules::suitOf(code));
                                                showPoints(true);
                                                sortHand();
                                            },
                                        .owner = owner()}));
}

void SuecaGameScreen::onLessThanTenPoints(const std::string& seat) {
    errorMessage(getString("lessThan10Points"));
}

void SuecaGameScreen::refreshTrunfo(const std::string& suit) {
    trunfoSuit = suit;
    if (auto box = getObjAs<pf::MovieClip>("trunfo")) {
        box->setVisible(!suit.empty());
        if (auto t = box->getChild<pf::TextField>("suit")) t->setText(suitSymbol(suit));
    }
}

void SuecaGameScreen::updateFirstCardPlayed(const std::string& suit) {
    // The check of the user's next card sees the lead at once; the mark shows it when the picture has
    // caught up (the engine runs ahead of the table's queue).
    firstSuit = suit;
    animTimeline->append(pf::Tween::delayedCall(0.1,
                                                [this, suit] {
                                                    if (auto mark = getObjAs<pf::TextField>("first_suit")) {
                                                        mark->setText(suitSymbol(suit));
                                                        mark->setVisible(!suit.empty());
                                                    }
                                                },
                                                {.owner = owner()}));
}

void SuecaGameScreen::hideCardPoints(const std::string& code) {
    if (auto c = getCard(code)) c->showBelotePts(false);
}

// ---------------------------------------------------------------------- turns and points

void SuecaGameScreen::showNewPlayTimeSueca(int playTime, const std::string& seat) {
    auto avatar = getSeatAvatar(seat);
    if (!avatar) return;
    if (seat == myPlayerPos)
        newCurrentPlayerAnim(avatar, playTime, seat);
    else
        showNewPlayTime(playTime, seat, avatar);
}

void SuecaGameScreen::showTrickPoints(int theirPoints, int ourPoints) {
    setText("nos_pts", std::to_string(ourPoints));
    setText("eles_pts", std::to_string(theirPoints));
}

void SuecaGameScreen::setMatchPointsValue(int points) {
    accumulatedPoints = points;
    setText("valendo_txt", points > 0 ? getString("accumulatedPoints", {std::to_string(points)}) : "");
}

void SuecaGameScreen::showPoints(bool show) {
    for (const char* name : {"nos_txt", "nos_pts", "eles_txt", "eles_pts"})
        if (auto o = getObj(name)) o->setVisible(show);
    if (auto o = getObj("valendo_txt")) o->setVisible(show && accumulatedPoints > 0);
}

void SuecaGameScreen::updateScoreboard(int team1, int team2) {
    if (scoreboard) scoreboard->updateScore(team1, team2);
}

void SuecaGameScreen::setBandeirada() {
    isBandeirada = true;
    TableSound::play(GameSoundsFiles::SUECA_BANDEIRADA_SFX);
}

// ---------------------------------------------------------------------- end of a hand and of the match

void SuecaGameScreen::endMatch(const pf::MapPtr& gameInfo) {
    if (!gameInfo) return;
    const int t1 = gameInfo->get("TEAM1").toInt(), t2 = gameInfo->get("TEAM2").toInt();
    const int total1 = gameInfo->get("TOTAL1").toInt(), total2 = gameInfo->get("TOTAL2").toInt();
    const int carried = accumulatedPoints;
    const bool bandeirada = isBandeirada;
    animTimeline->append(pf::Tween::delayedCall(
        PANEL_DELAY_S,
        [this, t1, t2, total1, total2, carried, bandeirada] {
            closeMatchScreen();
            hideScreen();
            updateScoreboard(total1, total2);
            matchScreen = SuecaClips::matchScreen(isLandscape());
            auto put = [this](const std::string& name, const std::string& text) {
                if (auto f = matchScreen->getChild<pf::TextField>(name)) f->setText(text);
            };
            put("title", getString(t1 > t2 ? "youWon" : t1 < t2 ? "youLose" : "youTied"));
            put("t1Name", getString("us"));
            put("t2Name", getString("them"));
            put("t1Pts", std::to_string(t1));
            put("t2Pts", std::to_string(t2));
            put("t1Total", getString("suecaTotal", {std::to_string(total1)}));
            put("t2Total", getString("suecaTotal", {std::to_string(total2)}));
            put("acumulados", bandeirada    ? getString("bandeirada")
                              : carried > 0 ? getString("accumulatedPoints", {std::to_string(carried)})
                                            : "");
            auto centre = getObj("deck");
            matchScreen->setX(centre ? centre->x() : 568);
            matchScreen->setY(centre ? centre->y() : 320);
            matchScreen->setAlpha(0);
            if (gameScreen) gameScreen->addChild(matchScreen);
            pf::Tween::to(*matchScreen, PANEL_FADE_S, {{"alpha", 1}}, {.owner = owner()});
        },
        {.owner = owner()}));
    animTimeline->append(pf::Tween::delayedCall(PANEL_SHOWN_S,
                                                [this] {
                                                    closeMatchScreen();
                                                    propagateMethod("onEndMatch", pf::List::make());
                                                },
                                                {.owner = owner()}));
}

void SuecaGameScreen::closeMatchScreen() {
    if (matchScreen && matchScreen->parent()) matchScreen->parent()->removeChild(matchScreen.get());
    matchScreen.reset();
}

void SuecaGameScreen::endGame(const pf::MapPtr& gameInfo) {
    const auto points = scoreboard ? scoreboard->getScores() : std::array<int, 2>{0, 0};
    auto info = matchEnd().teamsFinalInfo({"SOUTH", "NORTH"}, {"WEST", "EAST"}, points);
    closeMatchScreen();
    clearLists();
    hideGameClips();
    gameBegan = false;
    openFinalScreen(info);
    GameScreen::endGame(info);
}

}  // namespace zt
