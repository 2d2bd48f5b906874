// The end-of-match screen: its data, builders, frames, result and score.
#include "graphics/matchend/GameFinalScreen.h"

#include <algorithm>

#include "avatar/Avatar.h"
#include "extension/AdvertsExtension.h"
#include "extension/ExtensionManager.h"
#include "game/DIVUUser.h"
#include "game/GameType.h"
#include "graphics/matchend/GameFinalScreenArt.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/table/GameScreen.h"
#include "graphics/table/TableSound.h"
#include "graphics/table/TableText.h"
#include "graphics/util/ClipArt.h"
#include "graphics/util/LobbySelection.h"
#include "platform/display/TextField.h"
#include "platform/loop/EventLoop.h"
#include "sound/GameSoundsFiles.h"
#include "utils/RemoteConfigFirebase.h"
#include "utils/ResourceBundle.h"
#include "utils/WireNumber.h"

namespace zt {

using namespace pf;

namespace {

// A missing map counts as 0 points, and 0 is also the fallback for the seat's value.
int pointOf(const MapPtr& points, const std::string& seat) {
    if (!points) return 0;
    return WireNumber::toIntOr(points->get(seat), 0, "the game's points " + seat);
}

// A value that is not a list gives no names, so callers can pass a missing entry directly.
std::vector<std::string> namesOf(const Value& list) {
    std::vector<std::string> out;
    if (list.isList())
        for (const auto& v : *list.list()) out.push_back(v.toText());
    return out;
}

}  // namespace

// Chooses the frame by the kind of match. A table of three gets no frame here, because its third
// player's data is set after construction; initializeGameFinalScreen() builds that layout later.
GameFinalScreen::GameFinalScreen(Names t1, Names t2, int p1, int p2,
                                 const std::shared_ptr<GameScreen>& gameScreen, bool single_,
                                 std::string winner, bool kickedOut, bool tutorial, bool threePlayer)
    : screen(gameScreen),
      team1names(std::move(t1)),
      team2names(std::move(t2)),
      team1points(p1),
      team2points(p2),
      single(single_),
      isThreePlayer(threePlayer),
      isKickedOut(kickedOut),
      winnerUsername(std::move(winner)),
      wasTutorial(tutorial) {
    setName("GameFinalScreen");
    const auto& all = GameFinalScreenArt::labels();
    // Frame 1 carries no label and the labels start at frame 2: three labels make four frames,
    // with the labels on 2, 3 and 4.
    setTotalFrames(static_cast<int>(all.size()) + 1);
    for (size_t i = 0; i < all.size(); ++i) addLabel(all[i], static_cast<int>(i) + 2);
    gotoAndStop(1);
    // The banner does not fit beside the screen in the design height.
    if (getMaxH() < 1202) {
        if (ExtensionManager::hasInitialized()) ExtensionManager::getAds().setGlobalBannerEnabled(false);
        ScreenHooks::hooks().destroyAd(true);
    }
    // Elimination is tested before the tournament, so a player put out of a tournament starts on
    // the elimination frame and initKickOutScreen() moves on to the tournament frame.
    if (isKickedOut) {
        initKickedOutFrame();
    } else if (inTournament()) {
        initializeGameFinalScreenTournament();
        initTournamentFrame();
    } else if (!isThreePlayer) {
        initFrame();
    }
    // A slow device skips the panel's entrance and shows its settled look; otherwise the panel
    // waits on its first frame for the entrance the set-up plays.
    readyEntrance();
    // The footer of the three-player layout does not exist yet; initThreePlayerFinalScreenFrame()
    // sets it up once goToLabel() has made it.
    if (!isThreePlayer) footerSetup(1);
    // The coin animation left over at the table has two holders, its parent clip and the table's
    // stakes, so it is both detached and reset.
    if (auto* t = table(); t && t->stakes().earnedCoinsAnimation) {
        auto& coins = t->stakes().earnedCoinsAnimation;
        if (coins->parent()) coins->parent()->removeChild(coins.get());
        coins.reset();
    }
}

// Builds the screen for players who each play for themselves. Up to two names make a plain match
// of SOUTH against NORTH. With more, SOUTH is set against the best of the other three: for 30, 10
// and 50 that is 50 where more points win, and 10 where fewer do.
std::shared_ptr<GameFinalScreen> GameFinalScreen::singleGameFinal(const MapPtr& names, const MapPtr& points,
                                                                  const std::shared_ptr<GameScreen>& table,
                                                                  bool tutorial) {
    auto name = [&](const char* seat) {
        return names && names->hasValue(seat) ? names->get(seat).toText() : "";
    };
    if (!names || names->length() <= 2)
        return std::make_shared<GameFinalScreen>(Names{name("SOUTH")}, Names{name("NORTH")},
                                                 pointOf(points, "SOUTH"), pointOf(points, "NORTH"), table,
                                                 false, "", false, tutorial);
    std::vector<int> others = {pointOf(points, "NORTH"), pointOf(points, "WEST"), pointOf(points, "EAST")};
    std::sort(others.begin(), others.end());
    const bool fewer = table && GameType::isLessPointsBetter(TableText::upperKey(table->gameType));
    // The two name lists are not partners here but a storage order: SOUTH and NORTH in the first,
    // WEST and EAST in the second. The panels and the score fields read the names back by these
    // positions.
    auto s = std::make_shared<GameFinalScreen>(
        Names{name("SOUTH"), name("NORTH")}, Names{name("WEST"), name("EAST")}, pointOf(points, "SOUTH"),
        fewer ? others.front() : others.back(), table, true, "", false, tutorial);
    // Set after construction, which is early enough: the constructor's frame works with the two
    // totals, and the points by seat are read when the rows are filled.
    s->playersPoints = points;
    // A tournament ranks every player on its own.
    if (s->inTournament())
        s->setDataSingle({name("SOUTH")}, {name("NORTH")}, {name("WEST")}, {name("EAST")},
                         pointOf(points, "SOUTH"), pointOf(points, "NORTH"), pointOf(points, "WEST"),
                         pointOf(points, "EAST"), table);
    return s;
}

std::shared_ptr<GameFinalScreen> GameFinalScreen::threePlayerGameFinal(
    const MapPtr& names, const MapPtr& points, const std::string& winner,
    const std::shared_ptr<GameScreen>& table, bool tutorial) {
    auto name = [&](const char* seat) {
        return names && names->hasValue(seat) ? names->get(seat).toText() : "";
    };
    auto s = std::make_shared<GameFinalScreen>(Names{name("SOUTH")}, Names{name("NORTH"), name("EAST")},
                                               pointOf(points, "SOUTH"),
                                               std::max(pointOf(points, "NORTH"), pointOf(points, "EAST")),
                                               table, false, winner, false, tutorial, true);
    // One set of names and points per seat, in the order SOUTH, NORTH, EAST. The fourth set stays
    // empty, as a table of three has no WEST.
    s->setDataSingle({name("SOUTH")}, {name("NORTH")}, {name("EAST")}, {}, pointOf(points, "SOUTH"),
                     pointOf(points, "NORTH"), pointOf(points, "EAST"), 0, table);
    s->playersPoints = points;
    return s;
}

// Reads just the user's name and points: the other side stays empty with 0 points, which is why
// the result of this screen is not worked out by comparing the sides.
std::shared_ptr<GameFinalScreen> GameFinalScreen::lostGameScreenPlayerKickedOut(
    const MapPtr& names, const MapPtr& points, const std::shared_ptr<GameScreen>& table, bool tutorial) {
    auto name = names && names->hasValue("SOUTH") ? names->get("SOUTH").toText() : "";
    auto s = std::make_shared<GameFinalScreen>(Names{name}, Names{}, pointOf(points, "SOUTH"), 0, table,
                                               false, "", true, tutorial);
    s->playersPoints = points;
    return s;
}

// Picks the builder by the keys in the map, tested in a fixed order: KICKED_OUT, SINGLE_POINTS,
// PLAYERS_POINTS, and two sides for the rest. The elimination test has to come first because its
// data also uses PLAYERS_POINTS and would otherwise be taken for a match of three. A null map
// gives a two-sided screen without names at 0 to 0.
std::shared_ptr<GameFinalScreen> GameFinalScreen::fromMatchInfo(GameScreen& table, const MapPtr& info) {
    // A user put out of the match before its end: the user's own loss, with the user's avatar.
    if (info && info->get("KICKED_OUT").toBoolean()) {
        const MapPtr names =
            info->get("PLAYERS_NAMES").isMap() ? info->get("PLAYERS_NAMES").map() : Map::make();
        const MapPtr points =
            info->get("PLAYERS_POINTS").isMap() ? info->get("PLAYERS_POINTS").map() : Map::make();
        auto s =
            lostGameScreenPlayerKickedOut(names, points, std::dynamic_pointer_cast<GameScreen>(table.self()),
                                          info->get("TUTORIAL").toBoolean());
        const AvatarPtr own =
            info->get("AVATAR").isObject() ? info->get("AVATAR").objectAs<Avatar>() : nullptr;
        // A widget handed over with the match data takes precedence over the one at the user's
        // seat. The other three places stay empty.
        s->setAvatars(own ? own : table.getSeatAvatar("SOUTH"), nullptr, nullptr, nullptr);
        return s;
    }
    // Each seat's widget itself, or the name of the table's widget, in the order south, north, west, east.
    const bool avatarsGiven = info && info->hasValue("AVATARS") && info->get("AVATARS").isList();
    // Call it only when avatarsGiven is true, since it reads the list without testing it again. A
    // list that is too short gives null for the missing seats, and a text entry is looked up as a
    // named widget of the table.
    auto givenAvatar = [&](size_t i) -> AvatarPtr {
        const auto& a = *info->get("AVATARS").list();
        if (i >= a.size()) return nullptr;
        if (a[i].isObject()) return a[i].objectAs<Avatar>();
        return a[i].isText() ? table.getObjAs<Avatar>(a[i].toText()) : nullptr;
    };
    // Four players on their own: points and names by seat; the seats' widgets unless the table gave its own.
    if (info && info->hasValue("SINGLE_POINTS") && info->get("SINGLE_POINTS").isMap()) {
        const MapPtr names =
            info->get("SINGLE_NAMES").isMap() ? info->get("SINGLE_NAMES").map() : Map::make();
        auto s = singleGameFinal(names, info->get("SINGLE_POINTS").map(),
                                 std::dynamic_pointer_cast<GameScreen>(table.self()),
                                 info->get("TUTORIAL").toBoolean());
        if (avatarsGiven)
            s->setAvatars(givenAvatar(0), givenAvatar(1), givenAvatar(2), givenAvatar(3));
        else
            s->setAvatars(table.getSeatAvatar("SOUTH"), table.getSeatAvatar("NORTH"),
                          table.getSeatAvatar("WEST"), table.getSeatAvatar("EAST"));
        s->setRankingData(table.matchEnd().rankingData, table.matchEnd().myPoints);
        return s;
    }
    // Three players on their own: points and names by seat, and the winner's name.
    if (info && info->hasValue("PLAYERS_POINTS") && info->get("PLAYERS_POINTS").isMap()) {
        const MapPtr names =
            info->get("PLAYERS_NAMES").isMap() ? info->get("PLAYERS_NAMES").map() : Map::make();
        auto s = threePlayerGameFinal(names, info->get("PLAYERS_POINTS").map(), info->get("WINNER").toText(),
                                      std::dynamic_pointer_cast<GameScreen>(table.self()));
        // The places are south, north, west, east, so the third one is null at a table of three
        // and EAST goes last.
        s->setAvatars(table.getSeatAvatar("SOUTH"), table.getSeatAvatar("NORTH"), nullptr,
                      table.getSeatAvatar("EAST"));
        s->setRankingData(table.matchEnd().rankingData, table.matchEnd().myPoints);
        return s;
    }
    // A side that is missing, or is not a map, counts as 0 points.
    auto points = [&](const char* team) {
        if (!info || !info->hasValue(team) || !info->get(team).isMap()) return 0;
        auto m = info->get(team).map();
        return m ? WireNumber::toIntOr(m->get("GAME_POINTS"), 0, std::string("GAME_POINTS of ") + team) : 0;
    };
    Names t1 = info ? namesOf(info->get("T1_NAMES")) : Names{};
    Names t2 = info ? namesOf(info->get("T2_NAMES")) : Names{};
    auto tablePtr = std::dynamic_pointer_cast<GameScreen>(table.self());
    // Two sides: the winner's nick, when the table was given one, decides the winning side.
    const std::string winner = info && info->hasValue("WINNER") ? info->get("WINNER").toText() : "";
    auto s = std::make_shared<GameFinalScreen>(t1, t2, points("T1"), points("T2"), tablePtr, false, winner);
    if (avatarsGiven) s->setAvatars(givenAvatar(0), givenAvatar(1), givenAvatar(2), givenAvatar(3));
    MapPtr ranking = table.matchEnd().rankingData;
    std::string mine = table.matchEnd().myPoints;
    // Ranking lines and own points in the match data replace the table's separately, so one can
    // come from the data and the other from the table.
    if (info && info->hasValue("RANKING_DATA") && info->get("RANKING_DATA").isMap())
        ranking = info->get("RANKING_DATA").map();
    if (info && info->hasValue("MY_POINTS")) mine = info->get("MY_POINTS").toText();
    s->setRankingData(ranking, mine);
    return s;
}

// ================================================================ frames

GameScreen* GameFinalScreen::table() const {
    // Holds no reference to the table: test the result for null and use it within the current
    // call.
    return screen.lock().get();
}

// Does nothing while this screen is off the stage or invisible, for example when it waits behind
// an advert; the table would otherwise vanish with nothing in its place.
void GameFinalScreen::hideTable() {
    if (!stage() || !visible()) return;
    if (auto* t = table()) t->setVisible(false);
}

// In lower case, and empty when no room was selected. Compare it with lower-case names such as
// "rankeadapro" and "treino".
std::string GameFinalScreen::room() const {
    return TableText::lowerKey(LobbySelection::selectedRoomType.value_or(""));
}

// The end of a frame label: empty in landscape, otherwise one of two portrait endings. A won match
// of couples in a "rankeadapro" room becomes "win_couples_portrait_pro".
std::string GameFinalScreen::portraitSuffix() const {
    if (isLandscape()) return "";
    return room() == "rankeadapro" ? "_portrait_pro" : "_portrait";
}

// Rebuilds the backdrop, panel and footer for a label. The old ones are removed by name first, so
// a second call does not stack them. The panel is bound and the avatars are applied at the end, as
// both work on the new clips; handles taken from the former panel are stale after this call.
void GameFinalScreen::goToLabel(const std::string& label) {
    gotoAndStop(label);
    const bool land = isLandscape();
    for (const char* old : {"backdrop", "panel", "footer"})
        if (auto o = getChildByName(old)) removeChild(o.get());
    // The part before the first underscore: "win_singles_portrait" gives "win". A label without an
    // underscore, such as "torneio", is used whole, because find() then returns npos.
    const std::string result = label.substr(0, label.find('_'));
    addChildAt(GameFinalScreenArt::backdrop(land, result), 0);
    if (label.rfind("rake_bar", 0) == 0) {
        panel = GameFinalScreenArt::rakePanel(land);
    } else if (label == "torneio") {
        // The tournament panel carries its own next and share buttons: no footer.
        panel = GameFinalScreenArt::tournamentPanel(land);
        addChild(panel);
        // The former score clip went away with its panel, so the handle is cleared and later code
        // skips the score.
        score.reset();
        bindPanels();
        applyAvatars();
        return;
    } else {
        // The number of rows: 1 for an eliminated player, 3 for a table of three, 4 when the other
        // side has at least two names, otherwise 2.
        const int players = isKickedOut ? 1 : isThreePlayer ? 3 : (team2names.size() >= 2 ? 4 : 2);
        panel = GameFinalScreenArt::resultPanel(label, players);
    }
    addChild(panel);
    addChild(GameFinalScreenArt::footer(land));
    score = std::dynamic_pointer_cast<MovieClip>(panel->getChildByName("score"));
    bindPanels();
    applyAvatars();
}

// The list has four entries after each call, with null for a row the panel lacks. The index is
// therefore the row number, and users of the list test each entry.
void GameFinalScreen::bindPanels() {
    players_.clear();
    auto holder =
        panel ? std::dynamic_pointer_cast<DisplayObjectContainer>(panel->getChildByName("players")) : nullptr;
    for (int i = 0; i < 4; ++i)
        players_.push_back(holder ? std::dynamic_pointer_cast<MovieClip>(
                                        holder->getChildByName("player_" + std::to_string(i)))
                                  : nullptr);
}

// A missing container or field, or a child of another type, is skipped silently, so one caller can
// serve layouts with different fields.
void GameFinalScreen::setText(const DisplayObjectContainer* in, const std::string& name,
                              const std::string& text) const {
    if (!in) return;
    if (auto t = std::dynamic_pointer_cast<TextField>(in->getChildByName(name))) t->setText(text);
}

// A known winner's name settles the result by its presence in the first team, whatever points are
// passed. Without a name, 10 against 10 is a win where fewer points win and not a win elsewhere.
bool GameFinalScreen::isWinner(int a, int b) const {
    if (!winnerUsername.empty())
        return std::find(team1names.begin(), team1names.end(), winnerUsername) != team1names.end();
    // Where fewer points win, a tie counts as a win.
    if (fewerPointsWin()) return a <= b;
    return a > b;
}

// Without a table the answer is false, so more points win.
bool GameFinalScreen::fewerPointsWin() const {
    auto* t = table();
    return t && GameType::isLessPointsBetter(TableText::upperKey(t->gameType));
}

// Takes the list by value because it sorts it. From 30, 10 and 50 it returns 50, or 10 where fewer
// points win; an empty list gives 0.
int GameFinalScreen::bestPoints(std::vector<int> points) const {
    if (points.empty()) return 0;
    std::sort(points.begin(), points.end());
    return fewerPointsWin() ? points.front() : points.back();
}

// Builds the frame for two sides. The label is composed from the result, the kind of match and the
// orientation, and goToLabel() has to run before anything is looked up in the panel, since it
// creates that panel.
void GameFinalScreen::initFrame() {
    myPoints = team1points;
    oppPoints = team2points;
    std::string suffix = (single ? "_singles" : "_couples") + portraitSuffix();
    isASoloGame = team2names.size() < 2;
    // Replaces the whole suffix, so a one-to-one match in portrait uses "_solo_portrait" in every
    // room and has no separate ending for "rankeadapro".
    if (isASoloGame) suffix = isLandscape() ? "_solo" : "_solo_portrait";
    std::string prefix;
    if (!winnerUsername.empty())
        prefix = isWinner(myPoints, oppPoints) ? "win" : "loss";
    else if (myPoints == oppPoints)
        prefix = "draw";
    else
        prefix = isWinner(myPoints, oppPoints) ? "win" : "loss";
    goToLabel(prefix + suffix);
    const std::string titleName = prefix == "win" ? "you_win" : prefix == "loss" ? "you_lose" : "you_draw";
    if (auto title = std::dynamic_pointer_cast<MovieClip>(panel->getChildByName(titleName))) {
        // The title goes to its language frame before its text field is looked up, as the field is
        // searched on the frame that is showing.
        title->gotoAndStop(ResourceBundle::getLocaleFrame());
        if (auto t = std::dynamic_pointer_cast<TextField>(title->getChildByName("text")))
            t->setText(TableText::upperLabel(ResourceBundle::get(prefix == "win"    ? "youWin"
                                                                 : prefix == "loss" ? "youLose"
                                                                                    : "youDraw")));
    }
    // The frame is just remembered here; initScreen() moves the score clip to it and then fills
    // the fields.
    scoreCurrentFrame = isASoloGame ? SCORE_MC_SOLO_2_PLAYERS_FRAME
                        : single    ? SCORE_MC_SINGLE_4_PLAYERS_FRAME
                                    : SCORE_MC_COUPLES_4_PLAYERS_FRAME;
    auto* t = table();
    if (auto end = panel->getChildByName("endtime_txt")) {
        end->setVisible(t && t->turns().isGameEndedByTime());
        setText(panel.get(), "endtime_txt", ResourceBundle::get("matchTimeout"));
    }
    const bool stake = room() == "rankeadapro";
    for (auto& p : players_) {
        if (!p) continue;
        p->gotoAndStop(stake ? 1 : 2);
        for (const char* mark : {"want_play_again", "no_want_play_again"})
            if (auto m = p->getChildByName(mark)) m->setVisible(false);
    }
    setText(panel.get(), "matchTime", ResourceBundle::get("matchTime"));
    setEmoji();
    ultraWidePortraitAdjust();
    startFinalMusic();
    showLikePanel();
}

// The layout for a player put out early has one row, no score and no like panel. The opponents'
// points are set to 0 because none are known here.
void GameFinalScreen::initKickedOutFrame() {
    myPoints = team1points;
    oppPoints = 0;
    goToLabel(isLandscape() ? "loss_kickedout" : "loss_kickedout_portrait");
    if (auto title = std::dynamic_pointer_cast<MovieClip>(panel->getChildByName("you_lose"))) {
        title->gotoAndStop(ResourceBundle::getLocaleFrame());
        if (auto t = std::dynamic_pointer_cast<TextField>(title->getChildByName("text")))
            t->setText(TableText::upperLabel(ResourceBundle::get("youLose")));
    }
    if (score) score->setVisible(false);
    if (!players_.empty() && players_[0]) {
        if (room() != "rankeadapro") players_[0]->gotoAndStop(2);
        for (const char* mark : {"want_play_again", "no_want_play_again", "points"})
            if (auto m = players_[0]->getChildByName(mark)) m->setVisible(false);
    }
    if (auto end = panel->getChildByName("endtime_txt")) {
        auto* t = table();
        end->setVisible(t && t->turns().isGameEndedByTime());
        setText(panel.get(), "endtime_txt", ResourceBundle::get("matchTimeout"));
    }
    setText(panel.get(), "matchTime", ResourceBundle::get("matchTime"));
    setEmoji();
    ultraWidePortraitAdjust();
    startFinalMusic();
    if (auto like = panel->getChildByName("likePanel")) like->setVisible(false);
    // The eliminated player's layout plays its entrance on every device (the call ends with the
    // screen's stay).
    owner().delayedCall(0.1, [this] { playEntrance(); });
}

// The base set-up runs first. An eliminated player then goes straight to the result, while the
// ordinary path may let an advert go first, hence the false.
void GameFinalScreen::init() {
    Screen::init();
    if (isKickedOut)
        initKickOutScreen();
    else
        initScreen(false);
}

// Runs twice when an advert goes first: the first pass prepares the data and returns unseen, and
// the second, with forceShow set, shows the screen. initializeGameFinalScreen() guards itself
// against the repeat.
void GameFinalScreen::initScreen(bool forceShow) {
    if (Screen* a = activeScreen();
        a && a != this && (a->is(ScreenKind::UserInteraction) || a->is(ScreenKind::AvatarMaker)))
        a->close(false);
    initializeGameFinalScreen();
    if (!forceShow && showInterstitialFirst()) return;
    // Comes before hideTable(), which does nothing while this screen is invisible.
    setVisible(true);
    // The table steps back while the screen stands over it; every close road shows it again.
    hideTable();
    // The tournament screen counts down to the next round and is never marked as shown.
    if (inTournament()) {
        initTournamentFrame();
        return;
    }
    onGameFinalScreen = true;
    std::weak_ptr<Screen> weak = self();
    owner().delayedCall(0.5, [this, weak] {
        // Two tests for two cases: the screen may be destroyed by now, or it may still exist with
        // its flag cleared.
        if (!weak.lock() || !onGameFinalScreen) return;
        restartFinalMusic();
        if (playsEntrance()) playEntrance();
    });
    if (score && !isThreePlayer) {
        // The clip goes to its frame before the fields are filled, since initScoreElements() looks
        // them up by name and may itself move on to the losing frame.
        score->gotoAndStop(scoreCurrentFrame);
        initScoreElements();
    }
    if (auto* t = table()) setGameLogo(getGameLogoMovieClip(t->getGameType()));
}

// True means that the screen stays hidden and initAfterIntertitial() shows it later; false means
// that the caller goes on at once. The remote switch must be on, the room must not be a
// tournament, the game must allow adverts at the end, and enough time must have passed since
// startTime.
bool GameFinalScreen::showInterstitialFirst() {
    auto* t = table();
    if (!t || !RemoteConfigFirebase::isConfEnabled("SHOW_INTERSTITIAL_BEFORE_FINAL_SCREEN", false))
        return false;
    if (TableText::upperKey(t->getRoomType()) == "TORNEIO" || !t->gameTraits().endOfMatchAdverts)
        return false;
    const int64_t now = pf::EventLoop::current().now();
    // A difference of exactly 30000 still refuses the advert; 30001 lets it through.
    if (now - t->startTime <= 30000) return false;
    auto& hooks = ScreenHooks::hooks();
    std::weak_ptr<Screen> weak = self();
    // Registered before the advert is requested, so that an advert which closes at once still
    // finds its callback.
    hooks.interestialOnCloseCallBack([this, weak] {
        if (weak.lock()) initAfterIntertitial();
    });
    if (!showEndAdvert(true)) return false;
    // The screen waits, unseen, for the advert; against people it does not wait longer than 15 s.
    // No notification pops up over the advert.
    if (notifyTimeLine) notifyTimeLine->pause();
    setVisible(false);
    // The time limit applies outside "TREINO" rooms and when no bots are playing. In the other
    // cases the screen waits for the advert to close, however long that takes.
    if (TableText::upperKey(t->getRoomType()) != "TREINO" && !t->turns().isPlayingWithBots())
        afterAdvert_ = owner().delayedCall(15, [this] { initAfterIntertitial(); });
    // The waiting time is measured from this advert from now on, so another one does not follow
    // directly.
    t->startTime = now;
    return true;
}

// Reached from the advert's close callback or from the 15 s timer, whichever comes first. The
// timer is cancelled and the flag is set, so the later of the two changes nothing.
void GameFinalScreen::initAfterIntertitial() {
    afterAdvert_.cancel();
    // An advert that closes after the screen was left shows nothing and hides no table.
    if (initializedAfterIntertitial || closing_ || deleted || !parentScreen()) return;
    initializedAfterIntertitial = true;
    if (notifyTimeLine) notifyTimeLine->resume();
    initScreen(true);
    // The banner comes back in portrait alone, and only above the height below which the
    // constructor removed it.
    if (!isLandscape() && getMaxH() > 1202) ScreenHooks::hooks().showAd();
}

std::string GameFinalScreen::resultSound() const {
    // An eliminated player has no opponents' points: any points made count as won.
    if (isKickedOut) return myPoints > 0 ? GameSoundsFiles::GAME_WON_SFX : GameSoundsFiles::GAME_LOST_SFX;
    return iWon() ? GameSoundsFiles::GAME_WON_SFX : GameSoundsFiles::GAME_LOST_SFX;
}

// The counterpart of initScreen() for an eliminated player: it fills the single row itself and
// asks for no advert. In a tournament it hands over to the tournament frame.
void GameFinalScreen::initKickOutScreen() {
    if (inTournament()) {
        initTournamentFrame();
        return;
    }
    onGameFinalScreen = true;
    hideTable();
    if (!players_.empty() && players_[0]) {
        // The alias of the signed-in user, or the first name of the first team. at(0) throws on an
        // empty list, so this relies on lostGameScreenPlayerKickedOut() passing one name, which
        // may be empty.
        const std::string own = DIVUUser::getInstance() ? DIVUUser::getInstance()->alias : team1names.at(0);
        setText(players_[0].get(), "nick", own);
        // The user's face, as the seat showed it when the table gave its widget.
        showFace(*players_[0], own);
        // Comes after showFace(), so that a widget given by the table replaces the face found by
        // nick.
        applyAvatars();
        for (const char* hide : {"player_rank", "player_pos", "coin"})
            if (auto o = players_[0]->getChildByName(hide)) o->setVisible(false);
        setText(players_[0].get(), "player_coins", "");
        if (auto crown = panel ? panel->getChildByName("player_winner_0") : nullptr) {
            std::vector<int> all;
            if (playersPoints)
                for (const auto& key : playersPoints->getKeys()) all.push_back(pointOf(playersPoints, key));
            // A shared best also gets the crown: with SOUTH at 40 and the others at 20 and 40 it
            // is shown where more points win. Without any points it stays hidden.
            crown->setVisible(!all.empty() && pointOf(playersPoints, "SOUTH") == bestPoints(all));
        }
        auto* t = table();
        auto points = players_[0]->getChildByName("points");
        if (points) points->setVisible(false);
        // For this game the points are written while hidden and revealed 9 frames later. The weak
        // pointer covers a row that has been replaced by then.
        if (points && t && TableText::upperKey(t->gameType) == "SCALA40") {
            setText(players_[0].get(), "points", std::to_string(pointOf(playersPoints, "SOUTH")));
            std::weak_ptr<DisplayObject> weak = points;
            owner().delayedFrames(9, [weak] {
                if (auto p = weak.lock()) p->setVisible(true);
            });
        }
        if (room() != "rankeadapro")
            for (const char* hide : {"points", "player_pos", "player_coins", "player_rank", "coin"})
                if (auto o = players_[0]->getChildByName(hide)) o->setVisible(false);
    }
    TableSound::play(resultSound());
    // Leaves 2 s for the result sound before the music returns, and starts no music if the screen
    // has been left.
    owner().delayedCall(2, [this] {
        if (onGameFinalScreen) restartFinalMusic();
    });
    if (score) score->setVisible(false);
    if (auto* t = table()) setGameLogo(getGameLogoMovieClip(t->getGameType()));
}

// Compares the three players in pairs, since team1points, team2points and team3points hold one
// player each here. Where more points win, 50, 30 and 20 with the user first is a win, while 50,
// 50 and 20 is a draw.
void GameFinalScreen::initThreePlayerFinalScreenFrame() {
    const int u = team1points, n = team2points, e = team3points;
    std::string prefix;
    // Three equal totals are settled first: where fewer points win, isWinner() accepts ties and
    // would report a win for the user.
    if (u == n && n == e)
        prefix = "draw";
    else if (isWinner(u, n) && isWinner(u, e))
        prefix = "win";
    else if ((u == n && isWinner(u, e)) || (u == e && isWinner(u, n)) || (n == e && isWinner(n, u)))
        prefix = "draw";
    else
        prefix = "loss";
    goToLabel(prefix + (isLandscape() ? "_three" : "_three_portrait"));
    const std::string titleName = prefix == "win" ? "you_win" : prefix == "loss" ? "you_lose" : "you_draw";
    if (auto title = std::dynamic_pointer_cast<MovieClip>(panel->getChildByName(titleName))) {
        title->gotoAndStop(ResourceBundle::getLocaleFrame());
        if (auto t = std::dynamic_pointer_cast<TextField>(title->getChildByName("text")))
            t->setText(TableText::upperLabel(ResourceBundle::get(prefix == "win"    ? "youWin"
                                                                 : prefix == "loss" ? "youLose"
                                                                                    : "youDraw")));
    }
    myPoints = u;
    oppPoints = std::max(n, e);
    // The panels in the order of the result.
    const std::string south = team1names.empty() ? "" : team1names[0];
    const std::string north = team2names.empty() ? "" : team2names[0];
    const std::string east = team3names.empty() ? "" : team3names[0];
    std::vector<std::pair<std::string, int>> order;
    if ((u == n && n == e) || (isWinner(u, n) && isWinner(u, e)))
        order = {{south, u}, {north, n}, {east, e}};
    else if (isWinner(n, e))
        order = {{north, n}, {south, u}, {east, e}};
    else
        order = {{east, e}, {south, u}, {north, n}};
    const bool treino = room() == "treino";
    for (size_t i = 0; i < 3 && i < players_.size(); ++i) {
        auto& p = players_[i];
        if (!p) continue;
        // The frame is set before the row is filled. "treino" uses frame 2 and, for the winner
        // further down, frame 4; the other rooms use 1 and 3.
        p->gotoAndStop(treino ? 2 : 1);
        setText(p.get(), "nick", order[i].first);
        setText(p.get(), "points", std::to_string(order[i].second) + " pts");
        for (const char* hide :
             {"player_rank", "player_pos", "coin", "want_play_again", "no_want_play_again"})
            if (auto o = p->getChildByName(hide)) o->setVisible(false);
        setText(p.get(), "player_coins", "");
    }
    // The first panel wears the winner's look only when someone won: two players tied above the
    // third is a loss for that third without a winner to show.
    const bool hasWinner = !winnerUsername.empty() || (isWinner(u, n) && isWinner(u, e)) ||
                           (isWinner(n, u) && isWinner(n, e)) || (isWinner(e, u) && isWinner(e, n));
    if (prefix != "draw" && hasWinner && !players_.empty() && players_[0])
        players_[0]->gotoAndStop(treino ? 4 : 3);
    if (score) score->setVisible(false);
    setText(panel.get(), "matchTime", ResourceBundle::get("matchTime"));
    setText(panel.get(), "timer", scoreboardTimeText());
    // The prize goes to row 0, which is the user's row here: a "win" puts SOUTH first in the order
    // above. A prize of 50 is written as "+50", and 0 leaves the field empty.
    if (treino && prefix == "win" && DIVUUser::isLogged()) {
        const int prize = ScreenHooks::hooks().trainingPrize();
        totalCoins = prize;
        setText(players_[0].get(), "player_coins", prize > 0 ? "+" + std::to_string(prize) : "");
    }
    applyAvatars();
    setEmoji();
    startFinalMusic();
    if (auto like = panel->getChildByName("likePanel")) like->setVisible(false);
    // goToLabel() has just made the footer of this layout, so the set-up that the constructor left
    // out is done here.
    footerSetup(1);
    // The layout of three is made here, after the screen was built: its entrance waits as well.
    readyEntrance();
}

void GameFinalScreen::initializeGameFinalScreen() {
    // The music of the frame waits until the screen shows (0.5 s after it does).
    TableSound::stopLoop();
    // The guard stands below stopLoop(), so the music is stopped on each call while the rows are
    // filled once, even if initScreen() runs again after an advert.
    if (initialized) return;
    initialized = true;
    // A tournament's sides may have been completed after the screen was built.
    if (inTournament()) {
        initializeGameFinalScreenTournament();
        return;
    }
    if (isThreePlayer) {
        initThreePlayerFinalScreenFrame();
        // Ranking lines that came before the rows had their names.
        if (rankingGiven_) setRankingData(rankingGiven_, ownRankingGiven_);
        return;
    }
    for (auto& p : players_) {
        if (!p) continue;
        // The rows start without rank, position and coins. This has to happen before the ranking
        // lines are applied further down, or it would hide them again.
        for (const char* hide : {"player_rank", "player_pos", "coin"})
            if (auto o = p->getChildByName(hide)) o->setVisible(false);
        setText(p.get(), "player_coins", "");
    }
    auto name = [](const Names& n, size_t i) { return i < n.size() ? n[i] : std::string(); };
    // Fills one row and skips it when the layout has none with that number.
    auto panelNick = [&](size_t i, const std::string& nick, int points) {
        if (i < players_.size() && players_[i]) {
            setText(players_[i].get(), "nick", nick);
            setText(players_[i].get(), "points", std::to_string(points) + " pts");
            showFace(*players_[i], nick);
        }
    };
    const bool four = team2names.size() >= 2;
    panelNick(0, name(team1names, 0), team1points);
    if (four) {
        // Without points by seat each player shows the total of the side: with 120 for the first
        // team, rows 0 and 1 both read "120 pts".
        auto seat = [&](const char* s, int fallback) {
            return playersPoints ? pointOf(playersPoints, s) : fallback;
        };
        panelNick(1, name(team1names, 1), seat("NORTH", team1points));
        panelNick(2, name(team2names, 0), seat("WEST", team2points));
        panelNick(3, name(team2names, 1), seat("EAST", team2points));
    } else if (!team2names.empty()) {
        // With a single opponent row 1 is that opponent; with four players it is the second name
        // of the user's own list.
        panelNick(1, name(team2names, 0), team2points);
    }
    // The table's own pictures over the faces by nick, whenever the table gave them.
    applyAvatars();
    myPoints = team1points;
    oppPoints = team2points;
    // Ranking lines that came before the rows had their names.
    if (rankingGiven_) setRankingData(rankingGiven_, ownRankingGiven_);
    auto* t = table();
    // Only a logged-in user who won in training gets a prize, and it is written into row 0, the
    // user's own.
    if (t && t->isTreino() && iWon() && DIVUUser::isLogged()) {
        const int prize = ScreenHooks::hooks().trainingPrize();
        totalCoins = prize;
        if (!players_.empty() && players_[0])
            setText(players_[0].get(), "player_coins", prize > 0 ? "+" + std::to_string(prize) : "");
    }
}

// Writes names and points for one of three score layouts, chosen by scoreCurrentFrame. It expects
// the clip to stand on that frame already, as initScreen() arranges.
void GameFinalScreen::initScoreElements() {
    if (!score) return;
    // The Solitaire duel's layout writes no score.
    if (auto* t = table(); t && t->screenKind() == ScreenKind::Solitaire) return;
    // The result is read from the title clip that the panel carries and not worked out again, so
    // the score agrees with the headline shown.
    const bool loss = panel && panel->getChildByName("you_lose");
    const bool draw = panel && panel->getChildByName("you_draw");
    auto field = [this](const std::string& name) {
        return std::dynamic_pointer_cast<TextField>(score->getChildByName(name));
    };
    const std::string mine = team1names.empty() ? "" : team1names[0];
    const std::string theirs = team2names.empty() ? "" : team2names[0];
    if (scoreCurrentFrame == SCORE_MC_COUPLES_4_PLAYERS_FRAME) {
        // A defeat has its own frame, which is entered before the fields are looked up.
        if (loss) score->gotoAndStop(SCORE_MC_DEFAULT_LOSE_FRAME);
        setText(score.get(), "us", TableText::upperLabel(ResourceBundle::get("we")));
        setText(score.get(), "them", TableText::upperLabel(ResourceBundle::get("they")));
        setText(score.get(), "t1_points", std::to_string(team1points));
        setText(score.get(), "t2_points", std::to_string(team2points));
        return;
    }
    if (scoreCurrentFrame == SCORE_MC_SOLO_2_PLAYERS_FRAME) {
        if (loss) {
            score->gotoAndStop(SCORE_MC_DEFAULT_LOSE_FRAME);
            // The losing frame names the two players in "us" and "them", the other frame in
            // "nick1" and "nick2"; the points fields have the same names on both.
            setText(score.get(), "us", mine);
            setText(score.get(), "them", theirs);
            if (draw)
                for (const char* n : {"us", "them"})
                    if (auto t = field(n)) t->setTextColor(0xFFFFFF);
        } else {
            setText(score.get(), "nick1", mine);
            setText(score.get(), "nick2", theirs);
        }
        setText(score.get(), "t1_points", std::to_string(team1points));
        setText(score.get(), "t2_points", std::to_string(team2points));
        return;
    }
    // The fields 1 to 4 stand for SOUTH, WEST, NORTH and EAST, which differs from the south,
    // north, west, east order of the avatars.
    const char* seats[] = {"SOUTH", "WEST", "NORTH", "EAST"};
    std::vector<int> points;
    for (const char* seat : seats) points.push_back(pointOf(playersPoints, seat));
    if (loss || draw) {
        // The best of the four in gold; a lost user in the losers' look.
        auto winnerFormat = field("nick1") ? field("nick1")->defaultTextFormat() : TextFormat();
        winnerFormat.color = 0xF6C840;
        // Copied before the loop below can turn "nick2" gold, so that a losing user gets the plain
        // look.
        const auto loserFormat = field("nick2") ? field("nick2")->defaultTextFormat() : TextFormat();
        if (loss)
            if (auto t = field("nick1")) t->setDefaultTextFormat(loserFormat);
        const int best = bestPoints(points);
        // NORTH, WEST and EAST: the fields 3, 2 and 4.
        const std::pair<int, const char*> others[] = {{2, "nick3"}, {1, "nick2"}, {3, "nick4"}};
        // Each player who ties for the best turns gold: where more points win, 50, 80, 80 and 10
        // in field order colours "nick2" and "nick3". The number is the index into points, one
        // less than the field's number.
        for (const auto& [i, name] : others)
            if (points[static_cast<size_t>(i)] == best)
                if (auto t = field(name)) t->setDefaultTextFormat(winnerFormat);
    }
    for (int i = 0; i < 4; ++i)
        setText(score.get(), "t" + std::to_string(i + 1) + "_points",
                std::to_string(points[static_cast<size_t>(i)]));
    // Takes the names from the two lists in turn. With SOUTH and NORTH in the first and WEST and
    // EAST in the second, this gives SOUTH, WEST, NORTH, EAST, the same order as the points above;
    // change both together.
    const Names order = {
        team1names.size() > 0 ? team1names[0] : "", team2names.size() > 0 ? team2names[0] : "",
        team1names.size() > 1 ? team1names[1] : "", team2names.size() > 1 ? team2names[1] : ""};
    for (int i = 0; i < 4; ++i) {
        const std::string name = "nick" + std::to_string(i + 1);
        setText(score.get(), name, order[static_cast<size_t>(i)]);
        // A long name keeps to its own box, clear of its neighbours'.
        if (auto t = field(name)) ClipArt::fitOrCut(*t);
    }
}

// Finds the user's row by the nick written in it, so the rows must be filled first. The nick comes
// from the SOUTH seat, or from the user's alias when that is empty. Rows 0 to 2 are compared; row
// 3 is returned by exclusion without a comparison, and may be null.
DisplayObjectContainer* GameFinalScreen::getMyPlayerPanel() const {
    auto* t = table();
    std::string me = t ? t->getNick("SOUTH") : std::string();
    if (me.empty() && DIVUUser::getInstance()) me = DIVUUser::getInstance()->alias;
    for (size_t i = 0; i < 3 && i < players_.size(); ++i)
        if (players_[i])
            if (auto n = std::dynamic_pointer_cast<TextField>(players_[i]->getChildByName("nick"));
                n && n->text() == me)
                return players_[i].get();
    return players_.size() > 3 ? players_[3].get() : nullptr;
}

}  // namespace zt
