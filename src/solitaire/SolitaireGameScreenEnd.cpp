// The solitaire table's finish button, the save prompt, the end of a deal and the result panel.
#include "connection/DIVUSharedController.h"
#include "extension/ExtensionManager.h"
#include "extension/ShareExtension.h"
#include "game/DIVUUser.h"
#include "graphics/screen/Dialog.h"
#include "graphics/screen/RatingPrompt.h"
#include "graphics/table/TableEngineLink.h"
#include "graphics/table/TableSound.h"
#include "graphics/table/TableText.h"
#include "graphics/util/AnimationPlayer.h"
#include "graphics/util/ClipArt.h"
#include "graphics/util/StagePicture.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "platform/tween/Tween.h"
#include "savegame/SaveGame.h"
#include "solitaire/SolitaireClips.h"
#include "solitaire/SolitaireGameScreen.h"
#include "solitaire/system/SolitaireSystem.h"
#include "sound/GameSoundsFiles.h"
#include "utils/Register.h"
#include "utils/ResourceBundle.h"

namespace zt {

namespace {

// Sets the text of a named child of the panel. A null panel, a missing child or one that is not a
// text field is skipped, so callers need not know which fields a layout has.
void write(const pf::MovieClipPtr& panel, const std::string& name, const std::string& text) {
    if (!panel) return;
    if (auto t = std::dynamic_pointer_cast<pf::TextField>(panel->getChildByName(name))) t->setText(text);
}

/// A pill button's caption in the user's language, centred again on the pill for its new width.
void writeCaption(const pf::MovieClipPtr& button, const std::string& text) {
    if (!button) return;
    auto caption = std::dynamic_pointer_cast<pf::TextField>(button->getChildByName("caption"));
    auto face = button->getChildByName("face");
    if (!caption) return;
    caption->setText(text);
    // Without a face the caption still gets its text, but it is neither fitted nor centred, as
    // both are measured from the face.
    if (!face) return;
    // A long word in some languages: the text gets smaller inside the pill instead of spilling out.
    const double box = face->width() - 16;
    // The box leaves 16 units of the face free: on a face 200 wide, a caption of 190 exceeds 184
    // and is fitted, while one of 180 keeps its size.
    if (caption->width() > box) {
        // fitToWidth is given only the field, so the limit has to reach it as the field's own
        // width.
        caption->setAutoSize("none");
        caption->setWidth(box);
        ClipArt::fitToWidth(*caption);
    }
    // The centre is worked out from the face: one at x 10 and 200 wide puts the middle of the text
    // on 110. The y is passed back unchanged.
    ClipArt::centerText(*caption, face->x() + face->width() / 2, caption->y());
}

}  // namespace

// Binds fn to a click on the object, under the given owner. Null is accepted and ignored, so the
// result of getChildByName can be passed in without a check.
void SolitaireGameScreen::onTap(const pf::DisplayObjectPtr& o, pf::OwnerRef owner, std::function<void()> fn) {
    if (!o) return;
    o->on<pf::MouseEvent>(
        pf::MouseEvent::CLICK,
        [fn = std::move(fn)](pf::MouseEvent& e) {
            // The click ends here; otherwise it would go on to the objects that contain this one
            // and could set off their handlers too.
            e.stopPropagation();
            fn();
        },
        owner);
}

// ---------------------------------------------------------------------- the finish button

void SolitaireGameScreen::activateFinishButton() {
    // A second call while the button is armed has no effect, so the fade and the wiring are not
    // repeated. disableFinishButton and newGame clear the flag.
    if (finishArmed_) return;
    auto complete = getObj("complete");
    if (!complete) return;
    // Set only once the button has been found: a call that comes before it exists leaves the flag
    // down, and a later one can still arm it.
    finishArmed_ = true;
    moveToTop(complete);
    pf::Tween::to(*complete, 0.4, {{"alpha", 1}}, {.owner = owner()});
    // The loop starts when the 0.4 s fade is over. The handle is kept so that
    // stopCompleteAnimation can call off a start that is still waiting; a deal already finished
    // gets no loop.
    if (!gameFinished) completeAnimStart_ = owner().delayedCall(0.4, [this] { animateCompleteButton(); });
    wireButton("complete", &SolitaireGameScreen::finishGame);
}

void SolitaireGameScreen::animateCompleteButton() {
    stopCompleteAnimation();
    completeAnim_ = runAttention("complete", COMPLETE_PAUSE_MS);
}

void SolitaireGameScreen::stopCompleteAnimation() {
    // Both halves are needed: stopping only the loop would let a waiting start bring it back as
    // much as 0.4 s later.
    completeAnimStart_.cancel();
    stopAttention(completeAnim_, "complete");
}

// The attention loop runs on under the faded button; arming it again starts it afresh.
void SolitaireGameScreen::disableFinishButton() {
    finishArmed_ = false;
    // The handler comes off before the fade begins, so a tap on the half-faded button no longer
    // leads to finishGame.
    unwireButton("complete");
    if (auto complete = getObj("complete")) pf::Tween::to(*complete, 0.4, {{"alpha", 0}}, {.owner = owner()});
}

// Runs on the finish button's tap. Buttons and columns are closed first and the request is passed
// on last, so the table is already shut to input when the deal starts to finish. gameFinished also
// keeps checkListeners from handing the columns their touches back.
void SolitaireGameScreen::finishGame() {
    stopCompleteAnimation();
    if (auto complete = getObjAs<pf::MovieClip>("complete")) complete->gotoAndPlay(2);
    gameFinished = true;
    TableSound::play(GameSoundsFiles::EMOJI_SFX);
    for (const std::string name : {"undo", "dica", "unlock", isDuel ? "surrender" : "restart"})
        unwireButton(name);
    for (int c = 1; c <= 7; ++c) disableColumn(c, true);
    // The player has settled the deal at this point, so its save goes now. endGame repeats the
    // step, which covers a deal that ends without this button.
    if (SaveGame::hasGameSaved(gameType)) SaveGame::deleteSaveGame(TableText::upperKey(gameType));
    canSave = false;
    propagateMethod("finishGame", std::make_shared<pf::List>());
}

void SolitaireGameScreen::removeAnims() {
    stopUnlockAnimation();
    stopCompleteAnimation();
}

// ---------------------------------------------------------------------- the save prompt

void SolitaireGameScreen::askSaveGame() {
    // Lets the player choose between the stored game and a new one. The close cross does the same
    // as the new-game button, so dismissing the prompt counts as declining the save.
    auto prompt = std::make_shared<Dialog>();
    prompt->gotoAndStop(isLandscape() ? "load_savegame_landscape" : "load_savegame_portrait");
    prompt->setText("title", getString("saveGameLoad"));
    prompt->setText("desc", getString("saveGameLoadDescricao"));
    prompt->setText("labelNo", getString("newGame"));
    prompt->setText("labelYes", TableText::upperLabel(getString("loadGame")));
    if (auto video = prompt->getChildByName("rewardVideo")) video->setVisible(false);
    onTap(prompt->getChildByName("loadButton"), owner(), [this] { startLoadGame(); });
    onTap(prompt->getChildByName("newGameButton"), owner(), [this] { startNewGame(); });
    onTap(prompt->getChildByName("close"), owner(), [this] { startNewGame(); });
    saveDialog = prompt;
    guiLayer->addChild(prompt);
    AnimationPlayer::dialogAnimation(*prompt);
}

void SolitaireGameScreen::startLoadGame() {
    auto fresh = engine_;
    // The present engine is unlinked from the table before another is restored, so that two
    // engines do not drive the same screen. It is kept in fresh as the way back.
    if (fresh) fresh->setGui({});
    auto saved = TableEngineLink::restore<SolitaireSystem>(
        *this, [this](const std::shared_ptr<SolitaireSystem>& e) { attachEngine(e); });
    if (!saved) {
        // The save could not be played on: the fresh engine deals a new game instead.
        engine_ = fresh;
        // The table's system and the gui link are put back along with engine_, and before
        // startNewGame, so that the deal goes through an engine that can reach this table again.
        setTableSystem(fresh);
        if (fresh) fresh->setGui(TableEngineLink::tableOf(*this));
        startNewGame();
        return;
    }
    // Reached only with a restored game on the table; the failed attempt has returned above,
    // leaving the prompt to startNewGame.
    TableSound::stopLoop();
    lobby_.close();
    closeSaveDialogConfig();
}

// ---------------------------------------------------------------------- the end of a deal

void SolitaireGameScreen::endGame(const pf::MapPtr& gameInfo) {
    if (SaveGame::hasGameSaved(gameType)) SaveGame::deleteSaveGame(TableText::upperKey(gameType));
    canSave = false;
    // The deal's coins were credited just before.
    forceUpdateCoins();
    // disableFinishButton below only fades the button and takes its handler off, so the attention
    // loop has to be stopped here or it would run on behind the result.
    removeAnims();
    clearTipHighlight();
    Register::getInstance().deleteKey("changeOri");
    disableFinishButton();
    animateElementsVisibility(false, true);
    // A duel opens no result panel here, yet the base endGame and onGameEnded still run for it. A
    // null gameInfo is replaced by an empty map, since initFinalScreen reads from its record
    // without a check.
    if (!isDuel) initFinalScreen(gameInfo ? gameInfo : pf::Map::make());
    GameScreen::endGame(gameInfo);
    onGameEnded();
}

// Builds the result panel for the current orientation and takes down one that is still open, so
// panels do not pile up. The record must not be null, but it may be empty: moves and points then
// show 0, the time shows 00:00 and the mode is the table's own gameMode.
void SolitaireGameScreen::initFinalScreen(const pf::MapPtr& record) {
    if (finalScreenSolitaire && finalScreenSolitaire->parent())
        finalScreenSolitaire->parent()->removeChild(finalScreenSolitaire.get());
    auto panel = SolitaireClips::endScreen(isLandscape());
    finalScreenSolitaire = panel;
    preventPause = true;
    const int mode = record->get("mode", gameMode).toInt();
    write(panel, "moves_qtd", record->get("moves", 0).toText());
    write(panel, "time_qtd", record->get("timeElapsed", "00:00").toText());
    // Kept in a member because the ranking reply comes later, when checkEndGameMessage needs the
    // points to choose its message.
    finalPoints = record->get("points", 0).toInt();
    write(panel, "points", std::to_string(finalPoints));
    const std::pair<const char*, const char*> figures[] = {{"undo_qtd", "undo"},
                                                           {"mistakes_qtd", "errors"},
                                                           {"unlock_qtd", "unlocks"},
                                                           {"tips_qtd", "tips"},
                                                           {"restart_qtd", "restarts"}};
    for (const auto& [field, key] : figures) {
        auto t = std::dynamic_pointer_cast<pf::TextField>(panel->getChildByName(field));
        if (!t) continue;
        // A count the record lacks shows as a dash in the darker colour rather than as 0, so that
        // a figure nobody counted is not taken for a perfect one.
        const bool known = record->hasValue(key);
        t->setText(known ? record->get(key).toText() : "-");
        t->setTextColor(known ? 0xFF5368 : 0x35404A);
    }
    // Field names and text keys are paired because they do not always agree: the field tip takes
    // the text tipButton, and moves takes plays.
    const std::pair<const char*, const char*> labels[] = {
        {"moves", "plays"},   {"time", "time"},     {"ranking", "ranking"}, {"mistakes", "mistakes"},
        {"unlock", "unlock"}, {"tip", "tipButton"}, {"undo", "undo"},       {"restart", "restart"}};
    for (const auto& [field, key] : labels) write(panel, field, TableText::lowerKey(getString(key)));
    write(panel, "score",
          getString("score") + " " + TableText::upperLabel(getString("turn")) + " " + std::to_string(mode));
    auto user = DIVUUser::getInstance();
    // A missing user and the id -1 both mean a guest. closeFinalScreenSolitaire makes the same
    // test, and the two must agree for the player to be led on consistently.
    const bool guest = !user || user->id == "-1";
    // A guest has no ranking; a signed-in player's message fills in when the positions come.
    if (auto label = panel->getChildByName("ranking_label")) label->setVisible(!guest);
    if (auto join = std::dynamic_pointer_cast<pf::MovieClip>(panel->getChildByName("join_bt"))) {
        join->setVisible(guest);
        write(join, "label", TableText::lowerKey(getString("joinRankingSmall")));
        onTap(join, owner(), [this] { lobby_.openLogin(); });
    }
    if (guest) {
        // A guest's points are stored locally instead of being sent. Mode 1 has a key of its own;
        // every other mode uses the second one.
        Register::getInstance().setValue(mode == 1 ? "localPointsSolitaire1" : "localPointsSolitaire3",
                                         finalPoints);
        Register::getInstance().save();
    } else if (auto* c = DIVUSharedController::getInstance()) {
        const std::string ranking = "SOLITAIRE" + std::to_string(mode);
        // The points go out before the ranking is asked for, so that the standing in the reply can
        // already count this deal. For mode 3 the ranking is named SOLITAIRE3.
        c->propagateMethod("MobileLoginHandler.updateHighscoreRankingPoints",
                           {pf::Value(ranking), pf::Value(user->alias), pf::Value(finalPoints)});
        // The reply is written into finalScreenSolitaire, which was set at the top of this method,
        // so even a quick answer finds its panel. The panel itself does not wait for it.
        askRanking(&SolitaireGameScreen::gotPostRanking);
    }
    if (auto ok = std::dynamic_pointer_cast<pf::MovieClip>(panel->getChildByName("ok")))
        writeCaption(ok, TableText::upperLabel(getString("ok")));
    onTap(panel->getChildByName("ok"), owner(), [this] { closeFinalScreenSolitaire(); });
    if (auto share = std::dynamic_pointer_cast<pf::MovieClip>(panel->getChildByName("share"))) {
        writeCaption(share, getString("share2"));
        share->setVisible(true);
        onTap(share, owner(), [this] { shareImpl(); });
    }
    // The layout measures 1137 by 640, turned round in portrait, and the panel's origin goes to
    // the middle: 568.5, 320 in landscape and 320, 568.5 in portrait.
    const double w = isLandscape() ? 1137 : 640, h = isLandscape() ? 640 : 1137;
    panel->setX(w / 2);
    panel->setY(h / 2);
    guiLayer->addChild(panel);
    // The panel is in guiLayer by now, which matters for the loop after the first run:
    // loopAnimation gives up on a clip that is not on the stage.
    playHeadline(panel);
    animTimeline->append(pf::Tween::delayedCall(
        0.05, [] { TableSound::play(GameSoundsFiles::SOLITAIRE_END); }, {.owner = owner()}));
}

// Puts the winning text into the clip made for the user's locale and plays both that clip and the
// whole headline from frame 2. Parts a layout lacks are skipped.
void SolitaireGameScreen::playHeadline(const pf::MovieClipPtr& panel) {
    auto anim = std::dynamic_pointer_cast<pf::MovieClip>(panel->getChildByName("anim"));
    if (!anim) return;
    const std::string locale = ResourceBundle::getLocaleFrame();
    if (auto text = std::dynamic_pointer_cast<pf::MovieClip>(anim->getChildByName("text"))) {
        // A locale without a frame of its own leaves the text clip on the frame it already shows.
        if (text->frameOfLabel(locale) > 0) text->gotoAndStop(locale);
        if (auto caption = std::dynamic_pointer_cast<pf::MovieClip>(text->getChildByName(locale))) {
            write(caption, "caption", getString("youWin"));
            AnimationPlayer::play(caption, 2, -1, HEADLINE_FPS);
        }
    }
    // The callback carries the headline on after this first run: loopAnimation starts from
    // HEADLINE_LOOP_FROM instead of frame 2.
    AnimationPlayer::play(anim, 2, -1, HEADLINE_FPS, false, -1, headlineAgain(anim));
}

// The callback holds the clip and the table weakly, so a running headline keeps neither alive.
// With the table gone it does nothing; with only the clip gone, loopAnimation receives null and
// returns.
std::function<void()> SolitaireGameScreen::headlineAgain(const pf::MovieClipPtr& anim) {
    std::weak_ptr<pf::MovieClip> weak = anim;
    std::weak_ptr<Screen> table = self();
    return [weak, table] {
        if (auto t = std::static_pointer_cast<SolitaireGameScreen>(table.lock()))
            t->loopAnimation(weak.lock());
    };
}

void SolitaireGameScreen::loopAnimation(const pf::MovieClipPtr& anim) {
    // Only while its panel is the one open.
    if (!anim || !finalScreenSolitaire || anim->parent() != finalScreenSolitaire.get() || !anim->stage())
        return;
    // Every pass brings its own callback for the next, so the loop lasts until the test above
    // fails. Closing or replacing the panel is enough to end it.
    AnimationPlayer::play(anim, HEADLINE_LOOP_FROM, -1, HEADLINE_FPS, false, -1, headlineAgain(anim));
}

void SolitaireGameScreen::shareImpl() {
    // The spinner stays out of the picture; it shows while the share sheet opens.
    removeSimpleLoading();
    pf::ByteArray png;
    // The picture is of the whole stage, scaled by SHARE_SCALE. With no stage the bytes stay empty
    // and the share call is still made.
    if (pf::Stage* st = stage()) png = StagePicture::png(*st, SHARE_SCALE);
    showSimpleLoading();
    ExtensionManager::getShare().shareApp("outros", "", png.bytes(), "");
    // The spinner goes after a fixed half second; nothing here waits for the outcome of the share.
    owner().delayedCall(0.5, [] { removeSimpleLoading(); });
}

// Leads on from the result panel: a guest gets the next deal at once, while a signed-in player
// first sees the credits dialog and chooses there.
void SolitaireGameScreen::closeFinalScreenSolitaire() {
    DIVUSharedController::restoreNetwork();
    gameFinished = false;
    if (finalScreenSolitaire && finalScreenSolitaire->parent())
        finalScreenSolitaire->parent()->removeChild(finalScreenSolitaire.get());
    // The empty member also tells late callers that the panel is closed: gotPostRanking and
    // checkEndGameMessage test it before writing.
    finalScreenSolitaire.reset();
    auto user = DIVUUser::getInstance();
    if (!user || user->id == "-1") {
        newGame();
        return;
    }
    openEndOfDealDialog();
}

void SolitaireGameScreen::openEndOfDealDialog() {
    auto d = SolitaireClips::creditsDialog(isLandscape());
    // newGame finds the dialog through this member and takes it off the screen.
    dialog = d;
    write(d, "saldoTitle", getString("solitaireWonCredits", {std::to_string(reward)}));
    if (ResourceBundle::getUserPreferredLocale() == "_de_DE")
        if (auto title = std::dynamic_pointer_cast<pf::TextField>(d->getChildByName("matchValueTitle"))) {
            pf::TextFormat format = title->defaultTextFormat();
            format.size = 24;
            // The default format serves text set later and setTextFormat the text already in the
            // field, so both are needed for the size to hold.
            title->setDefaultTextFormat(format);
            title->setTextFormat(format);
        }
    for (const char* coins : {"coins1", "coins2"})
        if (auto clip = std::dynamic_pointer_cast<pf::MovieClip>(d->getChildByName(coins)))
            clip->gotoAndPlay(2);
    // The captions are made deaf to the mouse so that a tap on the words lands on the button
    // around them.
    const std::pair<const char*, const char*> captions[] = {{"newgame", "newgametxt"}, {"leave", "leavetxt"}};
    for (const auto& [button, caption] : captions)
        if (auto b = std::dynamic_pointer_cast<pf::MovieClip>(d->getChildByName(button)))
            if (auto t = std::dynamic_pointer_cast<pf::TextField>(b->getChildByName(caption)))
                t->setMouseEnabled(false);
    write(std::dynamic_pointer_cast<pf::MovieClip>(d->getChildByName("newgame")), "newgametxt",
          getString("newGame"));
    write(std::dynamic_pointer_cast<pf::MovieClip>(d->getChildByName("leave")), "leavetxt",
          getString("gameMenuModernCloseGame"));
    TableSound::play(GameSoundsFiles::COINS_PRIZE);
    onTap(d->getChildByName("newgame"), owner(), [this] { closeFinalScreenNewGame(); });
    // The close cross deals again just as the new-game button does; only leave goes to
    // restartMatch.
    onTap(d->getChildByName("close"), owner(), [this] { closeFinalScreenNewGame(); });
    onTap(d->getChildByName("leave"), owner(), [this] { closeFinalScreenRestart(); });
    const double w = isLandscape() ? 1137 : 640, h = isLandscape() ? 640 : 1137;
    d->setX(w / 2);
    d->setY(h / 2);
    showOnStage(d);
    // The bot's duels bring no streak.
    if (!(isDuel && isLocalDuel)) showStreak();
}

void SolitaireGameScreen::closeFinalScreenRestart() {
    TableSound::play(GameSoundsFiles::SOLITAIRE_CLICK);
    openRate();
    restartMatch();
}

void SolitaireGameScreen::openRate() {
    // The lobby's test first: the prompt's own call would otherwise reset the count of a lost deal.
    if (!RatingPrompt::due()) return;
    const pf::DisplayObjectPtr before = ratingOverlay;
    auto prompt = showRatingOverlay();
    // Only a prompt made now: one built for an earlier deal (and closed since) is not shown again.
    if (!prompt || prompt == before) return;
    pf::Stage* st = Screen::getStage();
    if (!st) return;
    // The screens' one overlay slot holds a dialog: an empty one (no art of its own) carries the
    // prompt, so whatever closes the current overlay closes the prompt too.
    auto holder = std::make_shared<Dialog>();
    holder->setName("ratingHolder");
    holder->addChild(prompt);
    st->addChild(holder);
    scaleObj(prompt);
    Screen::co = holder;
    // The prompt leaving its holder (closed, or brought to the front for its thanks) ends the slot's hold.
    std::weak_ptr<Dialog> weakHolder = holder;
    // Used only for comparison and never dereferenced. A shared pointer to the prompt, held by the
    // prompt's own listener, would keep it alive through itself.
    pf::DisplayObject* raw = prompt.get();
    prompt->addEventListener(pf::Event::REMOVED, [weakHolder, raw](pf::Event& e) {
        // Removal events bubble, so one from a part inside the prompt arrives here as well and
        // must not end the hold.
        if (e.target() != raw) return;
        auto h = weakHolder.lock();
        if (!h) return;
        // Another dialog may have taken the slot since; it is emptied only while it still holds
        // this holder.
        if (Screen::co == h) Screen::co.reset();
        if (h->parent()) h->parent()->removeChild(h.get());
    });
}

void SolitaireGameScreen::closeFinalScreenNewGame() {
    TableSound::play(GameSoundsFiles::SOLITAIRE_CLICK);
    openRate();
    newGame();
}

// Clears away the last deal and asks for the next, directly or after an advert. The flags, the
// finish button's frame and the cards are reset before propagateNewGame, so the new deal meets an
// empty table and a button that can be armed again.
void SolitaireGameScreen::newGame() {
    if (dialog && dialog->parent()) dialog->parent()->removeChild(dialog.get());
    dialog.reset();
    gameFinished = false;
    finishArmed_ = false;
    if (auto complete = getObjAs<pf::MovieClip>("complete")) complete->gotoAndStop(1);
    DIVUSharedController::setNetworkInIdleMode();
    TableSound::stopLoop();
    removeCards();
    auto user = DIVUUser::getInstance();
    const bool vip = user && user->passportUser();
    // Passport users see no advert, nor does anyone until more than INTERSTITIAL_AFTER_MS has
    // passed since startTime; a time exactly equal to the limit still deals directly.
    if (vip || pf::EventLoop::current().now() - startTime <= INTERSTITIAL_AFTER_MS) {
        propagateNewGame();
        return;
    }
    // startTime moves on only when show returns true, so after a refusal the next deal is past the
    // limit again and makes another attempt.
    owner().delayedCall(0.1, [this] {
        // An advert that never reports its close must not hold the next deal back for ever.
        if (interstitial_.show(owner(), INTERSTITIAL_CAP_S, [this] { propagateNewGame(); }))
            startTime = pf::EventLoop::current().now();
    });
}

void SolitaireGameScreen::propagateNewGame() {
    // Fetches the standing before the deal, which gotPreRanking keeps in preRank for
    // checkEndGameMessage to set against the one after it.
    refreshRanking();
    propagateMethod("newGame", std::make_shared<pf::List>());
}

void SolitaireGameScreen::refreshRanking() {
    askRanking(&SolitaireGameScreen::gotPreRanking);
}

// One request serves both moments, before and after a deal; the handler decides which standing is
// filled. A null answer reaches it as an empty string, and without a controller it is not called
// at all. The ranking's name is the upper-case game type followed by the mode.
void SolitaireGameScreen::askRanking(void (SolitaireGameScreen::*handler)(const std::string&)) {
    auto* c = DIVUSharedController::getInstance();
    if (!c) return;
    std::weak_ptr<Screen> weak = self();
    c->propagateMethodCallback(
        "MobileLoginHandler.requestMyRankingByPointsOrCredtisAllRankings",
        [weak, handler](const pf::Value& answer) {
            // A late answer for a table that has gone is dropped.
            if (auto s = std::static_pointer_cast<SolitaireGameScreen>(weak.lock()))
                ((*s).*handler)(answer.isNullish() ? std::string() : answer.toText());
        },
        {pf::Value(TableText::upperKey(gameType) + std::to_string(gameMode)), pf::Value(false)});
}

void SolitaireGameScreen::gotPreRanking(const std::string& answer) {
    // An answer that does not parse leaves the previous preRank in place.
    if (auto standing = SolitaireStanding::parse(answer)) preRank = *standing;
}

void SolitaireGameScreen::gotPostRanking(const std::string& answer) {
    auto standing = SolitaireStanding::parse(answer);
    if (!standing) return;
    postRank = *standing;
    // The answer may come after the panel was closed. The standing is stored all the same, and the
    // weekly position is written only to an open panel.
    if (finalScreenSolitaire)
        write(finalScreenSolitaire, "ranking_qtd",
              std::to_string(postRank.position[SolitaireStanding::WEEK]));
    checkEndGameMessage();
}

void SolitaireGameScreen::checkEndGameMessage() {
    const auto m = SolitaireRankingMessage::choose(preRank, postRank, finalPoints, getString("highscore"));
    // For a literal message the key is itself the text to show; otherwise it is looked up and
    // filled with the arguments.
    const std::string text = m.literal ? m.key : getString(m.key, m.args);
    if (!finalScreenSolitaire) return;
    auto label =
        std::dynamic_pointer_cast<pf::MovieClip>(finalScreenSolitaire->getChildByName("ranking_label"));
    if (!label) return;
    // A frame of 0 keeps the label's present frame, just as a fontSize of 0 keeps the field's
    // format.
    if (m.frame) label->gotoAndStop(m.frame);
    if (auto field = std::dynamic_pointer_cast<pf::TextField>(label->getChildByName("text"))) {
        if (m.fontSize) {
            pf::TextFormat format = field->defaultTextFormat();
            format.font = "Open Sans";
            format.size = m.fontSize;
            // The default format applies to text set afterwards, so it has to come before setText.
            field->setDefaultTextFormat(format);
            field->setEmbedFonts(true);
        }
        field->setText(text);
    }
    // A signed-in player's label is already visible, so this matters for one that was hidden; an
    // empty text leaves the visibility alone.
    if (!text.empty()) label->setVisible(true);
}

void SolitaireGameScreen::onServerCallback(const pf::Value& userStreak) {
    GameScreen::onServerCallback(userStreak);
}

}  // namespace zt
