// Around the result on the end-of-match screen: the game logo, the emoji
// strip (emojis sent to the table and received from it), the music loop,
// the like panel of training matches and the fit of tall portrait screens.
#include <algorithm>
#include <cctype>
#include <limits>

#include "extension/AnalyticsExtension.h"
#include "extension/EventAnalytics.h"
#include "extension/ExtensionManager.h"
#include "extension/ShareExtension.h"
#include "game/DIVUUser.h"
#include "graphics/chat/Chat.h"
#include "graphics/chat/ChatInteractions.h"
#include "graphics/component/BotDificultyDialog.h"
#include "graphics/matchend/GameFinalScreen.h"
#include "graphics/table/GameScreen.h"
#include "graphics/table/TableSound.h"
#include "graphics/table/TableText.h"
#include "graphics/util/ClipArt.h"
#include "graphics/util/ExternalMovieClipsLoader.h"
#include "graphics/util/LobbySelection.h"
#include "platform/display/BitmapData.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/tween/Tween.h"
#include "sound/GameSoundsFiles.h"
#include "utils/Register.h"
#include "utils/RemoteConfigFirebase.h"
#include "utils/ResourceBundle.h"

namespace zt {

using namespace pf;

namespace {

// The two resting x values of the emojiPanel container, 527 apart. The handle sits at 532 inside
// the strip, so with the strip at x 0 in its container it stands at 2.5 when closed and 529.5 when
// open.
constexpr double STRIP_CLOSED_X = -529.5, STRIP_OPEN_X = -2.5;
constexpr int SLOTS = 8;
// Emoji numbers in strip order, each also the frame its slot stops on. They fill the strip when
// nothing is stored and are the pool a locked emoji's replacement is taken from.
const std::vector<int> DEFAULT_EMOJIS = {10, 9, 5, 6, 4, 3, 1, 2};

// The match is exact: with the setting absent the fallback "true" turns music on, while a value
// such as "TRUE" or "1" turns it off.
bool musicOn() {
    return RemoteConfigFirebase::getString("FINAL_SCREEN_SOUNDS_ENABLE", "true") == "true";
}

/// The close handle of the open strip: a chevron on the strip's tab.
MovieClipPtr backHandle() {
    auto mc = std::make_shared<MovieClip>();
    mc->setName("backEmoji");
    mc->addChild(ClipArt::roundRect(46, 56, 16, 0x2F80ED));
    mc->addChild(ClipArt::chevron(5, 0xFFFFFF, 28, 16, 18, 28, 28, 40));
    mc->setButtonMode(true);
    mc->setMouseChildren(false);
    return mc;
}

}  // namespace

// ================================================================ the game logo

void GameFinalScreen::setGameLogo(const DisplayObjectPtr& logo, bool resize) {
    if (!logo) return;
    // In landscape the logo stands in the footer; in portrait in the panel.
    DisplayObjectContainer* holder = nullptr;
    DisplayObjectPtr place;
    // There is no second choice here: a landscape screen without a footer leaves holder null and
    // the logo is not placed, even if the panel has a place for it.
    if (isLandscape() && currentLabel() != "torneio") {
        if (auto footer = std::dynamic_pointer_cast<DisplayObjectContainer>(getChildByName("footer"))) {
            holder = footer.get();
            place = footer->getChildByName("logo");
        }
    } else if (panel) {
        holder = panel.get();
        place = panel->getChildByName("logo");
    }
    if (!holder || !place) return;
    if (myLogo && myLogo->parent()) myLogo->parent()->removeChild(myLogo.get());
    // The place is hidden, not removed, because its position and size still steer the new logo
    // here and on a later call.
    place->setVisible(false);
    if (auto* clip = dynamic_cast<DisplayObjectContainer*>(logo.get())) {
        clip->setMouseEnabled(false);
        clip->setMouseChildren(false);
    }
    holder->addChild(logo);
    // As high as its place (its width follows), centred across it, its top at the place's top.
    const double w = place->width(), h = place->height();
    // The width limit is the largest double, which leaves the height to decide the scale. Without
    // resize that height is the logo's own, so the limit asks for no change of size.
    adjustLogo(*logo, std::numeric_limits<double>::max(), resize ? h : logo->height(), nullptr,
               place->x() + w / 2, place->y() + h / 2);
    const auto bounds = logo->getBounds(holder);
    // Works from the drawn bounds, so the logo's registration point does not matter: with logo y
    // 40, place y 20 and bounds top 32 the logo goes to 28, and its drawn top lands on 20.
    logo->setY(logo->y() + place->y() - bounds.y);
    logo->setVisible(true);
    myLogo = logo;
}

// ================================================================ the emoji strip

void GameFinalScreen::setEmoji() {
    auto container =
        panel ? std::dynamic_pointer_cast<DisplayObjectContainer>(panel->getChildByName("emojiPanel"))
              : nullptr;
    emojisPanel = ExternalMovieClipsLoader::getEmojiFinalScreenMovieClip();
    // Done before the early returns below: the table's own chat panel is closed and dropped even
    // when this layout has no strip.
    if (auto* t = table(); t && t->chat().interactions) {
        t->chat().interactions->closePanel();
        t->chat().interactions.reset();
    }
    if (!container) return;
    if (!emojisPanel) {
        // The emojis have not loaded: no strip.
        container->setVisible(false);
        return;
    }
    container->setVisible(true);
    container->addChild(emojisPanel);
    // The recent emojis first; the strip always shows eight.
    std::vector<int> list;
    const pf::Value stored = Register::getInstance().getValue("recentEmojiUsed");
    if (stored.isList())
        for (const auto& e : *stored.list()) list.push_back(e.toInt());
    else
        list = DEFAULT_EMOJIS;
    if (list.size() < SLOTS) {
        // Climbs to the lowest number from 1 that the list lacks; a list with 1, 2 and 4 but no 3
        // gives 3.
        int n = 1;
        while (std::find(list.begin(), list.end(), n) != list.end()) ++n;
        list.push_back(n);
    }
    const bool vip = ChatInteractions::isVip();
    for (auto& number : list) {
        // The references stay valid because the loop replaces numbers and adds none. A default
        // given to one slot counts as taken for the next, so two locked emojis get different
        // defaults. If the list already holds the whole default set, the locked number stays.
        if (number <= Chat::unlockedEmojis || vip || ChatInteractions::hasBoughtEmoji(number)) continue;
        // A locked emoji gives way to the first free one not in the strip.
        for (int d : DEFAULT_EMOJIS)
            if (std::find(list.begin(), list.end(), d) == list.end()) {
                number = d;
                break;
            }
    }
    // The stored list takes the added and replaced numbers too, for the store's next save.
    if (stored.isList()) {
        auto& kept = *stored.list();
        kept.clear();
        for (int number : list) kept.push_back(pf::Value(number));
    }
    for (int i = 0; i < SLOTS; ++i) {
        auto slot = std::dynamic_pointer_cast<MovieClip>(
            emojisPanel->getChildByName("emoji" + std::to_string(i + 1)));
        if (!slot) continue;
        // The emoji's number is the frame of the slot clip. A slot past the end of a short list
        // stays on its frame, and numbers after the eighth are not shown.
        if (static_cast<size_t>(i) < list.size()) slot->gotoAndStop(list[static_cast<size_t>(i)]);
        if (auto badge = slot->getChildByName("vip2")) badge->setVisible(false);
        slot->setScaleX(0.7);
        slot->setScaleY(0.7);
        slot->setX(14 + i * 62);
        slot->setY(4);
    }
    if (!emojisPanel->getChildByName("backEmoji")) {
        auto back = backHandle();
        back->setX(532);
        emojisPanel->addChild(back);
    }
    // The flag, the x and the handle's visibility describe one state, closed, and are set
    // together; openEmojiList flips the flag and relies on the rest to match.
    emojiListOpen = false;
    container->setX(STRIP_CLOSED_X);
    if (auto back = emojisPanel->getChildByName("backEmoji")) back->setVisible(false);
    // The listener's id is kept so that a repeated setup replaces it and does not stack another on
    // the container.
    if (emojiOpenClick_) container->removeEventListener(emojiOpenClick_);
    emojiOpenClick_ = container->addEventListener(
        MouseEvent::CLICK,
        [this](Event&) {
            if (!emojiListOpen) openEmojiList();
        },
        owner());
    if (auto back = emojisPanel->getChildByName("backEmoji"))
        back->addEventListener(
            MouseEvent::CLICK,
            [this](Event& e) {
                // The handle is inside the container. Were the click to bubble, the container's
                // listener would find the flag already false and open the strip again at once.
                e.stopPropagation();
                if (emojiListOpen) openEmojiList();
            },
            owner());
    disableEmojiClick();
}

// Toggles the strip: the container's listener calls it to open and the handle's to close.
void GameFinalScreen::openEmojiList() {
    auto container =
        panel ? std::dynamic_pointer_cast<DisplayObjectContainer>(panel->getChildByName("emojiPanel"))
              : nullptr;
    if (!container || !emojisPanel) return;
    panel->setChildIndex(container.get(), panel->numChildren() - 1);
    // Flipped when the slide starts, not when it ends. A tap on the container while the strip is
    // closing therefore turns it round, and one while it is opening is ignored.
    emojiListOpen = !emojiListOpen;
    const bool open = emojiListOpen;
    // Two slides pulling the same x would fight, and the older one's completion would set the
    // handle and slots for the wrong state.
    Tween::killTweensOf(*container);
    Tween::to(*container, 0.3, {{"x", open ? STRIP_OPEN_X : STRIP_CLOSED_X}},
              {.onComplete =
                   [this, open] {
                       if (!emojisPanel) return;
                       if (auto back = emojisPanel->getChildByName("backEmoji")) back->setVisible(open);
                       if (open)
                           enableEmojiClick();
                       else
                           disableEmojiClick();
                   },
               .owner = owner()});
}

void GameFinalScreen::enableEmojiClick() {
    if (!emojisPanel) return;
    // Drops the listeners of an earlier call first; two on one slot would send the emoji twice.
    disableEmojiClick();
    for (int i = 1; i <= SLOTS; ++i) {
        auto slot =
            std::dynamic_pointer_cast<MovieClip>(emojisPanel->getChildByName("emoji" + std::to_string(i)));
        if (!slot) continue;
        slot->setMouseEnabled(true);
        // The slot holds its listener, so a strong pointer inside the listener would keep the slot
        // alive through itself.
        std::weak_ptr<MovieClip> weak = slot;
        emojiClicks_.emplace_back(slot, slot->addEventListener(
                                            MouseEvent::CLICK,
                                            [this, weak](Event& e) {
                                                e.stopPropagation();
                                                if (auto s = weak.lock()) onEmojiClick(*s);
                                            },
                                            owner()));
        addFeedback(slot.get());
    }
}

void GameFinalScreen::disableEmojiClick() {
    if (!emojisPanel) return;
    for (auto& [slot, id] : emojiClicks_)
        if (auto s = slot.lock()) s->removeEventListener(id);
    emojiClicks_.clear();
    for (int i = 1; i <= SLOTS; ++i)
        if (auto slot = std::dynamic_pointer_cast<MovieClip>(
                emojisPanel->getChildByName("emoji" + std::to_string(i))))
            slot->setMouseEnabled(false);
}

void GameFinalScreen::onEmojiClick(MovieClip& slot) {
    const std::string code = ChatInteractions::getEmojiText(slot);
    if (code.empty()) return;
    // The table sends it, to its controller online and to its own system offline.
    if (auto* t = table()) t->propagateMethod("onUserMessage", List::make({Value(code)}));
}

void GameFinalScreen::showEmojiFinalScreen(const std::string& emoji, const std::string& seat) {
    std::string s = seat;
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // 0 stands for no place found, and 1 to 4 name the children emojiRef1 to emojiRef4.
    int ref = 0;
    if (isThreePlayer) {
        // The panels' order: the reference of the panel that shows the seat's player.
        const std::string first = !players_.empty() && players_[0] ? [&] {
            auto t = std::dynamic_pointer_cast<TextField>(players_[0]->getChildByName("nick"));
            return t ? t->text() : std::string();
        }()
                                                                   : std::string();
        const std::string north = team2names.empty() ? "" : team2names.front();
        const std::string east = team3names.empty() ? "" : team3names.front();
        // Same seat orders as setAvatarsThreePlayer. If the first panel shows north's name the
        // order is "nse", so an emoji from south is found at index 1 and goes to emojiRef2. An
        // unmatched or empty name falls back to south first.
        const std::string order = !first.empty() && first == north  ? "nse"
                                  : !first.empty() && first == east ? "esn"
                                                                    : "sne";
        const char key = s == "south" ? 's' : s == "north" ? 'n' : s == "east" ? 'e' : 0;
        if (const auto at = key ? order.find(key) : std::string::npos; at != std::string::npos)
            ref = static_cast<int>(at) + 1;
    } else if (s == "south" || seat == "a") {  // the board games' letters only as they are sent
        ref = 1;
    } else if (s == "north" || seat == "c") {
        ref = isASoloGame ? 4 : 2;
    } else if (s == "west" || seat == "b") {
        ref = 3;
    } else if (s == "east" || seat == "d") {
        ref = 4;
    }
    if (!ref || !panel) return;
    auto place = panel->getChildByName("emojiRef" + std::to_string(ref));
    // A seat the layout has no place for shows nothing.
    if (!place) return;
    ChatInteractions::showEmoji(emoji, place, *this, false);
}

// ================================================================ sharing the screen

void GameFinalScreen::facebookShare() {
    showSimpleLoading();
    std::weak_ptr<Screen> weak = self();
    // The short wait gives the loading sign a chance to be drawn before the capture. The weak
    // pointer turns the call into nothing if the screen has gone by then.
    owner().delayedCall(0.1, [this, weak] {
        if (weak.lock()) facebookShareImpl();
    });
}

void GameFinalScreen::facebookShareImpl() {
    try {
        Map params({{"item_id", Value("victory_" + LobbySelection::selectedGameType.value_or(""))},
                    {"content_type", Value("victory screen")},
                    {"method", Value("facebook")}});
        EventAnalytics event(EventAnalytics::SHARE, std::move(params));
        ExtensionManager::getAnalytics().trackEventObject(event);
    } catch (const std::exception&) {
        // The picture is shared all the same.
    }
    // The sign goes off before the stage is drawn, else it would be in the picture; it comes back
    // for the share call.
    removeSimpleLoading();
    // The picture: the whole stage at 0.4 of its size, on black, without the share button on it.
    if (facebook) facebook->setVisible(false);
    ByteArray png;
    if (Stage* st = getStage()) {
        // A stage 1137 wide gives 454 pixels, the fraction cut. The floor of 1 keeps the bitmap
        // from having a zero side.
        const int w = std::max(1, static_cast<int>(st->stageWidth() * 0.4));
        const int h = std::max(1, static_cast<int>(st->stageHeight() * 0.4));
        auto picture = std::make_shared<BitmapData>(w, h, false, 0xFF000000);
        // 1 / 2.5 is the same 0.4 as in the size above; the two have to change together or the
        // picture is cropped or leaves a black edge.
        picture->draw(*st, Matrix(1 / 2.5, 0, 0, 1 / 2.5, 0, 0));
        png = picture->encode(Rectangle(0, 0, w, h), "png");
    }
    showSimpleLoading();
    ExtensionManager::getShare().shareApp("other", "", png.bytes(), "");
    std::weak_ptr<Screen> weak = self();
    owner().delayedCall(0.5, [this, weak] {
        removeSimpleLoading();
        if (!weak.lock()) return;
        if (facebook) facebook->setVisible(true);
    });
}

// ================================================================ music, like panel, tall screens

void GameFinalScreen::startFinalMusic() {
    if (musicOn()) TableSound::playLoop(GameSoundsFiles::FINAL_SCREEN_SOUND);
}

void GameFinalScreen::restartFinalMusic() {
    // Tested before the stop, so with the music switched off a loop that is already playing goes
    // on.
    if (!musicOn()) return;
    TableSound::stopLoop();
    TableSound::playLoop(GameSoundsFiles::FINAL_SCREEN_SOUND);
}

void GameFinalScreen::showLikePanel() {
    auto like = panel ? std::dynamic_pointer_cast<DisplayObjectContainer>(panel->getChildByName("likePanel"))
                      : nullptr;
    if (!like) return;
    auto* t = table();
    const bool shown = t && TableText::upperKey(t->getRoomType()) == "TREINO" && !single;
    like->setVisible(shown);
    if (!shown) return;
    setText(like.get(), "text", ResourceBundle::get("feedbackPanelText"));
    if (auto up = like->getChildByName("likeButton"))
        up->addEventListener(
            MouseEvent::CLICK, [this](Event&) { likeButtonClicked(); }, owner());
    if (auto down = like->getChildByName("deslikeButton"))
        down->addEventListener(
            MouseEvent::CLICK, [this](Event&) { deslikeButtonClicked(); }, owner());
}

void GameFinalScreen::likeButtonClicked() {
    ratePartner(true);
}

void GameFinalScreen::deslikeButtonClicked() {
    ratePartner(false);
}

void GameFinalScreen::ratePartner(bool liked) {
    auto like = panel ? std::dynamic_pointer_cast<DisplayObjectContainer>(panel->getChildByName("likePanel"))
                      : nullptr;
    // One rating counts: the flag goes up before the buttons play, and later taps stop here.
    if (!like || partnerRated_) return;
    partnerRated_ = true;
    auto up = std::dynamic_pointer_cast<MovieClip>(like->getChildByName("likeButton"));
    auto down = std::dynamic_pointer_cast<MovieClip>(like->getChildByName("deslikeButton"));
    // The chosen button plays from frame 2 and the other from 18, so a dislike gives 18 to the
    // like button and 2 to the other.
    if (up) up->gotoAndPlay(liked ? 2 : 18);
    if (down) down->gotoAndPlay(liked ? 18 : 2);
    for (const auto& b : {up, down})
        if (b) b->setMouseEnabled(false);
    auto* t = table();
    // The result is read off the layout: the title clip present in the panel tells win or lose,
    // and neither means a draw.
    const std::string result = panel->getChildByName("you_win")    ? "win"
                               : panel->getChildByName("you_lose") ? "lose"
                                                                   : "draw";
    Map params({{"difficulty", Value(BotDificultyDialog::currentDificultyName())},
                {"game_type", Value(t ? TableText::lowerKey(t->getGameType()) : std::string())},
                {"match_result", Value(result)}});
    EventAnalytics event(liked ? "botpartner_like_clicked" : "botpartner_dislike_clicked", std::move(params));
    ExtensionManager::getAnalytics().trackEventObject(event);
}

void GameFinalScreen::ultraWidePortraitAdjust() {
    auto user = DIVUUser::getInstance();
    if (isLandscape() || !user || !user->passportUser()) return;
    // Height beyond 1137 goes above the footer: at 1300 it drops by 163. The shift adds to the
    // present y, so a second call on the same layout would lower it again.
    const double extra = getMaxH() - 1137;
    if (extra <= 0) return;
    for (const auto& child : children())
        if (child->name() == "footer") child->setY(child->y() + extra);
}

}  // namespace zt
