/*
 * Fills one shared clip either as a tournament's entry dialog or as a message box, and carries out
 * the choice made there. init() picks the frame from balance, fee and advert support, then wires
 * the taps: play() enters with coins, watchVideo() through a reward. Both use the level, hour and
 * trophy that init() stored, so it has to run first. play() also stores the time of entry, which
 * hasAlreadyShownSubscriptionDialog() later reads under the same key. The object must be owned by
 * a shared_ptr, because both filling methods call shared_from_this().
 */
#include "tournament/SubscriptionDialog.h"

#include <algorithm>
#include <string>

#include "extension/AdvertsExtension.h"
#include "extension/ExtensionManager.h"
#include "extension/WatchVideoButton.h"
#include "game/GameType.h"
#include "graphics/screen/Screen.h"
#include "graphics/util/LobbySelection.h"
#include "platform/display/ColorTransform.h"
#include "platform/display/MouseEvent.h"
#include "platform/value/Value.h"
#include "sound/AudiosDownloader.h"
#include "sound/GameSoundsFiles.h"
#include "sound/SoundMananger.h"
#include "tournament/TournamentPreScreen.h"
#include "tournament/TournamentText.h"
#include "utils/Logger.h"
#include "utils/Register.h"
#include "utils/RemoteConfigFirebase.h"
#include "utils/ResourceBundle.h"
#include "utils/ScreenServices.h"

namespace zt {

namespace {

/// A tap on a part of the dialog goes on to the dialog, whose own tap closes it.
void onTap(const pf::DisplayObjectPtr& o, pf::Owner& owner, std::function<void()> fn) {
    // Frames differ in the parts they hold, so a part that is not found is skipped instead of
    // being an error.
    if (!o) return;
    o->addEventListener(
        pf::MouseEvent::CLICK, [fn = std::move(fn)](pf::Event&) { fn(); }, owner);
}

/// The dialog's own tap closes it and goes no further than the dialog.
void onDialogTap(const pf::DisplayObjectPtr& o, pf::Owner& owner, std::function<void()> fn) {
    if (!o) return;
    o->addEventListener(
        pf::MouseEvent::CLICK,
        [fn = std::move(fn)](pf::Event& e) {
            e.stopPropagation();
            fn();
        },
        owner);
}

}  // namespace

SubscriptionDialog::SubscriptionDialog(std::string trophy) : dialog(std::make_shared<Dialog>()) {
    trophyName = std::move(trophy);
}

std::string SubscriptionDialog::entryKey(int level, const std::string& hour) {
    // The game comes from the lobby's current selection, not from init(), so a mark is found again
    // only while the same game is selected. Level and hour are joined without a separator: 2 and
    // "18:00" end the key with "218:00".
    return "alertViewed;" + TournamentText::upper(LobbySelection::selectedGameType.value_or("")) + ";" +
           std::to_string(level) + hour;
}

bool SubscriptionDialog::hasAlreadyShownSubscriptionDialog(int selectedLevel, const std::string& selectedHour) {
    const pf::Value at = Register::getInstance().getValue(entryKey(selectedLevel, selectedHour));
    // A stored value that is not a number counts as no entry.
    if (!at.isNumeric()) return false;
    // The comparison is strict: an entry exactly 10,800,000 ms old has already expired.
    return static_cast<double>(TournamentText::wallNow()) - at.toNumber() < static_cast<double>(MEMORY_MS);
}

void SubscriptionDialog::init(int selectedLevelP, const std::string& hour, int inscriptionValue,
                              const std::string& gameType, double userCoins,
                              const std::optional<std::string>& trophy) {
    const bool land = Screen::isLandscape();
    gameType_ = gameType;
    // Without a value the trophy given to the constructor stays; an empty text given here replaces
    // it.
    if (trophy) trophyName = *trophy;
    selectedLevel = selectedLevelP;
    selectedHour = hour;
    auto self = shared_from_this();
    // The listeners hold a weak pointer because they hang on the dialog this object owns; a strong
    // one would make the two keep each other alive. The taps therefore do nothing once this object
    // is gone, so the caller must keep it while the dialog is shown.
    std::weak_ptr<SubscriptionDialog> weak = self;
    auto closeIt = [weak] {
        if (auto d = weak.lock()) d->close();
    };
    // Any negative balance takes this branch. It returns before the fee is compared, so neither
    // the play nor the video action is set.
    if (userCoins < 0) {
        dialog->gotoAndStop(land ? "tournament_started_landscape" : "tournament_started_portrait");
        setLogoAndBanner(gameType);
        dialog->setText("message", ResourceBundle::get("creditsServiceOut"));
        dialog->setText("buttonLabel", ResourceBundle::get("close"));
        onTap(dialog->element("button"), dialog->owner(), closeIt);
        onTap(dialog->element("close"), dialog->owner(), closeIt);
        return;
    }
    // A balance equal to the fee is enough: 100 coins cover a fee of 100.
    const bool covers = static_cast<double>(inscriptionValue) <= userCoins;
    auto& ads = ExtensionManager::getAds();
    const bool withAds = ads.isSupported();
    // The frame must be chosen before parts are looked up, since the later calls fill and wire
    // what that frame holds. There are three cases, each in two orientations: enough coins, too
    // few with adverts, too few without.
    if (covers)
        dialog->gotoAndStop(land ? "subscription_landscape" : "subscription_portrait");
    else if (withAds)
        dialog->gotoAndStop(land ? "nocoins_subscription_landscape" : "nocoins_subscription_portrait");
    else
        dialog->gotoAndStop(land ? "nocoins_subs_noads_landscape" : "nocoins_subs_noads_portrait");
    if (!covers && withAds) {
        // Set even when the frame has no "rewardVideo" part, so offersVideo() reports the case
        // chosen and not whether a button was found.
        videoAction_ = true;
        if (auto video = dialog->element<pf::MovieClip>("rewardVideo")) {
            video->gotoAndStop(land ? 13 : 15);
            onTap(video, dialog->owner(), [weak] {
                if (auto d = weak.lock()) d->watchVideo();
            });
        }
    }
    TournamentText::playDialogSound();
    Screen::translateTexts(dialog.get());
    if (!covers) {
        dialog->setText("notEnough",
                        ResourceBundle::get(withAds ? "notEnoughCredit" : "bingoNotEnoughCredit"));
        dialog->setText("currentCoins", pf::numberToText(userCoins));
        dialog->setText("currentCoinsTxt", ResourceBundle::get("balance"));
    } else {
        dialog->setText("proTournamentTxt", ResourceBundle::get("proTournament"));
        dialog->setText("desc", ResourceBundle::get("tournamentSubscription"));
    }
    dialog->setText("price", std::to_string(inscriptionValue));
    dialog->setText("welcomeTxt", ResourceBundle::get("welcomeTo"));
    dialog->setText("subscriptionTxt", ResourceBundle::get("subscription"));
    // These texts must come after the ordinary ones above, because they overwrite "welcomeTxt" and
    // "proTournamentTxt" for the two special trophies.
    if (trophyName == "20_anniversary" || trophyName == "worldcup_special") {
        const std::string welcome = ResourceBundle::get("especialTournament");
        dialog->setText("welcomeTxt", welcome);
        // Only a welcome text of more than 15 UTF-16 units is set to size 20; a shorter one keeps
        // the clip's own format.
        if (auto t = dialog->textField("welcomeTxt"); t && pf::utf16Length(welcome) > 15) {
            pf::TextFormat f;
            f.size = 20;
            t->setTextFormat(f);
        }
        dialog->setText("proTournamentTxt", trophyName == "worldcup_special"
                                                ? ResourceBundle::get("vexaDeCopas")
                                                : "20 " + ResourceBundle::get("yearsSignatureUpper"));
    }
    setLogoAndBanner(gameType);
    // Taps on the parts also reach this listener, so one tap on the close button can call close()
    // twice; the parent test there makes the second call harmless.
    onDialogTap(dialog, dialog->owner(), closeIt);
    onTap(dialog->element("close"), dialog->owner(), closeIt);
    if (covers) {
        playAction_ = true;
        // The label must not take the mouse, so that a tap on the text counts for the button.
        if (auto label = dialog->element<pf::InteractiveObject>("continueTxt")) label->setMouseEnabled(false);
        onTap(dialog->element("button"), dialog->owner(), [weak] {
            if (auto d = weak.lock()) d->play();
        });
    }
}

void SubscriptionDialog::setLogoAndBanner(const std::string& gameType) {
    // An empty game type falls back to the lobby selection; if that is empty too, the banner is
    // still set but no logo is added.
    const std::string game = gameType.empty() ? LobbySelection::selectedGameType.value_or("") : gameType;
    if (auto banner = dialog->element<pf::MovieClip>("banner")) {
        // Frame 2 is the anniversary, 3 the cup and 1 any other trophy or none.
        banner->gotoAndStop(trophyName == "20_anniversary" ? 2 : trophyName == "worldcup_special" ? 3 : 1);
        if (auto color = banner->getChildByName("color")) {
            pf::ColorTransform ct;
            ct.setColor(GameType::getIntGameColor(game));
            color->setColorTransform(ct);
        }
    }
    auto holder = dialog->element("logo");
    if (!holder || game.empty()) return;
    // The holder only marks place and width. It is hidden before the logo is fetched, so without a
    // logo the place stays blank.
    holder->setVisible(false);
    auto logo = Screen::getGameLogoMovieClip(game);
    if (!logo) return;
    // The test avoids a division by zero. One factor serves both axes to keep the proportions: a
    // holder 120 wide and a logo 240 wide give 0.5, applied on top of the logo's own scale.
    if (const double w = logo->width(); w > 0) {
        const double s = holder->width() / w;
        logo->setScaleX(logo->scaleX() * s);
        logo->setScaleY(logo->scaleY() * s);
    }
    logo->setX(holder->x());
    logo->setY(holder->y());
    logo->setName("logo");
    // The cast gives null for a logo that is not interactive, which then needs no change.
    if (auto* io = dynamic_cast<pf::InteractiveObject*>(logo.get())) io->setMouseEnabled(false);
    dialog->addChild(logo);
}

std::shared_ptr<SubscriptionDialog> SubscriptionDialog::showMessage(const std::string& tournamentName,
                                                                    const std::string& message,
                                                                    const std::string& buttonLabel,
                                                                    std::function<void()> onClick,
                                                                    const std::string& gameType) {
    dialog->gotoAndStop(Screen::isLandscape() ? "tournament_started_landscape"
                                              : "tournament_started_portrait");
    setLogoAndBanner(gameType);
    dialog->setText("welcomeTxt", ResourceBundle::get("welcomeTo"));
    dialog->setText("proTournamentTxt", tournamentName);
    // A special trophy replaces the tournament name passed in by its own title.
    if (trophyName == "worldcup_special") {
        dialog->setText("welcomeTxt", ResourceBundle::get("especialTournament"));
        dialog->setText("proTournamentTxt", ResourceBundle::get("vexaDeCopas"));
    } else if (trophyName == "20_anniversary") {
        dialog->setText("welcomeTxt", ResourceBundle::get("especialTournament"));
        dialog->setText("proTournamentTxt", "20 " + ResourceBundle::get("yearsSignatureUpper"));
    }
    dialog->setText("message", message);
    if (auto m = dialog->textField("message")) {
        // Short messages sit lower, in the middle of the room for three lines.
        const int lines = std::max(1, m->numLines());
        // One line moves the text down by 40, two lines by 20, and three or more leave it in
        // place. An empty field counts as one line.
        if (lines < 3) m->setY(m->y() + 20.0 * (3 - lines));
    }
    dialog->setText("buttonLabel", buttonLabel);
    if (auto label = dialog->element<pf::InteractiveObject>("buttonLabel")) label->setMouseEnabled(false);
    // The clip closes itself: whoever asked for the message box may keep only the clip.
    std::weak_ptr<Dialog> shown = dialog;
    auto closeIt = [shown] {
        if (auto d = shown.lock(); d && d->parent()) d->parent()->removeChild(d.get());
    };
    // The given action need not close the box: the tap goes on to the dialog's own listener, which
    // removes the clip.
    if (onClick)
        onTap(dialog->element("button"), dialog->owner(), std::move(onClick));
    else
        onTap(dialog->element("button"), dialog->owner(), closeIt);
    onDialogTap(dialog, dialog->owner(), closeIt);
    onTap(dialog->element("close"), dialog->owner(), closeIt);
    Screen::addButtonFeedback(dialog.get());
    return shared_from_this();
}

void SubscriptionDialog::close() {
    // Removing the clip does not destroy it, since this object still holds it and it can be added
    // again.
    if (dialog && dialog->parent()) dialog->parent()->removeChild(dialog.get());
}

void SubscriptionDialog::play() {
    close();
    TournamentPreScreen::open(selectedLevel, selectedHour, trophyName);
    auto& store = Register::getInstance();
    // The stored time starts the three hours, and entering again through play() restarts them.
    // save() follows so that the new mark is written out with the store.
    store.setValue(entryKey(selectedLevel, selectedHour), static_cast<double>(TournamentText::wallNow()));
    store.save();
}

void SubscriptionDialog::watchVideo() {
    close();
    auto& ads = ExtensionManager::getAds();
    // Without a ready video the hook below is left untouched, so a failed try cannot change what
    // an earlier offer would open.
    if (!ads.isRewardedVideoReady()) {
        auto box = Screen::showOverlay(ResourceBundle::get("yourAdFailed"), false, true);
        if (box) Screen::scaleObj(box);
        return;
    }
    // The reward opens the waiting room of the tournament offered last.
    const int level = selectedLevel;
    // The hook gets copies instead of this object, because the reward can arrive after the dialog
    // and its owner are gone.
    const std::string hour = selectedHour, trophy = trophyName;
    ScreenServices::hooks().subscribeRewarded = [level, hour, trophy] {
        TournamentPreScreen::open(level, hour, trophy);
    };
    // The button may be null; when present it is marked so that the coming reward counts as a
    // tournament entry.
    if (auto button = AdvertsExtension::watchVideo) button->isSubscriptionReward = true;
    ads.showRewardedVideo("", {});
}

}  // namespace zt
