// The chat panel's life cycle: creation, the first opening, sliding in and
// out, the user's switch, typing with the soft keyboard and the input's limits.
#include "graphics/chat/Chat.h"

#include <algorithm>
#include <map>

#include "extension/AdvertsExtension.h"
#include "extension/ExtensionManager.h"
#include "game/DIVUUser.h"
#include "game/GameTraits.h"
#include "game/GameType.h"
#include "graphics/chat/ChatClips.h"
#include "graphics/chat/ChatInteractions.h"
#include "graphics/chat/ChatText.h"
#include "graphics/component/DragableObject.h"
#include "graphics/screen/Dialog.h"
#include "graphics/screen/Screen.h"
#include "graphics/shell/Entry.h"
#include "graphics/table/ChatVocabulary.h"
#include "graphics/table/GameScreen.h"
#include "graphics/table/TableSound.h"
#include "graphics/util/RateLimiter.h"
#include "graphics/util/SwipeTracker.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/InteractiveObject.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/SoftKeyboardEvent.h"
#include "platform/display/Stage.h"
#include "platform/display/TextEvent.h"
#include "platform/loop/EventLoop.h"
#include "platform/native/Clipboard.h"
#include "platform/tween/Tween.h"
#include "utils/Logger.h"
#include "utils/Register.h"
#include "utils/ResourceBundle.h"

namespace zt {

using namespace pf;

namespace {

/// The five parts that move up with the soft keyboard.
const char* const MOVING[] = {"bg", "sc", "bottom", "deactivated_character", "BottomOff"};

// Keyboard state common to every panel in the program. `chatMC` is weak, so it never keeps a
// closed screen's panel alive. The two maps are keyed by the names in MOVING and hold the resting
// and the raised y of each part; each panel's `init` writes them anew, so they describe the panel
// initialised last.
struct Shared {
    bool keyboardActive = false;
    std::weak_ptr<Chat> chatMC;
    std::map<std::string, double> restY, liftedY;
};

Shared& shared() {
    static Shared s;
    return s;
}

// Width of the stage in design units. `resetInitPos` uses it as the panel's closed x, which puts
// the panel's left edge exactly on the right edge of the screen.
double designW() {
    return Screen::isLandscape() ? 1137.5 : 639.8;
}

}  // namespace

// ================================================================ creation

Chat::Chat(MovieClipPtr mc) : mc_(std::move(mc)) {}

// By the time a shared object is destroyed its weak pointers have expired, so `lock` gives null
// for this very panel. The test therefore clears a dead entry and leaves the entry of another
// living panel alone.
Chat::~Chat() {
    owner_.cancelAll();
    if (auto s = shared().chatMC.lock(); !s || s.get() == this) shared().chatMC.reset();
}

// Panels are made here and not by the constructor alone, because `bindSwitch` calls
// `weak_from_this`, which gives nothing until a shared pointer owns the object. The result is
// hidden and only partly wired; `init` does the rest at the first opening.
std::shared_ptr<Chat> Chat::create(const std::shared_ptr<Screen>& parent) {
    auto mc = ClipLibrary::createAs<MovieClip>("Chat");
    // The clip classes are registered on demand: the first request that comes back empty registers
    // them all and asks again.
    if (!mc) {
        ChatClips::registerAll();
        mc = ClipLibrary::createAs<MovieClip>("Chat");
    }
    mc->setName("chat");
    auto chat = std::make_shared<Chat>(mc);
    chat->parentScreen = parent;
    // A screen that keeps the panel in its background opens it this way.
    std::weak_ptr<Chat> weak = chat;
    mc->addEventListener(
        Screen::OPEN_CHAT,
        [weak](pf::Event&) {
            if (auto c = weak.lock()) {
                // `openChat` returns early when the panel is open or sliding, before it reaches
                // its own `popUp`. The second call brings the panel to the front in those cases
                // too.
                c->openChat();
                c->popUp();
            }
        },
        chat->owner_);
    mc->setVisible(false);
    mc->gotoAndStop(1);
    chat->chooseLayout();
    chat->bindSwitch();
    return chat;
}

std::shared_ptr<Chat> Chat::forTable(GameScreen& table) {
    auto chat = create(std::static_pointer_cast<Screen>(table.self()));
    // The panel stands on the table's top layer, above its icons; the table clip's own `chat`
    // element only marks the place.
    DisplayObjectContainer* layer = table.guiLayer.get();
    layer->addChild(chat->mc_);
    chat->resetInitPos();
    chat->mc_->setX(chat->initPos.x);
    return chat;
}

std::shared_ptr<Chat> Chat::forLobby(const std::shared_ptr<Screen>& screen, DisplayObjectContainer& layer) {
    auto chat = create(screen);
    chat->msgMethod = "userSendMessage";
    layer.addChild(chat->mc_);
    chat->resetInitPos();
    chat->mc_->setX(chat->initPos.x);
    return chat;
}

// Picks the portrait frame only; in landscape the frame stays as it is and `init` selects frame 2.
// Without a known user `vip` is false, so a screen of no more than the base height then gets the
// layout with room for the banner.
void Chat::chooseLayout() {
    if (!Screen::isLandscape()) {
        auto user = DIVUUser::getInstance();
        const bool vip = user && user->passportUser();
        // Any screen taller than the design leaves the banner its own room below the panel.
        mc_->gotoAndStop(vip || Screen::getMaxH() > Screen::getBaseH() ? "portrait" : "portrait_ads");
    }
}

// Runs in `create` and again in `init`, after the frame has been chosen. The fixed keys make the
// second run replace the first; with two listeners on one button a tap would flip the switch twice
// and change nothing.
void Chat::bindSwitch() {
    std::weak_ptr<Chat> weak = weak_from_this();
    auto flip = [weak] {
        if (auto c = weak.lock()) c->flipSwitch();
    };
    bindTap(part("top/offChat"), flip, "offChat");
    bindTap(part("BottomOff"), flip, "BottomOff");
}

// ================================================================ helpers

DisplayObjectPtr Chat::childAt(const DisplayObjectPtr& from, const std::string& path) {
    // Walks one name per turn. For "top/offChat" the first slash is at 3, so "top" is looked up
    // and `start` becomes 4; the next search finds none, `slash` becomes 11, "offChat" is looked
    // up and `start` becomes 12, past the end. A missing name, or a step into something that is no
    // container, ends the walk with null.
    DisplayObjectPtr at = from;
    size_t start = 0;
    while (at && start <= path.size()) {
        const auto slash = std::min(path.find('/', start), path.size());
        auto container = std::dynamic_pointer_cast<DisplayObjectContainer>(at);
        at = container ? container->getChildByName(path.substr(start, slash - start)) : nullptr;
        start = slash + 1;
    }
    return at;
}

DisplayObjectPtr Chat::part(const std::string& path) const {
    return childAt(mc_, path);
}

// Null means either that the part is missing or that it is not a movie clip, so callers test the
// result before use.
MovieClipPtr Chat::child(const std::string& path) const {
    return std::dynamic_pointer_cast<MovieClip>(part(path));
}

std::shared_ptr<TextField> Chat::input() const {
    return std::dynamic_pointer_cast<TextField>(part("bottom/chatInput"));
}

// The key, not the object, identifies a tap. Binding a key again replaces its old listener, while
// different keys may share one object: "sc" closes the picker and "liftSc" lowers the keyboard,
// both on the same list. With a null object the old listener is still removed and nothing is
// bound.
void Chat::bindTap(const DisplayObjectPtr& obj, std::function<void()> fn, const std::string& key) {
    unbindTap(key);
    if (!obj) return;
    const ListenerId id = obj->addEventListener(
        MouseEvent::CLICK, [fn = std::move(fn)](Event&) { fn(); }, owner_);
    taps_.push_back({key, obj, id});
}

void Chat::unbindTap(const std::string& key) {
    for (auto it = taps_.begin(); it != taps_.end();) {
        if (it->key == key) {
            // The target is held weakly, so a clip that is already gone just has its entry
            // dropped. `erase` returns the next entry, which is why the iterator advances only in
            // the other branch.
            if (auto t = it->target.lock()) t->removeEventListener(it->id);
            it = taps_.erase(it);
        } else {
            ++it;
        }
    }
}

// Accepts null and objects that take no input, and does nothing for them. `openChat` relies on
// this when there is no table background.
void Chat::setTaps(const DisplayObjectPtr& obj, bool on) const {
    if (auto io = std::dynamic_pointer_cast<InteractiveObject>(obj)) io->setMouseEnabled(on);
}

// Null for a lobby panel and once the parent screen is gone. The pointer does not own the table,
// so it is fetched afresh where needed and not kept across a delayed call.
GameScreen* Chat::ownerTable() const {
    auto p = parentScreen.lock();
    return p && p->isGameTable() ? dynamic_cast<GameScreen*>(p.get()) : nullptr;
}

void Chat::playSound(const std::string& file) const {
    if (file.empty()) return;
    TableSound::play(file);
}

bool Chat::chatDeactivated() {
    return ChatInteractions::chatDeactivated();
}

// The panel the keyboard code acts on, without ownership. It is null after `resetChat` has lowered
// a panel, until `lift` or `setupControls` names one again.
Chat* Chat::chatMC() {
    return shared().chatMC.lock().get();
}

bool Chat::KEYBOARD_ACTIVE() {
    return shared().keyboardActive;
}

// Draws into a transparent bitmap of at least 1 × 1, so a zero or negative size still gives a
// valid image. The matrix is the identity: whatever lies left of or above the object's own origin
// falls outside the picture.
DisplayObjectPtr Chat::getBitmapFromMC(const DisplayObject& obj, int width, int height) {
    auto data = BitmapData::create(std::max(1, width), std::max(1, height), true, 0x00000000);
    data->draw(obj, Matrix(), nullptr, "", nullptr, true);
    return std::make_shared<Bitmap>(data, "auto", true);
}

void Chat::resetInitPos() {
    initPos = Point{designW(), 0};
    placedByOwner_ = false;
}

// Marks the closed position as chosen from outside, so that the first `openChat` does not put the
// default back. The panel itself is not moved here; `openChat` applies `initPos.x` just before
// `init`.
void Chat::updateInitPosX(double x) {
    initPos.x = x;
    placedByOwner_ = true;
}

// ================================================================ initialisation

void Chat::init() {
    // Runs once, from the first `openChat`. The order matters: the frame is chosen before taps are
    // bound and positions are read, and the scroll panel exists before `applySwitch` hides or
    // shows its contents and before the queued entries are added.
    fetchOnSale();
    inited = true;
    setTaps(part("hitbox"), false);
    if (Screen::isLandscape())
        mc_->gotoAndStop(2);
    else
        chooseLayout();
    bindSwitch();
    Screen::addFeedback(part("top/offChat").get());
    setupControls(true);
    if (auto sc = std::dynamic_pointer_cast<Sprite>(part("sc"))) {
        // Measured before the queued entries go in, so the visible window has the size of the
        // empty list as laid out and does not grow with the messages.
        const auto b = sc->getBounds(sc.get());
        // Clipped by a scroll rectangle rather than a mask: a rectangle costs the renderer a clip, a mask a
        // whole offscreen pass in every frame that scrolls.
        scrollPanel = std::make_shared<DragableObject>(sc, nullptr, nullptr, nullptr, nullptr, false, true,
                                                       Rectangle{0, 0, b.width, b.height}, -1, false);
        sc->setScrollRect(Rectangle{0, 0, b.width, b.height});
    }
    applySwitch();
    followSwipes();
    // Adding a child again puts it last, hence in front. The top bar and then the bottom bar end
    // up above the list, whose entries would otherwise cover them.
    for (const char* name : {"top", "bottom"})
        if (auto p = part(name)) {
            mc_->removeChild(p.get());
            mc_->addChild(p);
        }
    // The queue is moved to a local first, so a callback that adds to the member cannot invalidate
    // the loop running over it. The bingo queue is handled the same way, after the ordinary one.
    auto queued = std::move(appendOnInit_);
    appendOnInit_.clear();
    for (auto& add : queued) add();
    auto queuedBingo = std::move(appendBingoOnInit_);
    appendBingoOnInit_.clear();
    for (auto& add : queuedBingo) add();
    mc_->setVisible(true);
    // Read after the layout is chosen, since the heights are those of the current frame. A part at
    // y 900 gets 900 as its resting height and 900 - LIFT as its raised one; parts that are absent
    // get no entry.
    auto& s = shared();
    for (const char* name : MOVING)
        if (auto p = part(name)) {
            s.restY[name] = p->y();
            s.liftedY[name] = p->y() - LIFT;
        }
}

// Wires the controls by key, so it can run again without doubling a listener. `resetFlagra` also
// restores the placeholder text and puts the report button back to frame 1 with its tap; without
// it both are left as they are.
void Chat::setupControls(bool resetFlagra) {
    std::weak_ptr<Chat> weak = weak_from_this();
    // Turns a member function into a tap handler that holds the panel weakly. A handler with a
    // shared pointer would keep the panel alive through its own clips.
    auto on = [weak](void (Chat::*fn)()) {
        return [weak, fn] {
            if (auto c = weak.lock()) (c.get()->*fn)();
        };
    };
    if (auto send = part("bottom/sendButton")) {
        send->setVisible(true);
        bindTap(
            send,
            [weak] {
                if (auto c = weak.lock()) {
                    c->sendMsg();
                    c->closePanels();
                }
            },
            "sendButton");
        Screen::addFeedback(send.get());
    }
    bindTap(part("bottom/emojiButton"), on(&Chat::togglePicker), "emojiButton");
    Screen::addFeedback(part("bottom/emojiButton").get());
    Screen::addFeedback(part("bottom/chatImputHitBox").get());
    bindTap(part("bottom/chatImputHitBox"), on(&Chat::startTyping), "chatImputHitBox");
    for (const char* inert : {"bottom/chatInput", "bottom/chatPlaceHolder"}) setTaps(part(inert), false);
    if (auto holder = std::dynamic_pointer_cast<TextField>(part("bottom/chatPlaceHolder"));
        holder && resetFlagra)
        holder->setText(ResourceBundle::get("typeHere"));
    auto closePicker = [weak] {
        if (auto c = weak.lock()) c->closePanels();
    };
    bindTap(part("sc"), closePicker, "sc");
    bindTap(part("top"), closePicker, "top");
    // The lowering taps go with the first lowering; only a lift outside a table binds them again.
    auto lowerIt = [weak] {
        if (weak.lock()) resetChat();
    };
    bindTap(part("bg"), lowerIt, "liftBg");
    bindTap(part("sc"), lowerIt, "liftSc");
    bindTap(part("top"), lowerIt, "liftTop");
    bindTap(
        part("top/closeButton"),
        [weak] {
            if (auto c = weak.lock()) c->closeChat();
        },
        "closeButton");
    if (resetFlagra) {
        if (auto flag = child("top/flagra")) flag->gotoAndStop(1);
        bindTap(part("top/flagra"), on(&Chat::openReport), "flagra");
    }
    // Makes this the panel that `resetChat` lowers, which matters before any `lift` has set it.
    shared().chatMC = weak;
}

// ================================================================ swipes

void Chat::followSwipes() {
    // One tracker is shared by the press and release handlers: the press stores the start and the
    // release turns it into a direction. A result of 0 is no swipe, a positive one closes an open
    // panel and a negative one opens a closed one.
    auto tracker = std::make_shared<SwipeTracker>();
    std::weak_ptr<Chat> weak = weak_from_this();
    auto now = [] { return EventLoop::current().now(); };
    // A swipe may end anywhere, so its release is followed on the stage from the first press on the panel.
    mc_->on<MouseEvent>(
        MouseEvent::MOUSE_DOWN,
        [weak, tracker, now](MouseEvent& e) {
            auto c = weak.lock();
            if (!c) return;
            tracker->press(e.stageX, e.stageY, now());
            if (c->swipeReleaseFollowed_) return;
            auto* stage = Screen::getStage();
            if (!stage) return;
            // The stage listener is added once and then serves every later press; adding it per
            // press would handle one swipe several times. The flag is set only when a stage was
            // found, so otherwise the next press tries again.
            c->swipeReleaseFollowed_ = true;
            stage->on<MouseEvent>(
                MouseEvent::MOUSE_UP,
                [weak, tracker, now](MouseEvent& up) {
                    const int dir = tracker->release(up.stageX, up.stageY, now());
                    auto panel = weak.lock();
                    if (!panel || dir == 0) return;
                    if (dir > 0 && panel->open)
                        panel->closeChat();
                    else if (dir < 0 && !panel->open)
                        panel->openChat();
                },
                c->owner_);
        },
        owner_);
}

// ================================================================ opening and closing

void Chat::slide(double toX, std::function<void()> done) {
    // The tween belongs to `owner_`, which the destructor cancels, so no slide touches a clip
    // whose panel is gone.
    Tween::to(*mc_, 0.3, {{"x", toX}},
              {.ease = Ease::cubicOut, .onComplete = std::move(done), .owner = owner_});
}

void Chat::openChat(bool isTexting) {
    std::weak_ptr<Chat> weak = weak_from_this();
    auto scrollAndBanner = [this] {
        // Towards the end by 30 units, when the entries are taller than the list.
        if (scrollPanel && scrollPanel->_container) scrollPanel->scrollToBottom(30);
        ExtensionManager::getAds().destroyAd();
        ExtensionManager::getAds().setGlobalBannerEnabled(false);
    };
    // `animating` blocks a second slide, whose start would be measured from a position halfway. A
    // call during a slide only scrolls the list and withdraws the ad; a call on an open panel at
    // most moves the focus to the input.
    if (animating) {
        scrollAndBanner();
        return;
    }
    if (open) {
        if (isTexting) focusInput();
        return;
    }
    animating = true;
    open = true;
    mc_->setVisible(true);
    auto* table = ownerTable();
    // The board tables name their background; the card tables' background is their felt.
    auto background = table ? table->getObj("gameBg") : nullptr;
    if (table && !background) background = table->getObj("table");
    // The table behind takes no taps while the panel slides in; the end of the slide gives them
    // back. The background is held weakly because the table may be gone by then.
    setTaps(background, false);
    if (!inited) {
        if (!placedByOwner_) resetInitPos();
        mc_->setX(initPos.x);
        init();
    }
    // The hitbox is live only while the panel is open, and a tap on it closes the chat. This comes
    // after `init`, which turns its taps off.
    if (auto hit = part("hitbox")) {
        hit->setVisible(true);
        setTaps(hit, true);
        bindTap(
            hit,
            [weak] {
                if (auto c = weak.lock()) c->closeChat();
            },
            "hitbox");
    }
    // Width is read after `init` because the frame decides it. The open position is the closed x
    // less this width: with 639.8 and a top bar 400 wide the panel stops at 239.8.
    const double topW = part("top") ? part("top")->width() : ChatClips::PANEL_W_PORTRAIT;
    std::weak_ptr<DisplayObject> weakBg = background;
    slide(initPos.x - topW, [weak, weakBg] {
        if (auto c = weak.lock()) c->animating = false;
        if (auto c = weak.lock()) c->setTaps(weakBg.lock(), true);
    });
    playSound(CHAT_SFX);
    popUp();
    if (auto flag = child("top/flagra")) {
        flag->gotoAndStop(2);
        if (auto txt = std::dynamic_pointer_cast<TextField>(flag->getChildByName("txt")))
            txt->setText(ResourceBundle::get("flagrate"));
        std::weak_ptr<MovieClip> weakFlag = flag;
        // Cancels a pulse still waiting from an earlier opening, so closing and reopening within a
        // second does not start two.
        flagraStart_.cancel();
        flagraStart_ = owner_.delayedCall(1.0, [weakFlag] {
            auto f = weakFlag.lock();
            // Frame n is shown (n - 2) / 30 seconds after the pulse begins: frame 2 at once, frame
            // 17 after half a second. The calls belong to the button's own owner and end with it.
            if (!f || f->totalFrames() < 2) return;
            // The button's own pulse, once, at 30 frames a second.
            for (int frame = 2; frame <= f->totalFrames(); ++frame)
                f->owner().delayedCall((frame - 2) / 30.0, [weakFlag, frame] {
                    if (auto g = weakFlag.lock()) g->gotoAndStop(frame);
                });
        });
    }
    if (isTexting) focusInput();
    if (table && table->chat().interactions) {
        // The table's own picker gives way to the panel. It is taken out of the field before it is
        // closed, so code that runs during `closePanel` already finds no picker there.
        auto picker = std::move(table->chat().interactions);
        table->chat().interactions.reset();
        picker->closePanel();
    }
    scrollAndBanner();
}

void Chat::closeChat() {
    std::weak_ptr<Chat> weak = weak_from_this();
    auto* table = ownerTable();
    // A close during a slide skips this whole block, so the panel's state and position stay
    // consistent with the slide under way.
    if (!animating) {
        flagraStart_.cancel();
        // The keyboard and the picker go first, while the panel is still in place and counts as
        // open.
        resetChat();
        closePanels();
        if (table) table->chat().forgetPicker();
        animating = true;
        open = false;
        const double topW = part("top") ? part("top")->width() : ChatClips::PANEL_W_PORTRAIT;
        // Adds back the width that `openChat` subtracted, so the panel returns to its closed x. It
        // is hidden only when the slide ends; hiding it earlier would make it vanish at once.
        slide(mc_->x() + topW, [weak] {
            if (auto c = weak.lock()) {
                c->mc_->setVisible(false);
                c->animating = false;
            }
        });
        unbindTap("hitbox");
        if (auto hit = part("hitbox")) {
            hit->setVisible(false);
            setTaps(hit, false);
        }
        bindTap(
            part("bottom/chatImputHitBox"),
            [weak] {
                if (auto c = weak.lock()) c->startTyping();
            },
            "chatImputHitBox");
        playSound(CHAT_SFX);
        Event closed(Event::CLOSE);
        mc_->dispatchEvent(closed);
        if (Screen::isLandscape()) ExtensionManager::getAds().showAd();
    }
    if (table) table->chat().setChatAndEmojiIcon();
    ExtensionManager::getAds().setGlobalBannerEnabled(true);
}

// Moves the panel in front of its siblings by adding it again as the last child. `mc_` shares
// ownership of the clip, so it survives the moment without a parent.
void Chat::popUp() {
    if (auto* p = mc_->parent()) {
        p->removeChild(mc_.get());
        p->addChild(mc_);
    }
}

// The member is emptied before `closePanel` runs, so a call that comes back here during the
// closing finds nothing left to close. Without an open picker it does nothing.
void Chat::closePanels() {
    if (chatInteraction) {
        auto picker = std::move(chatInteraction);
        chatInteraction.reset();
        picker->closePanel();
    }
}

void Chat::togglePicker() {
    if (chatInteraction) {
        closePanels();
        return;
    }
    auto self = shared_from_this();
    // The picker is kept in `chatInteraction`, and that field alone decides whether the next tap
    // opens or closes. It is placed against the bottom bar once it is open.
    chatInteraction = ChatInteractions::create(self, mc_);
    chatInteraction->openPanel();
    chatInteraction->setPanelPosition(part("bottom"), false);
}

// ================================================================ the switch

void Chat::flipSwitch() {
    // The new value must be stored before `applySwitch`, which asks `chatDeactivated` again
    // instead of being told the state. Saving makes the choice outlast this panel.
    auto& store = Register::getInstance();
    store.setValue("chatDeactivated", Value(!chatDeactivated()));
    store.save();
    applySwitch();
}

// Brings the parts into line with the stored switch and can be called any number of times. The
// figure is created at the first switching off and afterwards only shown or hidden, which the test
// for zero children ensures.
void Chat::applySwitch() {
    const bool off = chatDeactivated();
    if (auto holder = std::dynamic_pointer_cast<DisplayObjectContainer>(part("deactivated_character"))) {
        holder->setVisible(off);
        if (off && holder->numChildren() == 0)
            if (auto shh = ChatInteractions::newEmoji("(Shh)")) {
                shh->setScale(1.7);
                holder->addChild(shh);
            }
    }
    if (auto bar = part("BottomOff")) bar->setVisible(off);
    if (auto sw = child("top/offChat")) sw->gotoAndStop(off ? 2 : 1);
    if (auto b = part("bottom")) b->setVisible(!off);
    if (scrollPanel && scrollPanel->_container) scrollPanel->_container->setVisible(!off);
}

// ================================================================ typing

void Chat::startTyping() {
    // A text too long to send is not offered for pasting.
    if (ChatText::length(Clipboard::text()) > MAX_CHARS) Clipboard::clear();
    closePanels();
    auto tf = input();
    if (!tf) return;
    std::weak_ptr<Chat> weak = weak_from_this();
    // The field outlives each round of typing, so both keyboard listeners are added on the first
    // call only; otherwise every tap on the input would add another pair.
    if (!tf->hasEventListener(SoftKeyboardEvent::SOFT_KEYBOARD_ACTIVATE)) {
        tf->addEventListener(
            SoftKeyboardEvent::SOFT_KEYBOARD_ACTIVATE,
            [weak](Event&) {
                if (auto c = weak.lock()) c->lift();
            },
            owner_);
        tf->addEventListener(
            SoftKeyboardEvent::SOFT_KEYBOARD_DEACTIVATE,
            [weak](Event&) {
                auto c = weak.lock();
                // `activated` is true from `lift` until the lowering. When `resetChat` drops the
                // focus itself, it has already cleared the flag, so the keyboard's closing does
                // not lower the panel a second time.
                if (c && c->activated) {
                    c->activated = false;
                    c->lower();
                }
            },
            owner_);
    }
    focusInput();
    tf->requestSoftKeyboard();
}

void Chat::focusInput() {
    auto tf = input();
    if (!tf) return;
    if (auto holder = std::dynamic_pointer_cast<TextField>(part("bottom/chatPlaceHolder"))) {
        holder->setText("");
        holder->setMouseEnabled(false);
    }
    if (auto* stage = Screen::getStage()) stage->setFocus(tf.get());
    std::weak_ptr<Chat> weak = weak_from_this();
    // The test for one listener stands for all three, which are added together. Whoever removes or
    // adds one of them alone must change this test.
    if (!tf->hasEventListener(TextEvent::TEXT_INPUT)) {
        tf->addEventListener(
            TextEvent::TEXT_INPUT,
            [weak](Event& e) {
                if (auto c = weak.lock()) c->onTextInput(e);
            },
            owner_);
        tf->addEventListener(
            KeyboardEvent::KEY_DOWN,
            [weak](Event& e) {
                auto* k = dynamic_cast<KeyboardEvent*>(&e);
                if (auto c = weak.lock(); c && k && k->keyCode == 13) c->sendMsg();
            },
            owner_);
        // A paste goes in whole; the field keeps its first characters a moment later.
        tf->addEventListener(
            TextEvent::PASTE,
            [weak](Event&) {
                auto c = weak.lock();
                if (!c) return;
                c->owner_.delayedCall(0.01, [weak] {
                    if (auto later = weak.lock()) later->onPaste();
                });
            },
            owner_);
    }
}

void Chat::onTextInput(Event& e) {
    auto* te = dynamic_cast<TextEvent*>(&e);
    auto tf = input();
    if (!te || !tf) return;
    // Pasted text passes here, since `onPaste` shortens it afterwards. Where cheats are allowed,
    // typing has no limit either.
    if (te->pasted || Entry::isCheatAllowed()) return;
    // Lengths come from `ChatText::length` on both sides of the sum. A field holding MAX_CHARS - 1
    // still takes one character but refuses two, and refused text is dropped as a whole.
    const size_t inserted = ChatText::length(te->text);
    if (ChatText::length(tf->text()) + inserted > MAX_CHARS) {
        e.preventDefault();
        if (!limitMessage_) {
            limitMessage_ = Screen::showOverlay(ResourceBundle::get("chatMessageLimit"));
        } else {
            if (auto* p = limitMessage_->parent()) p->removeChild(limitMessage_.get());
            limitMessage_.reset();
        }
    }
}

void Chat::onPaste() {
    auto tf = input();
    if (tf && ChatText::length(tf->text()) > MAX_CHARS) tf->setText(ChatText::first(tf->text(), PASTE_KEEP));
}

void Chat::lift() {
    auto& s = shared();
    activated = true;
    std::weak_ptr<Chat> weak = weak_from_this();
    // `resetChat` does nothing until `keyboardActive` is set, so for the 0.2 seconds that the
    // parts take to rise a tap on the panel cannot send them down again.
    owner_.delayedCall(0.2, [weak] {
        if (weak.lock()) shared().keyboardActive = true;
    });
    // In games whose chat is room-wide the parts stay where they are; only the two flags record
    // that the keyboard is up.
    if (GameTraits::ofExactKey(GameType::getCurrentGame().value_or("")).chatIsRoomWide) return;
    // `resetChat` clears this pointer at each lowering. Without setting it again, the second lift
    // of the same panel could not be lowered.
    s.chatMC = weak;
    if (!ownerTable()) {
        auto lowerIt = [weak] {
            if (weak.lock()) resetChat();
        };
        bindTap(part("bg"), lowerIt, "liftBg");
        bindTap(part("sc"), lowerIt, "liftSc");
        bindTap(part("top"), lowerIt, "liftTop");
    }
    for (const char* name : MOVING)
        if (auto p = part(name); p && s.liftedY.count(name))
            Tween::to(*p, 0.2, {{"y", s.liftedY[name]}}, {.owner = owner_});
}

void Chat::lower() {
    resetChat();
}

// Static, because it acts on the panel named in the shared state and not on a caller's. It returns
// at once when no keyboard is active or that panel is gone, so it may be called freely, as
// `closeChat` does.
void Chat::resetChat() {
    auto& s = shared();
    auto chat = s.chatMC.lock();
    if (!s.keyboardActive || !chat) return;
    for (const char* key : {"liftBg", "liftSc", "liftTop"}) chat->unbindTap(key);
    for (const char* name : MOVING)
        if (auto p = chat->part(name)) {
            // Ends a lift still running on the part; otherwise two tweens would pull its y in
            // opposite directions. The part then returns to the height `init` recorded.
            Tween::killTweensOf(*p);
            if (s.restY.count(name)) Tween::to(*p, 0.2, {{"y", s.restY[name]}}, {.owner = chat->owner_});
        }
    // Cleared before the focus goes: the keyboard's going down comes back here.
    s.chatMC.reset();
    s.keyboardActive = false;
    chat->activated = false;
    if (auto* stage = Screen::getStage()) stage->setFocus(nullptr);
}

}  // namespace zt
