// Table looks and layout: the felt, the version and seed line, the advert
// strip, the fitting of the table clip, tall portrait screens, the
// orientation icon, the swipes and the extra-animations switch.
#include <algorithm>
#include <cctype>
#include <cmath>

#include "connection/DIVUSharedController.h"
#include "extension/AdvertsExtension.h"
#include "extension/ExtensionManager.h"
#include "game/DIVUUser.h"
#include "game/GameTraits.h"
#include "graphics/cards/CosmeticChoices.h"
#include "graphics/screen/Dialog.h"
#include "graphics/shell/Entry.h"
#include "graphics/table/BuracoScoreboard.h"
#include "graphics/table/GameMenu.h"
#include "graphics/table/GameMenuModern.h"
#include "graphics/table/GameMenuSeams.h"
#include "graphics/table/GameScreen.h"
#include "graphics/table/MatchmakingOverlay.h"
#include "graphics/table/TableText.h"
#include "graphics/util/ClipArt.h"
#include "graphics/util/StageMetrics.h"
#include "graphics/util/SwipeTracker.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/loop/EventLoop.h"
#include "utils/Register.h"
#include "utils/RemoteConfigFirebase.h"

namespace zt {

namespace {

// Separates a bare colour name from a stake level. setTableType relies on it so that a call with
// just "blue" repaints the felt without overwriting the stored tableTypeRankeada.
bool isPlainColour(const std::string& t) {
    const std::string l = TableText::lowerKey(t);
    return l == "green" || l == "blue" || l == "red" || l == "black";
}

/// The colour class of a stake level, or "" for none.
std::string stakeColour(const std::string& level) {
    // The whole level text must match after upperKey, so a level outside 1 to 7 gives "" and
    // setTableType then goes by the felt colour alone. For example "RANKEADAPRO_4" gives "blue"
    // and "RANKEADAPRO_8" gives "".
    const std::string u = TableText::upperKey(level);
    if (u == "RANKEADAPRO_1" || u == "RANKEADAPRO_2") return "green";
    if (u == "RANKEADAPRO_3" || u == "RANKEADAPRO_4") return "blue";
    if (u == "RANKEADAPRO_5" || u == "RANKEADAPRO_6") return "red";
    if (u == "RANKEADAPRO_7") return "black";
    return "";
}

}  // namespace

// The string keys are independent of the C++ names, so renaming a method here does not rename the
// key it is registered under.
void GameScreen::addLookMethods(pf::MethodTable& t) {
    t.add("setTableType", &GameScreen::setTableType, {true})
        .add("setSeedText", &GameScreen::setSeedText)
        .add("clearScoreboard", &GameScreen::clearScoreboard);
}

// ================================================================ felt

bool GameScreen::gameHasNewTable() const {
    return gameTraits().hasNewFelt;
}

const GameTraits& GameScreen::gameTraits() const {
    return GameTraits::of(gameType);
}

// The result depends on tableTypeRankeada as well as the game, so setTableType must store a new
// stake level before it asks for the colour.
std::string GameScreen::getFeltColor() const {
    return TableText::lowerKey(CosmeticChoices::getTableColor(gameType, tableTypeRankeada));
}

std::string GameScreen::getFeltType() const {
    return TableText::lowerKey(CosmeticChoices::getTableType(gameType));
}

// Shows a frame given either by number or by label. A clip that is not a MovieClip, an empty name,
// a number past the last frame or an unknown label changes nothing, so the felt keeps the frame it
// had. Asking for "9" on a clip of 8 frames is ignored, for instance.
void GameScreen::showFeltFrame(const pf::DisplayObjectPtr& felt, const std::string& frame) {
    auto clip = std::dynamic_pointer_cast<pf::MovieClip>(felt);
    if (!clip || frame.empty()) return;
    // All digits means a frame number. Names such as "blue_new" go through the label check
    // instead.
    const bool number = std::all_of(frame.begin(), frame.end(), [](char c) { return std::isdigit(c); });
    if (number) {
        if (std::stoi(frame) <= clip->totalFrames()) clip->gotoAndStop(std::stoi(frame));
    } else if (clip->frameOfLabel(frame) > 0) {
        clip->gotoAndStop(frame);
    }
}

// Repaints the felt in two passes: first from the player's own colour and type, then from the
// colour classes, which may replace that frame. It can be called repeatedly, and an empty or plain
// colour tableType leaves the stored level and the overlay as they were.
void GameScreen::setTableType(const std::string& tableType, bool useTypeForColor) {
    if (!tableType.empty() && !isPlainColour(tableType)) {
        tableTypeRankeada = tableType;
        // The original level is replaced just by names that contain "RANKEADA", while
        // tableTypeRankeada above takes any text that is not empty or a plain colour.
        if (tableType.find("RANKEADA") != std::string::npos) originalTableTypeRankeada = tableType;
        if (auto* overlay = matchmakingOverlay()) overlay->setTableType(tableType);
    }
    // Read after tableTypeRankeada is stored, because getFeltColor derives the colour from it.
    const std::string c = getFeltColor();
    const std::string y = getFeltType();
    isNewTable = RemoteConfigFirebase::getString("SHOW_NEW_TABLE", "false") == "true";
    const GameTraits& traits = gameTraits();
    const bool twoFelts = gameHasNewTable();
    // The remote flag has an effect on the felt just in games that own a second felt clip. In
    // other games isNewTable may be true while the old drawing path is still taken.
    const bool newTable = twoFelts && isNewTable;
    const bool land = isLandscape();
    pf::DisplayObjectPtr oldFelt = getObj("table");
    pf::DisplayObjectPtr newFelt = getObj("table_new");
    // The two felts exclude each other, so both flags are set on every call and a changed remote
    // value swaps them.
    if (twoFelts) {
        if (oldFelt) oldFelt->setVisible(!isNewTable);
        if (newFelt) newFelt->setVisible(isNewTable);
    }
    // Builds the label on the new felt, for example "red_new" in landscape and "red_portrait_new"
    // in portrait.
    auto newFrame = [&](const std::string& colour) { return colour + (land ? "_new" : "_portrait_new"); };
    if (newTable)
        showFeltFrame(newFelt, newFrame(c));
    else if (traits.tableDrawsFelt)
        changeTableType(c);
    else
        showFeltFrame(table, getTableFrameName(y, c));

    // The colour classes: each match shows the frame again, so the last one wins.
    const std::string k = TableText::upperKey(useTypeForColor ? c : tableType);
    const std::vector<std::string> classes = {"green", "blue", "red", "black"};
    for (size_t i = 0; i < classes.size(); ++i) {
        const std::string& cls = classes[i];
        // Two classes can pass in one call. With "RANKEADAPRO_3", useTypeForColor false and a
        // green felt, green passes through c and blue through the stake, and blue comes later in
        // the list, so blue is the class shown last.
        if (stakeColour(k) != cls && c != cls) continue;
        // Board felts are numbered by class order: blue has index 1, so it shows frame 6 in
        // landscape and frame 10 in portrait.
        if (traits.boardFelt)
            showFeltFrame(table, std::to_string(static_cast<int>(i) + (land ? 5 : 9)));
        else if (newTable)
            showFeltFrame(newFelt, newFrame(cls));
        else if (traits.feltFramesByColour)
            showFeltFrame(table, c);
        else
            showFeltFrame(table, getTableFrameName(y, c));
    }
    // Runs after the class loop, so a game's own green frame has the last word on the table clip
    // when the felt is green and classic.
    if (const std::string& own = traits.greenFeltFrame; !own.empty() && c == "green" && y == "classico")
        showFeltFrame(table, own + (land ? "_landscape" : "_portrait"));
    // Drawn again on each call outside prod. drawVersionAndSeed removes its previous text first,
    // so the lines do not pile up.
    if (Entry::getEnviroment() != "prod") drawVersionAndSeed();
}

// Turns a felt type and colour into a frame label, with "classico" and "green" standing in for
// empty arguments. In portrait, "cassino" with "blue" gives "blue_portrait_new", and "fun" with
// "red" gives "red_pattern_port".
std::string GameScreen::getTableFrameName(const std::string& type, const std::string& color) const {
    const std::string c = color.empty() ? "green" : TableText::lowerKey(color);
    const std::string y = type.empty() ? "classico" : TableText::lowerKey(type);
    const bool land = isLandscape();
    if (y == "classico") {
        // The game's own green frame replaces just the classic green one. Other colours of the
        // classic felt keep their usual labels.
        if (const std::string& own = gameTraits().greenFeltFrame; !own.empty() && c == "green")
            return own + (land ? "_landscape" : "_portrait");
        return c + (land ? "_landscape" : "_portrait");
    }
    if (y == "cassino") return c + (land ? "_new" : "_portrait_new");
    if (y == "fun") return c + (land ? "_pattern" : "_pattern_port");
    // Themed felts have one look each, so the colour is left out: "halloween" in landscape is
    // "halloween_landscape" whatever the colour.
    if (y == "halloween" || y == "christmas1" || y == "christmas2" || y == "carnaval2026")
        return y + (land ? "_landscape" : "_portrait");
    // An unknown type falls back to the plain green felt, so the caller still gets a usable label
    // form.
    return land ? "green_landscape" : "green_portrait";
}

// ================================================================ version and seed line

namespace {

// Prefers the version held by the running Entry and falls back to the static one when there is no
// instance or its version is empty. Version "1.0" in room "TREINO" reads "v 1.0 - TREINO".
std::string versionLine(const std::string& roomType) {
    auto* entry = Entry::getInstance();
    const std::string version =
        entry && !entry->appVersion.empty() ? entry->appVersion : Entry::getAppVersion();
    return "v " + version + " - " + roomType;
}

}  // namespace

void GameScreen::drawVersionAndSeed() {
    if (versionTxt && versionTxt->parent()) versionTxt->parent()->removeChild(versionTxt.get());
    versionTxt = ClipArt::text("versionTxt", versionLine(roomType), 16, 0xFFFFFF);
    // The line lies over the table, so it must not take presses meant for what is under it.
    versionTxt->setMouseEnabled(false);
    versionTxt->setAlpha(0.8);
    versionTxt->setX(28);
    const bool lowerLine = !isLandscape() && gameTraits().versionLineLowInPortrait;
    versionTxt->setY(lowerLine ? 150 : 20);
    if (gameScreen) gameScreen->addChild(versionTxt);
    // The new text holds just the version, so a seed that arrived earlier is written into it
    // again.
    if (!seedText.empty()) setSeedText(seedText);
}

// Stores the seed even when there is no text yet, and drawVersionAndSeed picks it up later. The
// line is rebuilt from versionLine instead of being appended to, so a second seed replaces the
// first, and an empty seed removes the suffix.
void GameScreen::setSeedText(const std::string& seed) {
    seedText = seed;
    if (versionTxt) versionTxt->setText(versionLine(roomType) + (seed.empty() ? "" : " - Seed: " + seed));
}

// ================================================================ advert strip

bool GameScreen::hasAds() const {
    // With no user loaded the table counts as one with adverts.
    auto user = DIVUUser::getInstance();
    return !user || !user->passportUser();
}

// Works out the height left under the play area in table units, turns it into stage pixels and
// asks for a strip at the bottom. It applies to portrait alone, since the strip uses the space a
// tall screen leaves free.
void GameScreen::showBannerAd() {
    if (!hasAds() || isLandscape() || !adsEnabled || !gameScreen) return;
    // The waiting overlay shows its own adverts.
    if (matchmakingScreen) return;
    const int maxH = getMaxH();
    const double playArea = gameTraits().bannerPlayArea;
    // With getMaxH() at 1280, a play area of 1100 and no "portrait_ads", h is 180. In
    // "portrait_ads" the same screen gives 270.
    double h = (getOrientationString() == "portrait_ads" ? 90 : 0) + maxH - playArea;
    // A scale of zero or less would break the division below, so it counts as 1.
    const double scaleY = gameScreen->scaleY() > 0 ? gameScreen->scaleY() : 1;
    const int stageNow = Entry::getStageHeight();
    // A stage shorter than it was at the start has lost room. The loss is in stage pixels, so it
    // is divided by the scale: 30 pixels at scale 0.5 take 60 table units off h.
    if (stageNow < StageMetrics::initH) h -= std::trunc((StageMetrics::initH - stageNow) / scaleY);
    // Less than 40 table units leaves too little height, and no advert is requested.
    if (h < 40) return;
    // The strip is measured in stage pixels: h of 180 at scale 0.5 gives 90, and its top edge lies
    // 90 pixels above the stage's bottom.
    const int px = static_cast<int>(h * scaleY);
    const int longSide = Entry::getStageHeight(), shortSide = Entry::getStageWidth();
    const AdvertsExtension::Rect strip{0, static_cast<double>(longSide - px), static_cast<double>(shortSide),
                                       static_cast<double>(px)};
    if (auto placeholder = getObj("default_ad")) placeholder->setVisible(false);
    auto& ads = ExtensionManager::getAds();
    const std::string scale = pf::Value(scaleY).toText();
    // The kinds are tried in order: native, then a strip of custom size, then the standard banner.
    // The height tests differ at the edge: a maxH of exactly 1280 allows the native advert but not
    // the custom size, which also needs px above 90.
    if (RemoteConfigFirebase::isConfEnabled("USE_GAME_NATIVE_AD", false) && ads.isNativeAdSupported(true) &&
        maxH >= 1280) {
        DIVUSharedController::log("showBannerAd native " + std::to_string(px) + " scale: " + scale);
        ads.showNativeAd(strip);
    } else if (px > 90 && maxH > 1280 &&
               RemoteConfigFirebase::isConfEnabled("USE_CUSTOM_GAME_AD_SIZE", true)) {
        DIVUSharedController::log("showBannerAd customSize " + std::to_string(px) + " scale: " + scale);
        ads.showAd(strip);
    } else {
        DIVUSharedController::log("show small game banner");
        ads.showAd();
    }
}

// ================================================================ fitting

void GameScreen::scaleGameScreen() {
    if (!gameScreen) return;
    scaleObj(gameScreen);
    guiLayer->setScaleX(gameScreen->scaleX());
    guiLayer->setScaleY(gameScreen->scaleY());
    guiLayer->setX(gameScreen->x());
    guiLayer->setY(gameScreen->y());
    // GameMenu keeps the scale in static fields, so they must be refreshed on each fit.
    GameMenu::scaleX = gameScreen->scaleX();
    GameMenu::scaleY = gameScreen->scaleY();
    if (menuModern && menuModern->gameRulesScreen) menuModern->gameRulesScreen->scale();
}

void GameScreen::scale() {
    Screen::scale();
    // A resized stage fits the table clip and its layers again.
    if (addedOnStage_) scaleGameScreen();
}

// Stretching applies to portrait tables without adverts, where the height beyond getBaseH() is not
// needed for a strip.
bool GameScreen::needsUltraWideAdjust() const {
    return !isLandscape() && !hasAds() && getMaxH() > getBaseH();
}

// Spreads the table's children over a taller screen by multiplying their y. With getMaxH() at
// 1364.4 the ratio is 1.2, and a child at y 500 moves to 600. Each call multiplies the current y
// again, so it belongs once after a layout, not on every resize.
void GameScreen::ultraWidePortraitAdjustChildY() {
    if (!gameScreen || !needsUltraWideAdjust()) return;
    const double ratio = getMaxH() / 1137.0;
    for (const auto& child : gameScreen->children()) {
        // Children above the top edge stay where they are parked, and the big felts keep their
        // place.
        if (child->y() < 0 || child->name() == "table_big" || child->name() == "table_big_new") continue;
        child->setY(child->y() * ratio);
    }
    // The table clip may have moved with the other children, so its rest position is taken again
    // after the loop.
    if (table) tableInitPosition = {table->x(), table->y()};
}

// ================================================================ orientation icon

void GameScreen::showOrientationChangeIcon() {
    if (co && co->parent()) return;
    if (!gameTraits().offersOrientationIcon || !Entry::isOriantationChangeEnabled(gameType)) return;
    // The icon is built once and kept, so later calls reuse its place and its single click
    // listener.
    if (!orientationIcon) {
        orientationIcon =
            std::dynamic_pointer_cast<pf::MovieClip>(pf::ClipLibrary::create("OrientationIcon"));
        if (!orientationIcon) return;
        orientationIcon->setName("orientationIcon");
        // At the top, left of the emoji button.
        const double emojiX = emojiIcon ? emojiIcon->x() : getBaseW() - 250;
        orientationIcon->setX(emojiX - 60);
        orientationIcon->setY(44);
        orientationIcon->addEventListener(
            pf::MouseEvent::CLICK, [this](pf::Event& e) { changeGameOrientation(&e); }, owner());
    }
    // A second call may find the earlier fades still pending. Without this, the old fade-out would
    // hide the icon early.
    pf::Tween::killTweensOf(*orientationIcon);
    guiLayer->addChild(orientationIcon);
    orientationIcon->setVisible(true);
    orientationIcon->setAlpha(0);
    auto icon = orientationIcon;
    pf::Tween::to(*orientationIcon, 0.3, {{"alpha", 1}}, {.owner = owner()});
    // The fade-out starts 5.3 seconds after the call, so the icon is fully shown for about 5
    // seconds after its 0.3 second fade-in. Both tweens drive the same alpha, and Overwrite::None
    // leaves the fade-in in place.
    pf::Tween::to(*orientationIcon, 0.3, {{"alpha", 0}},
                  {.delay = 5.3,
                   .onComplete = [icon] { icon->setVisible(false); },
                   .owner = owner(),
                   .overwrite = pf::Overwrite::None});
}

// ================================================================ swipes

pf::Rectangle GameScreen::getSwipeRect() const {
    // The strip in table units where a chat swipe must begin: x from 860 to 960 and y from 0 to
    // 500.
    return {860, 0, 100, 500};
}

// Sets up one tracker for the table and one for the scoreboard. Both are shared by the press and
// release listeners through their captures, which keep them alive. The flag makes repeated calls
// harmless, as a second set of listeners would report each swipe twice.
void GameScreen::attachSwipes() {
    if (swipesAttached_ || !gameScreen) return;
    swipesAttached_ = true;
    auto tableTrack = std::make_shared<SwipeTracker>();
    auto boardTrack = std::make_shared<SwipeTracker>();
    auto now = [] { return pf::EventLoop::current().now(); };
    // A swipe may end anywhere, so its release is followed on the stage; the table reaches the
    // stage after its build, and the first press on it attaches that listener.
    auto followRelease = [this, tableTrack, boardTrack, now] {
        if (swipeReleaseFollowed_) return;
        auto* stage = getStage();
        if (!stage) return;
        // Set once a stage has been found, so a press that comes too early leaves the next one
        // free to try again.
        swipeReleaseFollowed_ = true;
        stage->on<pf::MouseEvent>(
            pf::MouseEvent::MOUSE_UP,
            [this, tableTrack, boardTrack, now](pf::MouseEvent& e) {
                // Taken before release is called, because onSwipeEvent judges the swipe by where
                // it began.
                const double sx = tableTrack->pressX(), sy = tableTrack->pressY();
                // A release gives 0 when there was no swipe, which skips the handler. Both
                // trackers get every release, whichever of them was pressed.
                if (int dir = tableTrack->release(e.stageX, e.stageY, now())) onSwipeEvent(dir, sx, sy);
                if (int dir = boardTrack->release(e.stageX, e.stageY, now())) onScoreBoardSwipe(dir);
            },
            owner());
    };
    gameScreen->on<pf::MouseEvent>(
        pf::MouseEvent::MOUSE_DOWN,
        [tableTrack, now, followRelease](pf::MouseEvent& e) {
            tableTrack->press(e.stageX, e.stageY, now());
            followRelease();
        },
        owner());
    // The scoreboard lies on the GUI layer; a table class may set it after its build, so the press
    // is told by where it lands.
    guiLayer->on<pf::MouseEvent>(
        pf::MouseEvent::MOUSE_DOWN,
        [this, boardTrack, now, followRelease](pf::MouseEvent& e) {
            // The press may land on a part inside the scoreboard, so both the board itself and its
            // descendants count.
            auto* target = dynamic_cast<pf::DisplayObject*>(e.target());
            if (!scoreboard || !target || (target != scoreboard.get() && !scoreboard->contains(target)))
                return;
            boardTrack->press(e.stageX, e.stageY, now());
            followRelease();
        },
        owner());
}

// Opens or closes the chat for a swipe that began in getSwipeRect(): 1 closes an open chat, -1
// opens a closed one if the game allows it, and other combinations do nothing.
void GameScreen::onSwipeEvent(int offsetX, double stageX, double stageY) {
    if (!gameScreen) return;
    // The point in table units, measured from the table clip's left edge.
    const double sx = gameScreen->scaleX() > 0 ? gameScreen->scaleX() : 1;
    const double sy = gameScreen->scaleY() > 0 ? gameScreen->scaleY() : 1;
    // With the clip at x 100 and scaleX 0.5, a press at stage x 550 becomes (550 - 100) / 0.5 =
    // 900, inside the strip, while one at 500 becomes 800, outside it.
    const pf::Point p{(stageX - gameScreen->x()) / sx, stageY / sy};
    if (!getSwipeRect().contains(p.x, p.y)) return;
    // The chat panel of the table clip; the menu's set-up moves it to the GUI layer.
    if (!getObj("chat") && !guiLayer->getChildByName("chat")) return;
    auto& chat = GameMenuSeams::hooks();
    const bool open = chat.chatOpen(*this);
    if (offsetX == 1 && open) {
        chat.closeChat(*this);
    } else if (offsetX == -1 && !open && gameTraits().swipeOpensChat) {
        openChat();
    }
}

// Uses the same signs as the chat swipe: 1 closes and -1 opens.
void GameScreen::onScoreBoardSwipe(int offsetX) {
    if (!scoreboard) return;
    if (offsetX == 1)
        scoreboard->closeScoreboard();
    else if (offsetX == -1)
        scoreboard->openScoreBoard();
    // The board's own reaction comes last and decides where it ends.
    scoreboard->onSwipe(offsetX);
}

// Empties the four seats' entries but keeps the scoreboard itself on the table.
void GameScreen::clearScoreboard() {
    if (!scoreboard) return;
    scoreboard->southPlayer.clear();
    scoreboard->northPlayer.clear();
    scoreboard->westPlayer.clear();
    scoreboard->eastPlayer.clear();
}

// ================================================================ extra animations

bool GameScreen::getExtraAnimation() {
    // The stored choice wins over everything else, even when it is false. A key that holds a null
    // counts as no choice.
    auto& store = Register::getInstance();
    if (store.hasKey("extraAnimation") && !store.getValue("extraAnimation").isNullish())
        return store.getBoolean("extraAnimation");
    // Without a stored choice, 60 frames per second or more switches the animations on without
    // asking the remote flag. At 30 the flag decides, and it is off by default.
    if (Entry::getFps() >= 60) return true;
    return RemoteConfigFirebase::isConfEnabled("EXTRA_ANIMATION_ENABLED", false);
}

}  // namespace zt
