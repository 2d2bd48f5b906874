// The end-of-hand score sheet: filling it from the hand's points maps,
// the countdown, the buttons, and leaving it once.
#include "buraco/BuracoEndGameScreen.h"

#include <algorithm>
#include <cctype>

#include "avatar/Avatar.h"
#include "buraco/BuracoGameScreen.h"
#include "buraco/BuracoScoreClips.h"
#include "extension/ExtensionManager.h"
#include "extension/ShareExtension.h"
#include "game/GameType.h"
#include "graphics/screen/Screen.h"
#include "graphics/screen/TextTranslator.h"
#include "graphics/table/TableSound.h"
#include "platform/display/BitmapData.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "utils/Logger.h"
#include "utils/RemoteConfigFirebase.h"
#include "utils/ResourceBundle.h"
#include "utils/WireNumber.h"

namespace zt {

namespace {

// Turns two points maps and two running totals into a filled score sheet, then leaves it once, by
// countdown or by button. The constructor stores the data and builds the art; init then picks the
// frame, arranges it, and fills names, rows, totals, leaders and captions before it starts the
// countdown and arms the buttons. Both ways out meet in onGameEnded, where a flag lets only the
// first one through. The table is held weakly, so each use locks it and copes with its absence.
// Children are looked up by name, and one that a frame lacks is skipped.
Logger& sheetLog() {
    static Logger& l = Logger::getLogger("buraco::BuracoEndGameScreen");
    return l;
}

std::string sheetLowerText(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// Reads one number of a hand, with 0 for a null map and as the fallback when the value does not
// convert; the key goes into the message text so that a bad value can be traced.
int pointsOf(const pf::MapPtr& points, const std::string& key) {
    return points ? WireNumber::toIntOr(points->get(key), 0, "the game's points " + key) : 0;
}

constexpr const char* FINAL_MUSIC = "final_screen_sound.mp3";

}  // namespace

// The totals must already include this hand, since fillTotals subtracts the hand to get the
// earlier score. Null maps are replaced by empty ones, so every row then reads 0. Without a table
// the sheet takes the four-seat form.
BuracoEndGameScreen::BuracoEndGameScreen(std::vector<std::string> t1names, std::vector<std::string> t2names,
                                         pf::MapPtr t1points, pf::MapPtr t2points,
                                         const std::shared_ptr<BuracoGameScreen>& gameScreen, int total1,
                                         int total2, std::string type, bool land)
    : team1names(std::move(t1names)),
      team2names(std::move(t2names)),
      team1points(t1points ? std::move(t1points) : pf::Map::make()),
      team2points(t2points ? std::move(t2points) : pf::Map::make()),
      table(gameScreen),
      totalPoints1(total1),
      totalPoints2(total2),
      gType(std::move(type)),
      landscape(land),
      twoPlayers(gameScreen ? gameScreen->isTwoPlayers() : false) {
    setName("BuracoEndGameScreen");
    buildArt();
}

BuracoEndGameScreen::~BuracoEndGameScreen() {
    // The tween's completion handler holds a bare pointer to this sheet, so it must not outlive
    // it.
    if (countdown) countdown->kill();
}

// Composes the frame label from game, orientation and seat count: TRANCAMANO in portrait with two
// players gives "tranca_portrait_mano". A type not named here falls back to "buraco".
std::string BuracoEndGameScreen::frameFor(const std::string& type, bool land, bool two) {
    std::string game = "buraco";
    if (type == GameType::TRANCA || type == GameType::VEXABURACO) game = sheetLowerText(type);
    if (type == GameType::TRANCAMANO) game = "tranca";
    return game + (land ? "_landscape" : "_portrait") + (two ? "_mano" : "");
}

// Decides by exclusion, so an unknown type also gets the rows for the 500 and 1000 canastas.
bool BuracoEndGameScreen::is1000Variant(const std::string& type) {
    return type != GameType::TRANCA && type != GameType::TRANCAMANO && type != GameType::VEXABURACO &&
           type != GameType::VEXABURACOMANO;
}

// Gives the seconds until the sheet leaves by itself; 0 means no countdown. The configured value
// defaults to 30, and a negative one is raised to 0.
int BuracoEndGameScreen::countdownSeconds(const std::string& roomType) {
    if (roomType == "GALERA") return 10;
    if (roomType == "TREINO") return 0;
    return std::max(0, RemoteConfigFirebase::getInt("FINAL_SCREEN_TIMER", 30));
}

// The order matters: the frame comes first because the later steps look up and fill the sheet's
// children, and fillLeaders must run before fillCaptions, which reads the frame of the marks to
// choose between leader and tie.
void BuracoEndGameScreen::init(const pf::DisplayObjectPtr& logo) {
    gotoAndStop(frameFor(gType, landscape, twoPlayers));
    arrange();
    auto setName = [this](int i, const std::string& text) {
        if (auto t = getChild<pf::TextField>("player_name_" + std::to_string(i))) t->setText(text);
    };
    // A list shorter than the seats gives an empty name instead of a read past its end.
    auto nameAt = [](const std::vector<std::string>& v, size_t i) {
        return i < v.size() ? v[i] : std::string();
    };
    if (!twoPlayers) {
        setName(0, nameAt(team1names, 0));
        setName(1, nameAt(team1names, 1));
        setName(2, nameAt(team2names, 0));
        setName(3, nameAt(team2names, 1));
    } else {
        // With two players the middle slots 1 and 2 carry one name of each team, and the outer
        // slots 0 and 3 are emptied and their avatars hidden. setUserVipAvatar relies on the same
        // slots.
        setName(1, nameAt(team1names, 0));
        setName(2, nameAt(team2names, 0));
        setName(0, "");
        setName(3, "");
        for (const char* hidden : {"player_0", "player_3"})
            if (auto a = getChildByName(hidden)) a->setVisible(false);
    }
    TableSound::playLoop(FINAL_MUSIC);
    fillRows();
    fillTotals();
    fillLeaders();
    fillCaptions();
    startCountdown();
    armButtons();
    setGameLogo(logo);
}

void BuracoEndGameScreen::setRowValue(const std::string& name, const pf::MapPtr& points,
                                      const std::string& key) {
    if (auto t = getChild<pf::TextField>(name)) t->setText(std::to_string(pointsOf(points, key)));
}

// Each line pairs the stem of a text name with a points key; the suffix 1 or 2 selects the team,
// so {"mesa", "MELD"} fills "mesa1" and "mesa2". The running totals come from the constructor, not
// from the maps.
void BuracoEndGameScreen::fillRows() {
    struct Line {
        const char* stem;
        const char* key;
    };
    static const Line always[] = {
        {"mesa", "MELD"},  {"limpas", "PURE_CANASTA"}, {"sujas", "DIRTY_CANASTA"}, {"batida", "WINNER_BONUS"},
        {"morto", "FOOT"}, {"maos", "CARDS_IN_HAND"},  {"totalMatch", "TOTAL"}};
    std::vector<Line> lines(std::begin(always), std::end(always));
    if (is1000Variant(gType)) {
        lines.push_back({"c500", "500_CANASTA"});
        lines.push_back({"c1000", "1000_CANASTA"});
    }
    if (gType == GameType::TRANCA || gType == GameType::TRANCAMANO)
        lines.push_back({"redThree", "RED_THREE"});
    for (const auto& l : lines) {
        setRowValue(std::string(l.stem) + "1", team1points, l.key);
        setRowValue(std::string(l.stem) + "2", team2points, l.key);
    }
    if (auto t = getChild<pf::TextField>("total1")) t->setText(std::to_string(totalPoints1));
    if (auto t = getChild<pf::TextField>("total2")) t->setText(std::to_string(totalPoints2));
}

// Works out the score before this hand: a total of 1500 with 600 from this hand shows 900.
void BuracoEndGameScreen::fillTotals() {
    const int before1 = totalPoints1 - pointsOf(team1points, "TOTAL");
    const int before2 = totalPoints2 - pointsOf(team2points, "TOTAL");
    // The table gets the new totals before the early return below, so that the first hand reports
    // them too.
    if (auto t = table.lock()) t->updatePreviousPoints(totalPoints1, totalPoints2);
    auto l1 = getChild<pf::TextField>("lastMatchs1"), l2 = getChild<pf::TextField>("lastMatchs2");
    auto caption = getChild<pf::TextField>("lastMatches");
    // Both sides must be 0 for the line to be blanked; with 0 and 200 both numbers are shown.
    if (before1 == 0 && before2 == 0) {
        // The first hand of a game has no earlier totals to show.
        for (auto& t : {l1, l2, caption})
            if (t) t->setText("");
        return;
    }
    if (l1) l1->setText(std::to_string(before1));
    if (l2) l2->setText(std::to_string(before2));
    if (caption) caption->setText(ResourceBundle::get("buracoRowEarlier"));
}

// Frame 1 or 2 marks the leading side and frame 3 a tie. At 1500 to 1200 only the first mark
// shows; at 1500 to 1500 both show, on frame 3. Each trophy follows its mark and stays hidden if
// the mark is missing.
void BuracoEndGameScreen::fillLeaders() {
    auto m1 = getChild<pf::MovieClip>("winners1"), m2 = getChild<pf::MovieClip>("winners2");
    auto c1 = getChildByName("trofeu1"), c2 = getChildByName("trofeu2");
    const bool tie = totalPoints1 == totalPoints2;
    if (m1) {
        m1->gotoAndStop(tie ? 3 : 1);
        m1->setVisible(tie || totalPoints1 > totalPoints2);
    }
    if (m2) {
        m2->gotoAndStop(tie ? 3 : 2);
        m2->setVisible(tie || totalPoints2 > totalPoints1);
    }
    if (c1) c1->setVisible(m1 && m1->visible());
    if (c2) c2->setVisible(m2 && m2->visible());
}

void BuracoEndGameScreen::fillCaptions() {
    auto us = getChild<pf::TextField>("us"), them = getChild<pf::TextField>("them");
    if (!twoPlayers) {
        // A partnership's mark names the leaders, or the tie.
        for (const char* mark : {"winners1", "winners2"})
            if (auto m = getChild<pf::MovieClip>(mark))
                if (auto t = m->getChild<pf::TextField>("winners"))
                    t->setText(ResourceBundle::get(m->currentFrame() == 3 ? "buracoTie" : "buracoLeaders"));
        // Drops the first colon only, so a caption such as "Us:" becomes "Us".
        auto noColon = [](std::string s) {
            if (auto p = s.find(':'); p != std::string::npos) s.erase(p, 1);
            return s;
        };
        if (us) us->setText(noColon(ResourceBundle::get("us")));
        if (them) them->setText(noColon(ResourceBundle::get("them")));
    } else {
        std::string winner = sheetLowerText(ResourceBundle::get("winner"));
        // The check is needed because pop_back on an empty string is undefined.
        if (!winner.empty()) winner.pop_back();
        for (const char* mark : {"winners1", "winners2"})
            if (auto m = getChild<pf::MovieClip>(mark))
                if (auto t = m->getChild<pf::TextField>("winners")) t->setText(winner);
        auto cap = [](std::string s) {
            if (!s.empty()) s[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(s[0])));
            return s;
        };
        if (us) us->setText(cap(ResourceBundle::get("me")));
        if (them) them->setText(cap(ResourceBundle::get("him")));
    }
    if (auto footer = getChild<pf::MovieClip>("footer")) {
        if (auto t = footer->getChild<pf::TextField>("button1Label"))
            t->setText(ResourceBundle::get("buracoSheetNext"));
        if (auto t = footer->getChild<pf::TextField>("button2Label"))
            t->setText(ResourceBundle::get("buracoSheetShare"));
    }
    BuracoScoreClips::translate(*this, [](const std::string& key) { return ResourceBundle::get(key); });
}

void BuracoEndGameScreen::startCountdown() {
    auto t = table.lock();
    // A table that is already gone counts as "TREINO", which gives 0 seconds and so no automatic
    // exit.
    const std::string room = t ? t->roomType : std::string("TREINO");
    const int seconds = countdownSeconds(room);
    auto footer = getChild<pf::MovieClip>("footer");
    auto next = footer ? footer->getChild<pf::MovieClip>("button1") : nullptr;
    auto bar = next ? next->getChildByName("timer") : nullptr;
    if (seconds > 0 && room != "TREINO" && bar) {
        // The bar slides linearly from -300 to 0 over the whole time, and its arrival ends the
        // sheet, so the picture and the timer cannot drift apart.
        bar->setX(-300);
        countdown = pf::Tween::to(
            *bar, seconds, {{"x", 0}},
            {.ease = pf::Ease::linear, .onComplete = [this] { onGameEnded(); }, .owner = owner_});
        return;
    }
    if (bar) bar->setVisible(false);
    // Without a countdown the brand logo fills the place, in the user's language.
    std::string locale = ResourceBundle::getLocaleFrame();
    // German is shown with the English brand frame.
    if (locale == "_de_DE") locale = "_en_US";
    // The brand clip sits inside the footer in landscape, but directly on the sheet in portrait.
    auto brand = landscape ? (footer ? footer->getChild<pf::MovieClip>("brand") : nullptr)
                           : getChild<pf::MovieClip>("brand_portrait");
    if (brand) {
        brand->setVisible(true);
        brand->gotoAndStop(locale);
    }
}

void BuracoEndGameScreen::armButtons() {
    auto footer = getChild<pf::MovieClip>("footer");
    if (!footer) return;
    if (auto next = footer->getChildByName("button1")) {
        next->on<pf::MouseEvent>(
            pf::MouseEvent::CLICK, [this](pf::MouseEvent&) { onGameEnded(); }, owner_);
        TextTranslator::addClickListeners(*next);
    }
    if (auto share = footer->getChildByName("button2")) {
        share->setVisible(true);
        share->on<pf::MouseEvent>(
            pf::MouseEvent::CLICK, [this](pf::MouseEvent&) { shareImpl(); }, owner_);
        TextTranslator::addClickListeners(*share);
    }
    // The labels are children of the footer beside the buttons, not inside them, so they must not
    // take the mouse themselves.
    for (const char* label : {"button1Label", "button2Label"})
        if (auto l = footer->getChild<pf::TextField>(label)) l->setMouseEnabled(false);
}

// Applies to landscape only. The logo is moved out of its former parent, so the caller's display
// loses it.
void BuracoEndGameScreen::setGameLogo(const pf::DisplayObjectPtr& logo) {
    if (!landscape || !logo) return;
    auto footer = getChild<pf::MovieClip>("footer");
    auto holder = footer ? footer->getChildByName("logo") : nullptr;
    if (!holder) return;
    holder->setVisible(false);
    if (logo->parent()) logo->parent()->removeChild(logo);
    footer->addChild(logo);
    // The logo takes its place holder's box: its height, and the width of the box's proportions.
    const pf::Rectangle box = holder->getBounds(footer.get());
    // Guards the division below against an empty box; the logo then keeps its own size and
    // position.
    if (box.height <= 0) return;
    logo->setHeight(box.height);
    logo->setWidth(box.height * (box.width / box.height));
    // Placed by its drawing, whatever its registration point.
    const pf::Rectangle drawn = logo->getBounds(footer.get());
    // Shifts by the difference of the centres: a box centred on 140 and a drawing centred on 130
    // move the logo by 10. Vertically the top edges are aligned. The bounds are measured after the
    // resize, since scaling moves the drawing.
    logo->setX(logo->x() + box.x + box.width / 2 - (drawn.x + drawn.width / 2));
    logo->setY(logo->y() + box.y - drawn.y);
}

// Leaves the sheet at most once, whether by the button or the end of the countdown. The flag is
// set before anything else, so a second call, even one made from within onMatchEnded, returns at
// once.
void BuracoEndGameScreen::onGameEnded() {
    if (left) return;
    left = true;
    if (countdown) {
        countdown->kill();
        countdown.reset();
    }
    owner_.cancelAll();
    auto t = table.lock();
    if (t) t->onMatchEnded();
    TableSound::stopLoop();
    // Removal comes last because the parent may hold the final reference; no member is touched
    // after it.
    if (parent() && t && t->gameScreen) parent()->removeChild(this);
}

std::shared_ptr<Avatar> BuracoEndGameScreen::avatarAt(int i) const {
    return getChild<Avatar>("player_" + std::to_string(i));
}

// The argument order is the slot order 0 to 3. A null avatar leaves its slot on the "inGame" frame
// with nothing loaded.
void BuracoEndGameScreen::setAvatars(const std::shared_ptr<Avatar>& south,
                                     const std::shared_ptr<Avatar>& north,
                                     const std::shared_ptr<Avatar>& west,
                                     const std::shared_ptr<Avatar>& east) {
    const std::shared_ptr<Avatar> given[] = {south, north, west, east};
    for (int i = 0; i < 4; ++i) {
        auto mine = avatarAt(i);
        if (!mine) continue;
        mine->gotoAndStop("inGame");
        const auto& from = given[i];
        if (!from) continue;
        mine->loadAvatar(from->lastName, from->avatarImg, from->position);
    }
}

// Badges are only switched on here, never off. With four seats, slots 0 and 1 use the left corner
// and 2 and 3 the right; with two, SOUTH is slot 1 and NORTH slot 2, both on the left. A seat
// absent from the map counts as not VIP.
void BuracoEndGameScreen::setUserVipAvatar(const pf::MapPtr& userVipMap, bool isFourPlayer) {
    auto vip = [&](const char* seat) {
        return userVipMap && userVipMap->hasValue(seat) && userVipMap->get(seat).toBoolean();
    };
    auto badge = [this](int i, const char* corner) {
        if (auto a = avatarAt(i))
            if (auto b = a->getChildByName(corner)) b->setVisible(true);
    };
    if (isFourPlayer) {
        for (int i = 0; i < 4; ++i)
            if (auto a = avatarAt(i)) a->gotoAndStop("inGame");
        if (vip("SOUTH")) badge(0, "bottom_left");
        if (vip("NORTH")) badge(1, "bottom_left");
        if (vip("WEST")) badge(2, "bottom_right");
        if (vip("EAST")) badge(3, "bottom_right");
        return;
    }
    for (int i : {1, 2})
        if (auto a = avatarAt(i)) a->gotoAndStop("inGame");
    if (vip("SOUTH")) badge(1, "bottom_left");
    if (vip("NORTH")) badge(2, "bottom_left");
}

void BuracoEndGameScreen::shareImpl() {
    pf::Stage* st = stage();
    if (!st) return;
    try {
        // The factor 0.4 must match the 1 / 2.5 scale of the draw below, or the picture would be
        // cropped or leave a black margin; a stage 1000 wide gives a picture 400 wide.
        const double w = st->stageWidth() * 0.4, h = st->stageHeight() * 0.4;
        auto picture =
            std::make_shared<pf::BitmapData>(static_cast<int>(w), static_cast<int>(h), false, 0xFF000000);
        // The picture is of the sheet, not of the indicator.
        Screen::removeSimpleLoading();
        picture->draw(*st, pf::Matrix(1 / 2.5, 0, 0, 1 / 2.5, 0, 0));
        const pf::ByteArray png = picture->encode(pf::Rectangle(0, 0, w, h), "png");
        Screen::showSimpleLoading();
        ExtensionManager::getShare().shareApp("outros", "", png.bytes(), "");
        Screen::removeSimpleLoading();
    } catch (const std::exception& e) {
        // The failure may come while the indicator is up, so it is taken down here as well; the
        // sheet stays usable and the error is only logged.
        Screen::removeSimpleLoading();
        sheetLog().warn(std::string("the score sheet cannot be shared: ") + e.what());
    }
}

}  // namespace zt
