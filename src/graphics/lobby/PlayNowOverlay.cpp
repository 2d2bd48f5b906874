/*
 * Builds a game's first screen on one reused clip and sends its buttons to a room choice screen
 * held out of sight. init() has chooseLayout() pick a frame from remote switches, orientation and
 * the game's features, then adds the top menu, the player count, the tournament alert and the
 * offline bar. The flags and label set while choosing the layout are shared state: control(),
 * showCount() and placeLogo() read them to find the right parts, so they must be settled first.
 * Listeners hang on layoutOwner_, which init() cancels at its start, and reinit() can therefore
 * run the whole build again on the same clip.
 */
#include "graphics/lobby/PlayNowOverlay.h"

#include <cmath>

#include "graphics/lobby/LobbyParts.h"
#include "graphics/lobby/LobbyTablesHooks.h"
#include "graphics/screen/ScreenHooks.h"

#include <ctime>

#include "game/DIVUUser.h"
#include "game/GameTraits.h"
#include "game/GameType.h"
#include "graphics/lobby/GameChoiceScreen.h"
#include "graphics/lobby/LobbyClips.h"
#include "graphics/lobby/LobbyText.h"
#include "graphics/lobby/RoomChoiceScreen.h"
#include "graphics/matchend/cosmetics/CustomItemsSelection.h"
#include "graphics/menu/MenuNotifications.h"
#include "graphics/menu/SideMenu.h"
#include "graphics/menu/TopMenu.h"
#include "graphics/screen/Dialog.h"
#include "graphics/screen/TextTranslator.h"
#include "graphics/shell/Entry.h"
#include "graphics/shell/ShellClipKit.h"
#include "graphics/shell/ShellLayout.h"
#include "graphics/table/GameMenu.h"
#include "graphics/util/LobbySelection.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/InteractiveObject.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "utils/AppShell.h"
#include "utils/CoreServices.h"
#include "utils/NotificationManager.h"
#include "utils/Register.h"
#include "utils/RemoteConfigFirebase.h"
#include "utils/ResourceBundle.h"
#include "utils/ZTStringUtils.h"

namespace zt {

namespace {

/// Where the plain layout's special-tournament alert stands for pass holders.
constexpr double DEFAULT_ALERT_Y = 130;
/// Height of the default layout's logo.
constexpr double DEFAULT_LOGO_H = 160;

bool remoteOn(const std::string& key, bool def) {
    return RemoteConfigFirebase::isConfEnabled(key, def);
}

}  // namespace

// gameKey is held in lower case, the form used to look up the online map; several GameType lookups
// are given an upper-case copy instead. With no game selected it falls back to "truco". It is set
// before the body runs, so the room choice gets the same key.
PlayNowOverlay::PlayNowOverlay()
    : gameKey(LobbyText::lower(LobbySelection::selectedGameType.value_or("truco"))) {
    setName("PlayNowOverlay");
    roomChoice_ = std::make_shared<RoomChoiceScreen>(gameKey);
    // Stays true until onCloseOverlay() clears it just before pushing the room choice.
    roomChoice_->playNowShowing = true;
}

// Runs on the first show and again from reinit(). chooseLayout() must come before the other steps,
// because it creates the clip and settles the flags they read.
void PlayNowOverlay::init() {
    Entry::removeSplash();
    Screen::init();
    // The clip outlives a rebuild, so listeners from the previous run have to go first; otherwise
    // one tap would run its handler twice.
    layoutOwner_.cancelAll();
    // cosmeticsLayout() sets this flag and nothing in variantLayout() clears it, so a stale true
    // would make control() look for the cosmetics button names.
    isScreenWithStoreEnabled = false;
    const std::string key = LobbyText::upper(gameKey);
    const GameTraits& traits = GameTraits::of(key);
    // There is no return here: training starts and the layout is still built, so the screen is
    // ready when the player comes back.
    if (traits.opensStraightToTraining && !closingApp) {
        Entry::lockOrientationChange();
        roomChoice_->playTreino();
    }
    chooseLayout();
    // Hidden until notificationBadge() has an answer with at least one entry; layouts other than
    // the default one leave it hidden.
    if (auto n = lobbyPart(clip, "notification")) n->setVisible(false);
    placeTopMenu();
    if (defaultLayout()) {
        // The plain layout has the badge; it starts no training and asks for no counts of its own.
        notificationBadge();
        showCount();
        specialTournamentAlert();
        drawTopStatus();
        return;
    }
    auto& store = Register::getInstance();
    // The presence of the key is what counts, not its value, which is stored as false. The stored
    // key names no game, while the remote switch does: for TRUCO it is FIRST_TIME_PLAYED_TRUCO.
    if (!store.hasKey("firstTimePlayed") && isSingle() &&
        remoteOn("FIRST_TIME_PLAYED_" + key, traits.firstMatchTrainingByDefault)) {
        roomChoice_->playTreino();
        store.setValue("firstTimePlayed", false);
        store.save();
    }
    // showCount() right after this draws whatever the map holds at that moment; setUsersOnline()
    // is the entry for counts that arrive later.
    roomChoice_->updateOnlineUsers();
    showCount();
    specialTournamentAlert();
    drawTopStatus();
}

// Sets the layout flags from the first switch that is on, then hands over to one of two builders.
// The default layout is used when no switch is on, and it never gets the looks chooser.
void PlayNowOverlay::chooseLayout() {
    const std::string current = LobbyText::upper(GameType::getCurrentGame().value_or(gameKey));
    const bool rules = GameType::hasMiniRules(current), mode = GameType::isGameWithAlternativeMode(current);
    struct Switch {
        const char* key;
        bool def, mode, rules, old, oldNew;
    };
    // Row order is priority, since the loop stops at the first switch that is on. def is the
    // answer passed as fallback; if each key gives its fallback, the fourth row wins: old buttons,
    // no mode switch, no rules box. mode and rules say what a layout can offer and are combined
    // with what the game has, so the last row gives a game without mini rules the mode switch
    // alone.
    const Switch switches[] = {
        {"SHOW_NEW_PLAYNOW_WITHOUT_RULES_AND_GAMEMODE", false, false, false, false, false},
        {"SHOW_NEW_PLAYNOW_SCREEN_WITH_RULES_AND_WITHOUT_GAMEMODE", false, false, true, false, false},
        {"SHOW_NEW_PLAYNOW_SCREEN_WITHOUT_RULES_AND_WITH_GAMEMODE", false, true, false, false, false},
        {"SHOW_NEW_PLAYNOW_WITHOUT_RULES_AND_GAMEMODE_WITH_OLD_BUTTONS", true, false, false, true, false},
        {"SHOW_NEW_PLAYNOW_WITHOUT_RULES_AND_WITH_GAMEMODE_AND_OLD_BUTTONS", false, true, false, true, false},
        {"SHOW_OLD_PLAYNOW_WITH_NEW_BUTTONS", false, false, false, false, true},
        {"SHOW_PLAYNOW_WITH_GAMEMODE", false, true, true, false, false},
    };
    bool any = false;
    // defaultLayout() reads this label. A "_default" left from an earlier run would make
    // variantLayout() skip choosing a frame.
    layout_.clear();
    for (const auto& s : switches) {
        if (!remoteOn(s.key, s.def)) continue;
        isGameWithAlternativeMode = s.mode && mode;
        isGameWithMiniRules = s.rules && rules;
        isScreenWithOldButtons = s.old;
        isOldScreenWithNewButtons = s.oldNew;
        any = true;
        break;
    }
    // Created once and kept; later runs merely move it to another frame.
    if (!clip) {
        clip = pf::ClipLibrary::createAs<pf::MovieClip>("PlayNowOverlayClip");
        clip->setName("clip");
        addChild(clip);
    }
    background = clip;
    // All three conditions must hold, but outside the "prod" environment the remote switch is
    // ignored, so there the game's own support decides.
    const bool cosmetics =
        GameType::supportCardChange(LobbyText::upper(gameKey)) &&
        (remoteOn("SHOW_CUSTOM_ITEMS_SELECTION", true) || Entry::getEnviroment() != "prod") &&
        GameTraits::of(gameKey).hasLooksChooser;
    // Must come before either builder: cosmeticsLayout() makes a new chooser, and the other
    // layouts show none.
    dropLooksChooser();
    if (!any) {
        // The default layout: the old buttons, on frame 1 (portrait) or 2 (landscape).
        isScreenWithOldButtons = true;
        // The label is set before variantLayout() so that defaultLayout() is already true there,
        // which keeps the numbered frame chosen on the next line.
        layout_ = isLandscape() ? "landscape_default" : "portrait_default";
        clip->gotoAndStop(isLandscape() ? 2 : 1);
        variantLayout();
        return;
    }
    if (cosmetics)
        cosmeticsLayout();
    else
        variantLayout();
}

// Builds the layout with the deck and felt chooser. It does its own button wiring and does not
// pass through variantLayout(), so the texts, rules box and mode switch set there are not touched.
void PlayNowOverlay::cosmeticsLayout() {
    // Set before the logo and buttons are handled, because placeLogo() picks its size and
    // control() its part names by this flag.
    isScreenWithStoreEnabled = true;
    layout_ = isLandscape() ? "customItemsLandscape" : "customItemsPortrait";
    clip->gotoAndStop(layout_);
    placeLogo();
    // A new chooser of deck and felt at `customItemRef` each time the layout is shown.
    auto ref = lobbyPart(clip, "customItemRef");
    if (ref) ref->setVisible(false);
    customItemsSelection = std::make_shared<CustomItemsSelection>(gameKey);
    customItemsSelection->initPlayNow(ref);
    ShellLayout::onClick(lobbyPart(clip, "back"), layoutOwner_, [this] { goBack(); });
    ShellLayout::onClick(control("bot"), layoutOwner_, [this] { onPlayBot(); });
    ShellLayout::onClick(control("rank"), layoutOwner_, [this] { onPlayRank(); });
    ShellLayout::onClick(control("rooms"), layoutOwner_, [this] {
        track("click_playnow_all_rooms");
        onCloseOverlay();
    });
}

void PlayNowOverlay::dropLooksChooser() {
    if (customItemsSelection) {
        // The chooser's root hangs in the display list as well, so dropping our pointer alone
        // would leave it on the screen.
        if (auto root = customItemsSelection->customItemsSelection; root && root->parent())
            root->parent()->removeChild(root.get());
        customItemsSelection.reset();
    }
}

// Can be called repeatedly, as init() and languageChanged() do: the old logo is taken from both
// places it may stand, the screen and the box, before a new one is made. Without a logo for the
// game both stay empty.
void PlayNowOverlay::placeLogo() {
    if (screenLogo_ && screenLogo_->parent()) screenLogo_->parent()->removeChild(screenLogo_.get());
    screenLogo_.reset();
    auto box = lobbyPart<pf::DisplayObjectContainer>(clip, "gameLogo");
    if (box) box->removeChildren();
    auto logo = getGameLogoMovieClip(gameKey);
    if (!logo) return;
    // The logo is decoration and must not catch taps meant for what lies under it.
    if (auto io = std::dynamic_pointer_cast<pf::InteractiveObject>(logo)) io->setMouseEnabled(false);
    if (defaultLayout() || isOldScreenWithNewButtons) {
        // On the screen itself at a fixed height, centred across it near the top, below where the
        // offline bar stands; the old screen with new buttons takes the default layout's logo.
        const bool land = isLandscape();
        // Half of this width is the logo's centre: 568.5 in landscape, 320 in portrait.
        const double w = land ? 1137 : 640;
        adjustLogo(*logo, 420, DEFAULT_LOGO_H, nullptr, w / 2, land ? 188 : 250);
        logo->setName("defaultGameLogo");
        // Inserted directly above the clip, so the top menu, added later in init(), still covers
        // it.
        addChildAt(logo, clip ? getChildIndex(clip.get()) + 1 : numChildren());
        screenLogo_ = logo;
        return;
    }
    if (!box) return;
    // The cosmetics layout fills the box's height and stands a little higher.
    if (isScreenWithStoreEnabled)
        adjustLogo(*logo, 420, isLandscape() ? 80 : 140, nullptr, 0, -5);
    else
        adjustLogo(*logo, 420, 160, nullptr, 0, 0);
    box->addChild(logo);
}

// Completes the default layout and picks the frame for the other non-cosmetics ones, then fills in
// logo, colours, texts and handlers. The frame has to be set first, since the parts are looked up
// in the clip as it stands.
void PlayNowOverlay::variantLayout() {
    // A game list that counts a single game offers no switch to another mode and no rules box.
    if (const auto& map = GameChoiceScreen::onlineMap; map && map->length() <= 1)
        isGameWithAlternativeMode = isGameWithMiniRules = false;
    if (!defaultLayout()) {
        auto user = DIVUUser::getInstance();
        // A missing or signed-out user counts as having no pass and so gets the "_ads" frames.
        const bool pass = user && DIVUUser::isLogged() && user->passportUser();
        // The order of the tests decides. A game with both a mode switch and mini rules gets
        // "completo" even if it has six rules; "six_rules" is reached only without the mode
        // switch.
        const std::string body = isOldScreenWithNewButtons ? "with_new_buttons"
                                 : isScreenWithOldButtons && isGameWithAlternativeMode
                                     ? "sem_regras_old_button"
                                 : isScreenWithOldButtons                           ? "basico_old_button"
                                 : isGameWithMiniRules && isGameWithAlternativeMode ? "completo"
                                 : isGameWithAlternativeMode                        ? "sem_regras"
                                 : isGameWithMiniRules && GameTraits::of(gameKey).sixRules ? "six_rules"
                                 : isGameWithMiniRules                                     ? "sem_game_mode"
                                                                                           : "basico";
        // Label example: portrait, no pass, old buttons and no mode switch give
        // "portrait_basico_old_button_ads". The "with_new_buttons" body never gets the suffix.
        layout_ = std::string(isLandscape() ? "landscape_" : "portrait_") + body +
                  (!pass && body != "with_new_buttons" ? "_ads" : "");
        clip->gotoAndStop(layout_);
    }
    placeLogo();
    if (defaultLayout() || isOldScreenWithNewButtons) {
        if (auto color = lobbyPart(clip, "transColor"))
            LobbyClips::tintTile(*color, GameType::getIntGameColor(gameKey));
        if (auto cat = lobbyPart<pf::MovieClip>(clip, "bgCategory"))
            if (auto c = GameType::getGameCategory(gameKey)) cat->gotoAndStop(*c);
    } else if (auto backdrop = lobbyPart<pf::MovieClip>(clip, "bgGameColor")) {
        backdrop->gotoAndStop(LobbyText::upper(gameKey));
    }
    setLobbyText(lobbyPart(clip, "playBot"), "onlineTxt", ResourceBundle::get("TREINO_NEW_NAME"));
    setLobbyText(lobbyPart(lobbyPart(clip, "playBot"), "bot"), "onlineTxt",
                 ResourceBundle::get("TREINO_NEW_NAME"));
    setLobbyText(lobbyPart(lobbyPart(clip, "playBot"), "bot"), "txt",
                 ResourceBundle::get("playNowScreenBotButtonDescNew"));
    setLobbyText(lobbyPart(lobbyPart(clip, "playRank"), "online"), "onlineTxt",
                 LobbyText::upper(ResourceBundle::get("playOnline")));
    setLobbyText(clip, "otherRoom", ResourceBundle::get("seeAllRooms"));
    if (auto link = lobbyPart<pf::TextField>(clip, "otherRoom")) {
        // A text that serves as a link: underlined, it takes the taps, with the press of a text link.
        pf::TextFormat underlined;
        underlined.underline = true;
        link->setTextFormat(underlined);
        link->setMouseEnabled(true);
        link->on<pf::MouseEvent>(
            pf::MouseEvent::MOUSE_DOWN, [](pf::MouseEvent& e) { TextTranslator::onTextFieldDown(e); },
            layoutOwner_);
    }
    if (!isScreenWithOldButtons) {
        // The room buttons of the new layouts.
        if (auto bot = std::dynamic_pointer_cast<pf::MovieClip>(control("bot"))) bot->gotoAndStop("play_now");
        if (auto rank = std::dynamic_pointer_cast<pf::MovieClip>(control("rank")))
            rank->gotoAndStop("play_online");
        setLobbyText(control("bot"), "msg", LobbyText::upper(ResourceBundle::get("TREINO_NEW_NAME")));
        setLobbyText(control("rank"), "msg", LobbyText::upper(ResourceBundle::get("playOnline")));
        setLobbyText(control("rooms"), "txt", ResourceBundle::get("seeAllRooms"));
    }
    // goBack() uses the same isSingle() test to ask about leaving instead of closing the screen.
    if (auto back = lobbyPart(clip, "back")) back->setVisible(!isSingle());
    ShellLayout::onClick(lobbyPart(clip, "back"), layoutOwner_, [this] { goBack(); });
    ShellLayout::onClick(control("bot"), layoutOwner_, [this] { onPlayBot(); });
    ShellLayout::onClick(control("rank"), layoutOwner_, [this] { onPlayRank(); });
    ShellLayout::onClick(control("rooms"), layoutOwner_, [this] {
        track("click_playnow_all_rooms");
        onCloseOverlay();
    });
    if (auto rules = lobbyPart(clip, "rulesBox")) rules->setVisible(isGameWithMiniRules);
    if (auto mode = lobbyPart<pf::MovieClip>(clip, "gameModeOption")) {
        mode->setVisible(isGameWithAlternativeMode);
        if (isGameWithAlternativeMode) {
            // Frame 2 for a game of fewer than four players, whose other mode is the game of pairs.
            mode->gotoAndStop(GameType::getDefaultNumOfChairs(LobbyText::upper(gameKey)) < 4 ? 2 : 1);
            ShellLayout::onClick(mode, layoutOwner_, [this] { switchGameMode(); });
        }
    }
    if (isGameWithMiniRules) rulesBox();
    // Comes last, once the buttons are placed and wired. The default layout does not start the
    // tutorial here.
    if (!layout_.empty() && !defaultLayout() && tutorialDue()) showTutorial();
}

void PlayNowOverlay::switchGameMode() {
    const std::string other = LobbyText::lower(GameType::getAlternativeMode(LobbyText::upper(gameKey)));
    // Nothing happens when the game has no other mode or the other mode is the game itself;
    // otherwise the screen would be replaced by a copy of itself.
    if (other.empty() || other == LobbyText::lower(gameKey)) return;
    pf::Map params;
    params.put("app_package", AppShell::getAppId());
    params.put("app_version", AppShell::getAppVersion());
    params.put("current_game_type", gameKey);
    params.put("alternative_game_type_choosed", other);
    CoreServices::trackCustomEvent("click_change_game_mode", params);
    layoutOwner_.cancelAll();
    // As the room choice switches its game: this screen goes, the other mode's first screen takes its place.
    LobbySelection::selectedGameType = other;
    // Closing may release the last other reference to this screen while the method is still
    // running, so a strong one is held to the end. The parent is read before close() for the same
    // reason of order: it is still needed afterwards to push the new screen.
    auto keep = self();
    Screen* below = parentScreen();
    close(false);
    if (below) below->addScreen(GameChoiceScreen::createRoomChoiceOrPlayNow(other));
}

// Handles both states, since the clip is reused: an alert shown earlier must be hidden and its
// animations stopped when the tournament is no longer active.
void PlayNowOverlay::specialTournamentAlert() {
    auto alert = lobbyPart<pf::MovieClip>(clip, "anniversaryTournamentAlert");
    if (!alert) return;
    auto balloon = lobbyPart<pf::MovieClip>(alert, "ballon");
    if (!GameType::isGameWithSpecialTournamentActive(LobbyText::upper(gameKey))) {
        alert->setVisible(false);
        alert->stop();
        if (balloon) balloon->stop();
        return;
    }
    alert->setVisible(true);
    if (defaultLayout()) {
        auto user = DIVUUser::getInstance();
        const bool pass = user && DIVUUser::isLogged() && user->passportUser();
        // Without a pass the alert stands 40 higher, at y 90 instead of 130.
        alert->setY(pass ? DEFAULT_ALERT_Y : DEFAULT_ALERT_Y - 40);
    }
    alert->gotoAndPlay(1);
    if (balloon) balloon->gotoAndPlay(1);
    if (auto title = lobbyPart<pf::MovieClip>(alert, "title")) {
        std::string locale = ResourceBundle::getUserPreferredLocale();
        // The title's frame labels are locales without the leading underscore: "_en_US" becomes
        // "en_US". German takes the English title, and an empty locale falls back to "pt_BR".
        if (locale == "_de_DE") locale = "_en_US";
        title->gotoAndStop(locale.empty() ? std::string("pt_BR") : locale.substr(1));
    }
    ShellLayout::onClick(alert, layoutOwner_, [this] {
        track("click_playnow_all_rooms");
        onCloseOverlay();
    });
}

// Fills the cards regra1 to regra3, or to regra6 for a six-rule game, with the rules in list
// order; card i takes rules[i - 1]. A card beyond the end of the list keeps the frame it has.
void PlayNowOverlay::rulesBox() {
    auto box = lobbyPart<pf::MovieClip>(clip, "rulesBox");
    if (!box) return;
    const std::string key = LobbyText::upper(gameKey);
    const auto rules = GameType::getGameRules(key);
    const bool six = GameTraits::of(key).sixRules;
    box->gotoAndStop(six ? 2 : 1);
    const auto& noIcons = GameType::noIcons();
    const bool none = std::find(noIcons.begin(), noIcons.end(), key) != noIcons.end();
    for (int i = 1; i <= (six ? 6 : 3); ++i) {
        auto icon = lobbyPart<pf::MovieClip>(box, "regra" + std::to_string(i));
        if (!icon) continue;
        const size_t at = static_cast<size_t>(i - 1);
        // Only the third card gives way to a short list; the others keep their place.
        if (i == 3) icon->setVisible(rules.size() > 2);
        // Games listed in noIcons() lose the icons of the first three cards only; cards 4 to 6
        // still take their rule's frame.
        if (none && i <= 3)
            icon->gotoAndStop("no_icon");
        else if (at < rules.size())
            icon->gotoAndStop(rules[at]);
        if (auto d = lobbyPart(icon, "darkDesc")) d->setVisible(false);
    }
    // The more-rules button opens the family's comparison over this screen.
    if (auto more = lobbyPart(box, "moreRules")) {
        // Needs at least one similar game to compare with, and is held back in the "tranca" app
        // whatever the game.
        const bool family = !GameType::getSimilarGames(key).empty() && AppShell::getAppGameType() != "tranca";
        more->setVisible(family);
        if (family)
            ShellLayout::onClick(more, layoutOwner_, [this, key] {
                pf::Map params;
                params.put("app_package", AppShell::getAppId());
                params.put("app_version", AppShell::getAppVersion());
                // Reports the current game, not gameKey as track() does, and an empty text when
                // there is none.
                params.put("game_type", GameType::getCurrentGame().value_or(""));
                CoreServices::trackCustomEvent("click_open_rules_overlay", params);
                if (auto overlay = LobbyTablesHooks::hooks().newRulesOverlay()) addChild(overlay);
            });
    }
}

// Turns a role into the part that plays it in the layout in use. In portrait "bot" is
// playBotPortrait with the cosmetics layout, playBot with old buttons and playBotButtonPortrait
// with new ones. A role other than "bot" or "rank" yields the all-rooms control.
pf::DisplayObjectPtr PlayNowOverlay::control(const std::string& role) const {
    if (!clip) return nullptr;
    const std::string o = isLandscape() ? "Landscape" : "Portrait";
    // Tested before the old-buttons flag because both can be true at once: the switch loop may set
    // that flag before the cosmetics layout is chosen.
    if (isScreenWithStoreEnabled) {
        if (role == "bot") return lobbyPart(clip, "playBot" + o);
        if (role == "rank") return lobbyPart(clip, "playRank" + o);
        return lobbyPart(clip, "otherRoom" + o);
    }
    if (isScreenWithOldButtons) {
        if (role == "bot") return lobbyPart(clip, "playBot");
        if (role == "rank") return lobbyPart(clip, "playRank");
        return lobbyPart(clip, "otherRoom");
    }
    if (role == "bot") return lobbyPart(clip, "playBotButton" + o);
    if (role == "rank") return lobbyPart(clip, "playRankButton" + o);
    return lobbyPart(clip, "otherRoom" + o);
}

// With no map, or no entry for this game, the phrase is still built, around an empty count.
std::string PlayNowOverlay::countText() const {
    const auto& map = GameChoiceScreen::onlineMap;
    const std::string count =
        map && map->hasValue(gameKey) ? ZTStringUtils::formatInt(map->get(gameKey, 0).toNumber()) : "";
    return LobbyText::lower(ResourceBundle::get("onlinePlayers", count));
}

// The count sits in a different text per layout: "txt" inside the button's "online" part with
// cosmetics, "desc" on the new buttons, and the old button's own line otherwise.
void PlayNowOverlay::showCount() {
    if (isScreenWithStoreEnabled) {
        setLobbyText(lobbyPart(control("rank"), "online"), "txt", countText());
        return;
    }
    if (!isScreenWithOldButtons) {
        setLobbyText(control("rank"), "desc", countText());
        return;
    }
    showRankCount();
}

void PlayNowOverlay::showRankCount() {
    auto button = lobbyPart(clip, "playRank");
    auto online = lobbyPart(button, "online");
    if (!online) return;
    // Without a map the line keeps the text placed in the clip.
    if (GameChoiceScreen::onlineMap) setLobbyText(online, "txt", countText());
    const bool shown = !roomChoice_->hidePlayerQuantity();
    if (auto t = lobbyPart(online, "txt")) t->setVisible(shown);
    // The title sits high only to leave room for the count under it.
    auto title = lobbyPart(online, "onlineTxt");
    if (!title) return;
    // Dividing by the scale gives the height in the button's own units, in which its title is
    // placed. A button 120 high at scale 1.5 has a face of 80, so a title 30 high is centred at y
    // 25.
    const double faceH = button->height() / button->scaleY();
    title->setY(shown ? 14 : (faceH - title->height()) / 2);
}

void PlayNowOverlay::setUsersOnline() {
    if (isScreenWithOldButtons) showRankCount();
}

void PlayNowOverlay::track(const std::string& event) const {
    pf::Map params;
    params.put("app_package", AppShell::getAppId());
    params.put("app_version", AppShell::getAppVersion());
    params.put("game_type", gameKey);
    CoreServices::trackCustomEvent(event, params);
}

void PlayNowOverlay::onPlayBot() {
    track("click_playnow_bot");
    // The selection is shared and other code changes it, as switchGameMode() does, so it is
    // pointed at this game before training starts.
    LobbySelection::selectedGameType = gameKey;
    roomChoice_->playTreino();
}

// Tries three ways to play in order: the rale game if the traits ask for it, then the ranked room
// if the room choice has one, else the galera. The tutorial is closed whichever is taken, but
// stays when the tap ends in the offline message.
void PlayNowOverlay::onPlayRank() {
    // Checked before tracking, so a tap without a connection is not counted as a play.
    if (Entry::offlineMode) {
        showOverlayInStage(ResourceBundle::get("noInternetConection"));
        return;
    }
    track("click_playnow_rank_pro");
    if (GameTraits::of(gameKey).rankButtonPlaysRale) {
        roomChoice_->playRale();
    } else if (roomChoice_->haveRankeadaPro) {
        // Set before jogarClicked() runs, marking that the play began on this screen;
        // onCloseOverlay() sets it back to false.
        RoomChoiceScreen::isPlayNowScreen = true;
        roomChoice_->jogarClicked();
    } else {
        roomChoice_->playGalera();
    }
    exitTutorial();
}

void PlayNowOverlay::onCloseOverlay() {
    // A tap that arrives when the screen is off the stage is ignored.
    if (!stage()) return;
    // These flags are set before the room choice is pushed, so that it already finds them when it
    // is shown.
    roomChoice_->seeAllRoom = true;
    RoomChoiceScreen::isPlayNowScreen = false;
    roomChoice_->playNowShowing = false;
    addScreen(roomChoice_);
    roomChoice_->enableScroll();
    // Its guided tutorial, when due, comes over the scrolling switched on just now.
    roomChoice_->showTutorial();
    auto& store = Register::getInstance();
    // Opening all rooms also uses up the first visit: without this, init() could start training on
    // the way back.
    if (!store.hasKey("firstTimePlayed")) {
        store.setValue("firstTimePlayed", false);
        store.save();
    }
}

void PlayNowOverlay::playWithBotsLoad() {
    roomChoice_->playWithBotsLoad();
}

// The status bar is shared by the screens, so it is first removed from whichever parent holds it.
// It is then drawn anew only while offline and with no tutorial open, which makes repeated calls
// harmless.
void PlayNowOverlay::drawTopStatus() {
    if (Screen::topBarStatus && Screen::topBarStatus->parent()) {
        Screen::topBarStatus->parent()->removeChild(Screen::topBarStatus.get());
        hideTopMenu();
    }
    if (!Entry::offlineMode || !clip || tutorial) return;
    // Just below the top bar, clear of the buttons, the link and the advert at the foot.
    placeOfflineStatusBar(*clip, isLandscape(), TopMenu::barHeight(isLandscape()), layoutOwner_);
    // Offline the bar stays up with the status bar, so that the visitor finds its enter button.
    if (topMenu) onMenu();
}

void PlayNowOverlay::placeTopMenu() {
    // The menu is created once and refreshed on later runs; it starts hidden each time.
    if (!topMenu)
        topMenu = TopMenu::create();
    else
        topMenu->reinit();
    topMenu->setX(0);
    topMenu->setY(0);
    topMenu->setVisible(false);
    addChild(topMenu);
    // The menu icon of the orientation, at the top right.
    if (!clip) return;
    auto icon = lobbyPart<pf::MovieClip>(clip, isLandscape() ? "menuLand" : "menuPort");
    if (!icon) return;
    icon->addEventListener(
        pf::MouseEvent::CLICK,
        [this](pf::Event& e) {
            e.stopPropagation();
            onMenu();
        },
        layoutOwner_);
    // In the default layout a tap on the coloured background closes the menu again.
    if (auto trans = lobbyPart(clip, "transColor"); trans && defaultLayout())
        trans->addEventListener(
            pf::MouseEvent::CLICK, [this](pf::Event&) { hideTopMenu(); }, layoutOwner_);
}

void PlayNowOverlay::onMenu() {
    if (!topMenu) return;
    topMenu->setVisible(true);
    // Adding it again moves it above children added since placeTopMenu().
    addChild(topMenu);
    topMenu->updateCoins();
}

void PlayNowOverlay::hideTopMenu() {
    if (topMenu) topMenu->setVisible(false);
}

void PlayNowOverlay::notificationBadge() {
    auto badge = lobbyPart(clip, "notification");
    if (!badge || !DIVUUser::getInstance()) return;
    // The list arrives through a callback, perhaps after the screen is gone, so the badge is held
    // weakly and a late answer is dropped.
    std::weak_ptr<pf::DisplayObject> weak = badge;
    NotificationManager::getNotifications([weak](const pf::Value& list) {
        if (auto b = weak.lock()) b->setVisible(!MenuNotifications::withLocal(list).empty());
    });
}

// Each call undoes one thing, the first in this order that applies: choice overlay, rules or
// search screen, profile menu, credits, home menu, and last the screen itself. Moving a branch
// would change which layer a back press closes.
void PlayNowOverlay::goBack() {
    // A choice opened from the profile menu goes back to that menu.
    if (GameMenu::choice && !sideMenuProfile) {
        if (topMenu) topMenu->openMenuPerfil(false);
        GameMenu::closeChoiceOverlay();
        return;
    }
    if (sideMenuHome && sideMenuHome->closeGameRulesScreen()) return;
    if (sideMenuHome && sideMenuHome->closeSearchScreen()) return;
    // Only a menu that registered itself here counts; a home menu marked closed on the way back stays shut.
    if (sideMenuProfile) {
        if (auto side = std::dynamic_pointer_cast<SideMenu>(sideMenuProfile); side && side->isOpen())
            side->toggle(false);
        // Letting go of the menu here lets the next back press move on to the later branches.
        sideMenuProfile.reset();
        return;
    }
    if (sideMenuCredits) {
        if (sideMenuCredits->isOpen()) sideMenuCredits->openMenu();
        sideMenuCredits.reset();
        return;
    }
    if (sideMenuHome && sideMenuHome->isOpen()) {
        sideMenuHome->openMenu();
        sideMenuHome.reset();
        return;
    }
    if (isSingle()) {
        sideMenuHome.reset();
        // The dialog's callback holds the screen weakly, so an open dialog does not keep it alive.
        std::weak_ptr<Screen> weak = self();
        showOptionDialog(ResourceBundle::get("areYouSureExit"), [weak](pf::Event& e) {
            if (auto me = weak.lock()) me->exit(&e);
        });
        return;
    }
    close();
}

void PlayNowOverlay::reinit() {
    init();
    scale();
    // A home menu left open counts as closed on the way back.
    if (auto home = std::dynamic_pointer_cast<SideMenu>(sideMenuHome)) home->open = false;
    // Must follow init(), which chooses the layout whose buttons are aligned.
    alignPlayButtons();
    // A room remembered from before login is resumed once the user is signed in, and is then
    // cleared even if it is another room, so it cannot start play again later. While signed out it
    // is kept.
    if (RoomChoiceScreen::roomAfterLogin && DIVUUser::isLogged()) {
        if (*RoomChoiceScreen::roomAfterLogin == "RANKEADAPRO") onPlayRank();
        RoomChoiceScreen::roomAfterLogin.reset();
    }
}

void PlayNowOverlay::alignPlayButtons() {
    if (isScreenWithStoreEnabled) return;
    auto bot = control("bot"), rank = control("rank");
    if (!bot || !rank) return;
    const double step = isLandscape() ? 113 : 153;
    const bool inColumn = std::abs(rank->x() - bot->x()) < 0.5;
    // Already well placed when the gap is at least 123 in landscape or 163 in portrait, and then
    // left alone.
    if (inColumn && rank->y() - bot->y() >= step + 10) return;
    // Play online under play with bots, one step apart, above the all-rooms link when there is one.
    rank->setScaleX(bot->scaleX());
    rank->setScaleY(bot->scaleY());
    rank->setX(bot->x());
    if (auto rooms = control("rooms")) {
        // Measured upwards from the link: in portrait, with the link at y 800, play online lands
        // at 647 and play with bots at 494. A second run gives the same positions.
        rank->setY(rooms->y() - step);
        bot->setY(rank->y() - step);
    } else {
        rank->setY(bot->y() + step);
    }
}

void PlayNowOverlay::languageChanged() {
    // No clip exists until the first init().
    if (!clip) return;
    translateTexts(clip.get());
    // Translating the texts does not replace the logo, so it is fetched and placed afresh.
    placeLogo();
}

std::vector<std::vector<std::string>> PlayNowOverlay::localNotifications(bool recapAvailable) {
    return MenuNotifications::localEntries(recapAvailable);
}

}  // namespace zt
