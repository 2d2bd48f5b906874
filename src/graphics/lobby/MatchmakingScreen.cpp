/*
 * Shows the waiting overlay of a table while its seats fill. The constructor builds the timeline,
 * picks the layout frame and hides the seat pictures; enterPlayer and removePlayer then follow the
 * seats, and a full board makes the table take the overlay away. Beside that, a timer turns the
 * tips, and an advert may be requested once during construction. The table is held weakly, so each
 * method that needs it locks it first and copes with its being gone.
 */
#include "graphics/lobby/MatchmakingScreen.h"

#include <algorithm>
#include <cmath>

#include "avatar/Avatar.h"
#include "extension/AdvertsExtension.h"
#include "extension/ExtensionManager.h"
#include "game/GameTraits.h"
#include "game/GameType.h"
#include "graphics/lobby/MatchmakingClips.h"
#include "graphics/screen/DesignSpace.h"
#include "graphics/screen/Screen.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/table/GameScreen.h"
#include "graphics/table/TableSound.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "utils/RemoteConfigFirebase.h"
#include "utils/ResourceBundle.h"

namespace zt {

namespace {

// The number of absent tip keys after which the search for tips ends.
constexpr int MISSING_ALLOWANCES = 30;
/// The tips' keys: this prefix and a number from 1.
constexpr const char* TIP_KEY = "matchmakingTip";

// Accepts both ways of naming seats, by compass point and by letter. An unknown name gives "",
// which the callers take as no place to change.
std::string placeOf(const std::string& seat) {
    if (seat == "SOUTH" || seat == "A") return "avatar1";
    if (seat == "WEST" || seat == "B") return "avatar2";
    if (seat == "NORTH" || seat == "C") return "avatar3";
    if (seat == "EAST" || seat == "D") return "avatar4";
    return "";
}

std::string lowered(std::string s) {
    for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

}  // namespace

MatchmakingScreen::MatchmakingScreen(GameScreen& table) : random_(std::random_device{}()) {
    setName("MatchmakingScreen");
    // Set before anything else is asked of the table, since seatCount and addAds below both go
    // through this pointer.
    gameScreen_ = std::static_pointer_cast<GameScreen>(table.self());
    locale = ResourceBundle::getUserPreferredLocale();
    gameType = table.getGameType();
    MatchmakingClips::build(*this);
    const bool land = Screen::isLandscape();
    const bool ads = table.hasAds();
    // Lying, the advert layout needs native advert support; upright, having adverts is enough.
    // Adverts also win over the ultra-wide layout, so a tall screen with adverts gets
    // "portrait_ads2".
    std::string frame = land  ? (ads && nativeAdsSupported() ? "landscape_ads2" : "landscape2")
                        : ads ? "portrait_ads2"
                        : table.needsUltraWideAdjust() ? "portrait_ultra2"
                                                       : "portrait2";
    gotoAndStop(frame);
    if (auto msg = part("waiting_message2")) msg->gotoAndStop(locale);
    addAds();
    // Stretches the 1386 high drawing to the usable height: at 1455.3 the scale is 1.05. Only the
    // height changes.
    if (frame == "portrait_ultra2") setScaleY(Screen::getMaxH() / 1386.0);
    auto drawing = part("table");
    const int seats = seatCount();
    std::string shape = GameTraits::ofExactKey(gameType).matchmakingTable;
    // A game without a drawing of its own gets "mano" with two seats and "cards" otherwise.
    if (shape.empty()) shape = seats == 2 ? "mano" : "cards";
    if (drawing) {
        drawing->gotoAndStop(shape);
        for (int k = 1; k <= 4; ++k)
            if (auto place = drawing->getChildByName("avatar" + std::to_string(k))) place->setVisible(false);
    }
    if (RemoteConfigFirebase::getString("MATCHMAKING_SCREEN_MUSIC_ENABLE", "true") == "true")
        TableSound::playLoop(MUSIC);
    // Found only after the layout frame is set, so the listener goes on the balloon that this
    // layout shows. A click brings the next tip at once.
    if (auto tip = part("tip"))
        tip->addEventListener(
            pf::MouseEvent::CLICK, [this](pf::Event&) { showTip(); }, owner());
    for (int k = 1; k <= 4; ++k)
        if (auto c = getChild<pf::Sprite>("check" + std::to_string(k)))
            if (auto check = c->getChild<pf::MovieClip>("check")) check->setVisible(false);
}

pf::MovieClipPtr MatchmakingScreen::part(const std::string& name) const {
    return getChild<pf::MovieClip>(name);
}

int MatchmakingScreen::seatCount() const {
    auto t = gameScreen_.lock();
    // Four seats are assumed once the table is gone.
    return t ? static_cast<int>(t->getDirections().size()) : 4;
}

// ---------------------------------------------------------------- tips

std::string MatchmakingScreen::tipSentence(const std::string& tip) {
    // The sentence ends at the first '#', so "Play well #cards" gives "Play well". A tip cannot
    // use that sign in its own wording.
    const auto hash = tip.find('#');
    if (hash == std::string::npos) return tip;
    // The blank before the tags goes too; a tip that begins with its tags shows nothing.
    return hash == 0 ? std::string() : tip.substr(0, hash - 1);
}

// Walks the numbered message keys from 1 and collects the texts that carry at least one of the
// tags. No tags give no tips.
std::vector<std::string> MatchmakingScreen::candidateTips(const std::vector<std::string>& tags) {
    std::vector<std::string> out;
    int misses = 0;
    // Misses are counted over the whole walk and not reset by a hit, so gaps in the numbering are
    // tolerated and the loop still ends. With tips 1 to 10 present, it stops after key 40.
    for (int i = 1; misses < MISSING_ALLOWANCES; ++i) {
        const std::string key = std::string(TIP_KEY) + std::to_string(i);
        const std::string text = ResourceBundle::get(key);
        if (text.empty() || text == "NO HAVS") {
            ++misses;
            continue;
        }
        for (const auto& tag : tags)
            if (text.find("#" + tag) != std::string::npos) {
                out.push_back(text);
                // A tip that carries several of the tags is listed once, so it is not drawn more
                // often than others.
                break;
            }
    }
    return out;
}

void MatchmakingScreen::initTips(const std::vector<std::string>& hashtags) {
    tipHashtags = hashtags;
    showTip();
}

// Shows a random fitting tip and arms the timer for the next. Hidden or off the stage it returns
// before arming, so the turning stops until initTips or a click calls it again.
void MatchmakingScreen::showTip() {
    if (!visible() || !stage()) return;
    // Drops the pending turn, so a click restarts the ten seconds and does not start a second
    // chain of timers.
    tips_.cancelAll();
    auto tips = candidateTips(tipHashtags);
    std::string text;
    if (!tips.empty()) {
        // Reached only with tips at hand: for an empty list, size() - 1 would wrap to a huge
        // bound.
        std::uniform_int_distribution<size_t> pick(0, tips.size() - 1);
        text = tipSentence(tips[pick(random_)]);
    }
    if (auto tip = part("tip")) {
        if (auto field = tip->getChild<pf::TextField>("tipText")) {
            field->setText(text);
            // Line counts map to the balloon's frames: two lines give frame 5, and seven are held
            // at the last frame, 8. The text has to be set first, as the count comes from it.
            tip->gotoAndStop(std::clamp(field->numLines() + 3, 4, tip->totalFrames()));
            if (auto again = tip->getChild<pf::TextField>("tipText")) again->setText(text);
        }
    }
    tips_.delayedCall(10, [this] { showTip(); });
}

std::string MatchmakingScreen::tipText() const {
    auto tip = part("tip");
    auto field = tip ? tip->getChild<pf::TextField>("tipText") : nullptr;
    return field ? field->text() : std::string();
}

// ---------------------------------------------------------------- seats

void MatchmakingScreen::enterPlayer(const std::string& pos, const std::string& alias) {
    auto table = gameScreen_.lock();
    auto drawing = part("table");
    const std::string placeName = placeOf(pos);
    if (drawing && !placeName.empty()) {
        if (auto place = drawing->getChild<pf::Sprite>(placeName)) {
            if (auto avatar = place->getChild<Avatar>("avatar")) {
                avatar->gotoAndStop("inGame");
                avatar->loadAvatar(alias, pf::Value::null(), "");
            }
            place->setVisible(true);
        }
    }
    // Ticks follow the number of players the table holds, not the seat named in this call, so the
    // table has to know the player already for him to count.
    int seated = 0;
    if (table && table->getPlayersByPosition())
        for (const auto& v : table->getPlayersByPosition()->getValues())
            if (!v.isNullish() && !v.toText().empty()) ++seated;
    const bool few = seatCount() < 4;
    for (int k = 1; k <= 4; ++k) {
        auto c = getChild<pf::Sprite>("check" + std::to_string(k));
        if (!c) continue;
        if (few && (k == 1 || k == 4)) {
            c->setVisible(false);
            continue;
        }
        c->setVisible(true);
        // With fewer than four seats only the middle ticks, 2 and 3, are used and become index 0
        // and 1. One seated player then turns on tick 2 and leaves tick 3 off.
        const int index = few ? k - 2 : k - 1;
        auto check = c->getChild<pf::MovieClip>("check");
        auto circle = c->getChild<pf::MovieClip>("circle");
        const bool on = seated >= index + 1;
        if (on) {
            // Only a tick not yet shown starts its animation; those already on stay still when the
            // next player arrives.
            if (check && (!check->visible() || check->currentFrame() == 1)) {
                check->setVisible(true);
                check->gotoAndPlay(2);
            }
            if (circle && circle->currentFrame() == 1) circle->gotoAndPlay(2);
        } else {
            if (check) check->setVisible(false);
            if (circle) circle->gotoAndStop(1);
        }
    }
    if (table && table->isBoardFull()) {
        // The half second lets the last tick be seen. The weak pointer keeps the waiting call from
        // holding a closed table alive.
        std::weak_ptr<GameScreen> weak = table;
        owner().delayedCall(0.5, [weak] {
            if (auto t = weak.lock()) t->bots().removeMatchmakingScreen();
        });
    }
}

// Hides the picture only; the ticks are recounted by the next enterPlayer.
void MatchmakingScreen::removePlayer(const std::string& pos) {
    auto drawing = part("table");
    const std::string placeName = placeOf(pos);
    if (drawing && !placeName.empty())
        if (auto place = drawing->getChildByName(placeName)) place->setVisible(false);
}

// Seats the players the table already names, through the same path as new arrivals; seats without
// a nick are passed over.
void MatchmakingScreen::updatePlayersForRevanche() {
    auto table = gameScreen_.lock();
    if (!table) return;
    for (const char* seat : {"SOUTH", "NORTH", "WEST", "EAST"}) {
        const std::string nick = table->getNick(seat);
        if (!nick.empty()) enterPlayer(seat, nick);
    }
}

// ---------------------------------------------------------------- stake level and language

void MatchmakingScreen::setTableType(const std::string& tableType) {
    // The tier is what follows the first underscore; without one, banner and felt stay as they
    // are.
    const auto bar = tableType.find('_');
    if (bar == std::string::npos) return;
    const std::string tier = tableType.substr(bar + 1);
    if (auto room = part("room")) {
        // Locale "_pt_BR" and tier "3" give "pt_br3", a label of the banner. The empty locale is
        // handled apart because substr(1) would throw on it. The name is kept for translateAll
        // even if the banner lacks that frame.
        frameToGoWhenTranslate = lowered(locale.substr(locale.empty() ? 0 : 1) + tier);
        if (room->frameOfLabel(frameToGoWhenTranslate) > 0) room->gotoAndStop(frameToGoWhenTranslate);
    }
    std::string color;
    if (tier == "1" || tier == "2")
        color = "green";
    else if (tier == "3" || tier == "4")
        color = "blue";
    else if (tier == "5" || tier == "6")
        color = "red";
    else if (tier == "7")
        color = "black";
    if (color.empty()) return;
    // Two-seat tables use the second run of felt labels, so tier 3 gives "blue2".
    if (seatCount() == 2) color += "2";
    auto drawing = part("table");
    if (auto felt = drawing ? drawing->getChild<pf::MovieClip>("table") : nullptr)
        if (felt->frameOfLabel(color) > 0) felt->gotoAndStop(color);
}

void MatchmakingScreen::translateAll() {
    locale = ResourceBundle::getUserPreferredLocale();
    if (auto msg = part("waiting_message2")) {
        // Each locale frame has its own text field, so the frame is chosen before the text is
        // written.
        msg->gotoAndStop(locale);
        if (auto t = msg->getChild<pf::TextField>("txt"))
            t->setText(ResourceBundle::get("waitingMatchmaking"));
    }
    if (frameToGoWhenTranslate.size() >= 6)
        if (auto room = part("room")) {
            // Character 5 is the tier digit after a five-letter locale: "pt_br3" under "_it_IT"
            // becomes "it_it3". The length test above skips this while no stake level is set.
            const std::string frame = lowered(locale.substr(1) + frameToGoWhenTranslate.substr(5, 1));
            if (room->frameOfLabel(frame) > 0) {
                room->gotoAndStop(frame);
                frameToGoWhenTranslate = frame;
            }
        }
}

// ---------------------------------------------------------------- advert and bots button

bool MatchmakingScreen::nativeAdsSupported() {
    // The order counts: the adverts are asked for only once the extensions are initialised.
    return ExtensionManager::hasInitialized() && ExtensionManager::getAds().isNativeAdSupported(true);
}

void MatchmakingScreen::addAds() {
    auto table = gameScreen_.lock();
    if (!table || !table->hasAds() || table->matchEnd().finalScreen || !ExtensionManager::hasInitialized())
        return;
    auto& ads = ExtensionManager::getAds();
    const bool land = Screen::isLandscape();
    const double usableH = Screen::getMaxH();
    // Both switches also need a usable height of 1280 or more, which leaves at least 143 under the
    // 1137 of the design for the strip. Lying screens pass the test below without them.
    const bool native =
        RemoteConfigFirebase::getString("USE_MATCHSCREEN_NATIVE_AD", "true") == "true" && usableH >= 1280;
    const bool custom = RemoteConfigFirebase::getString("USE_CUSTOM_MATCHSCREEN_AD_SIZE", "true") == "true" &&
                        usableH >= 1280;
    if ((native || custom || land) && nativeAdsSupported()) {
        // Lying, the advert takes the left column beside the table drawing; upright, the strip under
        // the design height.
        AdvertsExtension::Rect r;
        if (land) {
            const auto& band = DesignSpace::stageBg1();
            r.x = band && band->parent() && band->height() > band->width() ? band->width() : 0;
            r.width = 379;
            r.height = 640;
        } else {
            r.y = 1137;
            r.width = 640;
            r.height = usableH - 1137;
        }
        const double scale = Screen::getAppScale();
        // From design units to screen pixels, rounded down. At scale 1.5 and a usable height of
        // 1386, the strip has y 1705, width 960 and height 373.
        r.y = std::floor(r.y * scale);
        r.width = std::floor(r.width * scale);
        r.height = std::floor(r.height * scale);
        ads.setGlobalBannerEnabled(true);
        // The advert shown before is removed ahead of the request for the new one.
        ads.destroyAd();
        if (native || land)
            ads.showNativeAd(r);
        else
            ads.showAd(r);
        return;
    }
    if (land) return;
    ads.setGlobalBannerEnabled(true);
    // By the time the call comes the overlay may have been closed, so the advert is shown only if
    // it is still on the stage.
    owner().delayedCall(3, [this] {
        if (visible() && stage()) ScreenHooks::hooks().showAd();
    });
}

// Places the button for the current layout and adds it to this overlay. Upright layouts set only y
// and keep the button's own x; in "portrait_ads2", 655 lies between the ticks at 600 and the tip
// at 750.
void MatchmakingScreen::showBotsButton(const pf::DisplayObjectPtr& button) {
    if (!button) return;
    const std::string frame = currentFrameLabel();
    if (frame == "portrait2")
        button->setY(855);
    else if (frame == "portrait_ads2")
        button->setY(655);
    else if (frame == "portrait_ultra2")
        button->setY(975);
    else if (frame == "landscape2")
        button->setX(825), button->setY(375);
    else if (frame == "landscape_ads2")
        button->setX(850), button->setY(375);
    button->setVisible(true);
    addChild(button);
}

}  // namespace zt
