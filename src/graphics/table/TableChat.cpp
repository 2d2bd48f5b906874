// Table chat: lines, emojis, quick chats and reactions shown at the seats,
// flood control and the bots' reactions; the chat panel and the picker come
// from the chat subsystem (TablePanels) and the table works without them.
// The table's published chat calls and hooks forward here.
#include "graphics/table/TableChat.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "avatar/Avatar.h"
#include "game/DIVUUser.h"
#include "game/GameTraits.h"
#include "graphics/screen/ScreenInternal.h"
#include "graphics/table/ChatVocabulary.h"
#include "graphics/table/FloatingEmoji.h"
#include "graphics/table/GameMenu.h"
#include "graphics/table/GameScreen.h"
#include "graphics/table/TableClips.h"
#include "graphics/table/TablePanels.h"
#include "graphics/table/TableSound.h"
#include "graphics/table/TableText.h"
#include "graphics/util/AnimationPlayer.h"
#include "graphics/util/ExternalMovieClipsLoader.h"
#include "graphics/util/RateLimiter.h"
#include "platform/display/MouseEvent.h"
#include "platform/loop/EventLoop.h"
#include "utils/Random.h"
#include "utils/Register.h"
#include "utils/RemoteConfigFirebase.h"

namespace zt {

using detail::screen::removeFromParent;

namespace {

/// The first n characters (not bytes) of a UTF-8 text.
std::string firstChars(const std::string& s, size_t n) {
    // The lead byte of each character tells its length: below 0x80 one byte, below 0xE0 two, below
    // 0xF0 three, otherwise four. For the bytes C3 A9 21 and n = 1, i moves to 2 and the result is
    // C3 A9, so no character is cut in half.
    size_t count = 0, i = 0;
    while (i < s.size() && count < n) {
        const auto c = static_cast<unsigned char>(s[i]);
        i += c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        ++count;
    }
    // A sequence broken off at the end of the text can carry i past its size, hence the clamp.
    return s.substr(0, std::min(i, s.size()));
}

size_t charCount(const std::string& s) {
    // Continuation bytes have 10 as their top two bits; counting the other bytes counts
    // characters. C3 A9 21 gives 2.
    size_t count = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++count;
    return count;
}

// Without an event loop the time is 0, so the age computed in floodAllows cannot become positive
// and no limiter counts as idle.
int64_t wallNow() {
    auto* loop = pf::EventLoop::currentOrNull();
    return loop ? loop->wallNow() : 0;
}

// A missing child is ignored. A movie clip is also stopped on its first frame, so it does not play
// on while hidden.
void hideChild(pf::DisplayObjectContainer& clip, const std::string& name) {
    if (auto c = clip.getChildByName(name)) {
        if (auto mc = std::dynamic_pointer_cast<pf::MovieClip>(c)) mc->gotoAndStop(1);
        c->setVisible(false);
    }
}

/// The flood limiter's settings: remote "CHAT_MAX_RATE" lines per "CHAT_RATE_WINDOW" seconds.
double floodCapacity() {
    // Read again for each text line, but handed to a limiter only when that limiter is made: a
    // changed remote value reaches a sender with his next new limiter.
    return RemoteConfigFirebase::getInt("CHAT_MAX_RATE", 2);
}
double floodWindow() {
    return RemoteConfigFirebase::getInt("CHAT_RATE_WINDOW", 10);
}

}  // namespace

void GameScreen::addChatMethods(pf::MethodTable& t) {
    t.add("userMessage", &GameScreen::userMessage)
        .add("anonymousMessage", &GameScreen::anonymousMessage, {false})
        .add("showFloodIcon", &GameScreen::showFloodIcon)
        .add("showProposeChatConfirmation", &GameScreen::showProposeChatConfirmation);
}

// attemptReaction also enters here through the table, so the bots' lines take the same path as the
// players' lines.
void GameScreen::userMessage(const std::string& userName, const std::string& msg, const std::string& pos) {
    chat_.userMessage(userName, msg, pos);
}

// The second argument has no effect here.
void GameScreen::anonymousMessage(const std::string& msg, bool) {
    chat_.anonymousMessage(msg);
}

void GameScreen::showFloodIcon(const std::string& userName) {
    chat_.showFloodIcon(userName);
}

void GameScreen::showProposeChatConfirmation() {
    GameMenu::showProposeChatConfirmation();
}

// Does nothing by default, so the balloon stays where it stands. showBallon calls it after the
// text is set and before the balloon becomes visible, which lets an override move it unseen.
void GameScreen::setBallonPosition(const pf::DisplayObjectPtr&, const std::string&) {}

void GameScreen::adjustBaloonTextY(pf::TextField& msg) {
    chat_.adjustBaloonTextY(msg);
}

bool GameScreen::canOpenChat() const {
    return Screen::canOpenChat();
}

void GameScreen::openChat() {
    chat_.openChat();
}

void GameScreen::openInteractions(pf::Event*) {
    chat_.openInteractions();
}

std::shared_ptr<TableChatPanel> GameScreen::appendMsgOnChat(const std::string& userName,
                                                            const std::string& msg) {
    return chat_.appendMsgOnChat(userName, msg);
}

std::shared_ptr<TableChatPanel> GameScreen::appendEmojisOnChat(const std::string& userName,
                                                               const std::vector<std::string>& emojis) {
    return chat_.appendEmojisOnChat(userName, emojis);
}

std::shared_ptr<TableChatPanel> GameScreen::appendPremadeMsgOnChat(const std::string& userName,
                                                                   const std::string& msg) {
    return chat_.appendPremadeMsgOnChat(userName, msg);
}

// ================================================================ receiving a line

void TableChat::userMessage(const std::string& userName, const std::string& msg, const std::string& pos) {
    // A player who switched the chat off sees nothing of it, bots and own lines included.
    if (ChatVocabulary::chatDeactivated()) return;
    // The first check that matches decides, so the order matters for a line that would pass more
    // than one. What matches none is free text, the one kind that goes through the flood limiter
    // and is withheld from an underage user.
    if (ChatVocabulary::isValidEmoji(msg)) {
        showEmojiLine(userName, msg, pos);
    } else if (ChatVocabulary::isValidPremadeMsg(msg)) {
        showQuickChat(userName, msg, pos);
    } else if (ChatVocabulary::isValidReactionMsg(msg)) {
        showReaction(userName, msg, pos);
    } else {
        // Returns from the whole method, so for this user the panel neither gets the line nor pops
        // up.
        if (auto user = DIVUUser::getInstance(); user && user->isUnderage) return;
        showTextLine(userName, msg, pos);
    }
    // Reached after each of the four kinds, even when the helper above dropped the line.
    if (auto panel = getChatPanel()) panel->popUp();
}

void TableChat::showEmojiLine(const std::string& userName, const std::string& line, const std::string& pos) {
    const auto codes = ChatVocabulary::getEmojis(line);
    // While the final screen is on display it takes the emojis itself; they neither float at the
    // seat nor enter the chat panel.
    if (table_.matchEnd().finalScreen && table_.matchEnd().finalScreen->stage()) {
        for (const auto& code : codes)
            TablePanels::hooks().showEmojiFinalScreen(*table_.matchEnd().finalScreen, code, pos);
        return;
    }
    // A seat without this avatar object just shows no floating emoji; the line still goes to the
    // panel below.
    if (auto avatar = table_.getObj("avatar_hide_" + TableText::upperKey(pos)))
        for (const auto& code : codes)
            FloatingEmoji::show(code, avatar, avatar->parent() ? *avatar->parent() : table_, true, &table_);
    table_.appendEmojisOnChat(userName, codes);
}

void TableChat::showQuickChat(const std::string& userName, const std::string& code, const std::string& pos) {
    // Logged before the balloon is looked up, so a seat without a balloon still has its line in
    // the panel.
    table_.appendPremadeMsgOnChat(userName, code);
    auto balloon = getBallon(pos);
    if (!balloon) return;
    // Quick chats use frame 2 of the balloon and free text uses frame 1. The balloon is reused, so
    // the emoji of an earlier quick chat has to go first or the two would lie on top of each
    // other.
    balloon->gotoAndStop(2);
    removeFromParent(balloon->getChildByName("emoji"));
    const auto emojis = ChatVocabulary::convertPremadeCodeToEmoji(code);
    auto msg = std::dynamic_pointer_cast<pf::TextField>(balloon->getChildByName("msg"));
    // Without the emoji movie the balloon shows the text alone.
    if (auto emoji = ExternalMovieClipsLoader::getEmojiMovieClip(); emoji && emojis && !emojis->empty()) {
        const int frame = ChatVocabulary::emojiFrame(emojis->front());
        // A code whose frame lies outside the movie leaves the balloon with its text alone.
        if (frame > 0 && frame <= emoji->totalFrames()) {
            emoji->setName("emoji");
            hideChild(*emoji, "vip2");
            hideChild(*emoji, "newTag");
            emoji->gotoAndStop(frame);
            const double size = 48;
            // Scales to a height of 48: a movie 96 high gets 0.5. A height of 0 is left alone, as
            // it would divide by zero.
            if (emoji->height() > 0) emoji->setScale(size / emoji->height());
            const double textX = msg ? msg->x() : size + 8;
            const double textY = msg ? msg->y() + msg->height() / 2 : size / 2 + 8;
            emoji->setX(textX - size - 2);
            emoji->setY(textY - size / 2);
            emoji->setMouseEnabled(false);
            balloon->addChild(emoji);
        }
    }
    // A code without a text shows an empty balloon text.
    showBallon(balloon, pos, ChatVocabulary::convertPremadeCodeToMsg(code).value_or(""));
}

void TableChat::showReaction(const std::string& userName, const std::string& line, const std::string& pos) {
    // One reaction at a seat at a time; another one meanwhile is dropped, not queued.
    if (std::find(reactionAnimationPos.begin(), reactionAnimationPos.end(), pos) !=
        reactionAnimationPos.end())
        return;
    const std::string name = ChatVocabulary::reactionName(line);
    pf::MovieClipPtr clip = ExternalMovieClipsLoader::getReactionsMovieClip();
    const auto user = DIVUUser::getInstance();
    // The user's own line is recognised by alias. An empty alias matches nobody, so a nameless
    // sender is not taken for the user.
    const bool own = user && !user->alias.empty() && userName == user->alias;
    // Until the reactions package has loaded nothing shows and the seat stays free.
    if (!clip) {
        if (own) rememberReaction(name);
        return;
    }
    if (clip->frameOfLabel(name) > 0)
        clip->gotoAndStop(name);
    else
        clip = TableClips::reactionStandIn(name);
    // Marked after the last early return: a return between here and the handing over of the done
    // callback would leave the seat busy and block its later reactions.
    reactionAnimationPos.push_back(pos);
    TableSound::play(ChatVocabulary::reactionSound(name));

    // At the avatar's centre, kept inside the design space.
    pf::Point centre{75, 75};
    // The avatar's position is in its parent's coordinates, so it goes through global ones into
    // those of the GUI layer, where the clip is added. Without an avatar the point (75, 75) stays.
    if (auto avatar = table_.getObj("avatar_hide_" + TableText::upperKey(pos)); avatar && avatar->parent())
        centre = table_.guiLayer->globalToLocal(avatar->parent()->localToGlobal({avatar->x(), avatar->y()}));
    const double designW = Screen::isLandscape() ? 1137 : 640;
    // In portrait x is held between 75 and 565, so an avatar at 620 gives 565. For y there is just
    // the upper edge, at 75.
    centre.x = std::clamp(centre.x, 75.0, designW - 75);
    centre.y = std::max(centre.y, 75.0);
    if (auto block = clip->getChildByName("vipBlock")) block->setVisible(false);
    table_.guiLayer->addChild(clip);
    // The clip's origin need not be its top left corner, so its bounds in its own coordinates are
    // used. With bounds starting at -20 and 100 wide the middle is at 30, and a centre of 200 sets
    // x to 170.
    const pf::Rectangle bounds = clip->getBounds(clip.get());
    clip->setX(centre.x - (bounds.x + bounds.width / 2));
    clip->setY(centre.y - (bounds.y + bounds.height / 2));

    // The callback runs later and must not keep the table or the clip alive, so it holds both
    // weakly and frees the seat only if the table still exists.
    std::weak_ptr<GameScreen> weak = std::static_pointer_cast<GameScreen>(table_.self());
    std::weak_ptr<pf::MovieClip> weakClip = clip;
    auto done = [weak, weakClip, pos] {
        removeFromParent(weakClip.lock());
        if (auto t = weak.lock()) {
            auto& busy = t->chat().reactionAnimationPos;
            busy.erase(std::remove(busy.begin(), busy.end(), pos), busy.end());
        }
    };
    // A clip with an inner "reaction" movie hands done to the animation player; one without it is
    // removed after one second.
    if (auto inner = std::dynamic_pointer_cast<pf::MovieClip>(clip->getChildByName("reaction")))
        AnimationPlayer::play(inner, 2, -1, 30, false, -1, done);
    else
        table_.owner().delayedCall(1.0, done);

    // A reaction dropped because its seat was busy does not get this far and is not remembered.
    if (own) rememberReaction(name);
}

void TableChat::rememberReaction(const std::string& name) {
    // Every reaction the user sends is kept, oldest first; only a length no user reaches in
    // years of play drops the oldest, so the store never grows without end.
    auto& store = Register::getInstance();
    // The names are copied into a new list, so the list the store gave out is not changed in
    // place. A stored value that is not a list counts as no history.
    auto kept = pf::List::make();
    if (auto old = store.getValue("lastReactionUsed"); old.isList())
        for (const auto& v : *old.list()) kept->push(v);
    kept->push(pf::Value(name));
    // The excess is taken from the front, where the oldest names are: with 50001 names the first
    // one goes.
    if (kept->size() > LAST_REACTIONS_KEPT)
        kept->erase(kept->begin(), kept->begin() + static_cast<long>(kept->size() - LAST_REACTIONS_KEPT));
    store.setValue("lastReactionUsed", pf::Value(kept));
    store.save();
}

void TableChat::showTextLine(const std::string& userName, const std::string& msg, const std::string& pos) {
    // Asked once for each line, because a line that passes uses up part of the sender's allowance.
    // A refused line reaches neither the balloon nor the panel; the sender's flood icon shows
    // instead.
    if (!floodAllows(userName)) {
        showFloodIcon(userName);
        return;
    }
    auto balloon = getBallon(pos);
    if (balloon) {
        balloon->gotoAndStop(1);
        removeFromParent(balloon->getChildByName("emoji"));
    }
    table_.appendMsgOnChat(userName, msg);
    if (balloon) showBallon(balloon, pos, msg);
}

bool TableChat::floodAllows(const std::string& userName) {
    const double capacity = floodCapacity(), window = floodWindow();
    const int64_t now = wallNow();
    // A limiter left alone long enough is full again: forgetting it changes nothing.
    const double refillMs = capacity > 0 ? window * 1000 * (capacity + 1) / capacity : 0;
    // With capacity 2 and window 10, refillMs is 10 * 1000 * 3 / 2 = 15000: the full window plus
    // the time for one more line. The sender's own limiter is passed over, as it is about to be
    // used.
    for (auto it = rateLimiterLastUse_.begin(); it != rateLimiterLastUse_.end();) {
        if (it->first != userName && static_cast<double>(now - it->second) > refillMs) {
            // Both maps hold the same senders, so they are changed together. The limiter goes
            // first, because it->first belongs to the entry that the next line erases.
            rateLimiterPerUser.erase(it->first);
            it = rateLimiterLastUse_.erase(it);
        } else {
            ++it;
        }
    }
    // Just a new sender needs room. With 32 limiters kept, the one used longest ago is dropped,
    // leaving 31 plus the new one.
    if (!rateLimiterPerUser.count(userName) && rateLimiterPerUser.size() >= RATE_LIMITERS_KEPT) {
        auto oldest = std::min_element(rateLimiterLastUse_.begin(), rateLimiterLastUse_.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
        if (oldest != rateLimiterLastUse_.end()) {
            rateLimiterPerUser.erase(oldest->first);
            rateLimiterLastUse_.erase(oldest);
        }
    }
    auto& limiter = rateLimiterPerUser[userName];
    // The lookup above inserts an empty pointer for a new sender, which is filled here.
    if (!limiter) limiter = std::make_shared<RateLimiter>(capacity, window);
    // Noted for refused lines too, so a sender who keeps writing does not become idle and get a
    // fresh limiter.
    rateLimiterLastUse_[userName] = now;
    return limiter->tryConsume();
}

// ================================================================ balloons

pf::MovieClipPtr TableChat::getBallon(const std::string& pos) const {
    const std::string seat = TableText::upperKey(pos);
    // Before the match a seat without a waiting balloon falls through to its match balloon.
    if (!table_.gameBegan)
        if (auto waiting = table_.getObjAs<pf::MovieClip>("msg_waiting_" + seat)) return waiting;
    return table_.getObjAs<pf::MovieClip>("msg_" + seat);
}

void TableChat::showBallon(const pf::MovieClipPtr& ballon, const std::string& pos, const std::string& text) {
    if (!ballon) return;
    // An earlier fade at this seat has to stop first: left running, it would dim the new text and
    // hide the balloon before its time.
    if (auto it = fadeAnimMap.find(pos); it != fadeAnimMap.end()) {
        if (it->second) it->second->kill();
        fadeAnimMap.erase(it);
    }
    // Up to 33 characters are shown whole. A text of 34 is cut to 30 plus three dots, so the
    // result is never longer than 33.
    const std::string shown = charCount(text) > 33 ? firstChars(text, 30) + "..." : text;
    auto msg = std::dynamic_pointer_cast<pf::TextField>(ballon->getChildByName("msg"));
    if (msg) msg->setText(shown);
    // A fade stopped halfway leaves the balloon partly transparent.
    ballon->setAlpha(1);
    // Comes after the text is set, since the offset depends on its number of lines.
    if (msg) table_.adjustBaloonTextY(*msg);
    std::weak_ptr<GameScreen> weak = std::static_pointer_cast<GameScreen>(table_.self());
    std::weak_ptr<pf::MovieClip> weakBallon = ballon;
    // An entry means that the listener of an earlier showing is still attached; a second one would
    // handle each tap twice.
    if (!ballonTaps_.count(ballon.get())) {
        // A tap on the balloon opens the chat panel (the problem report does not hold it back).
        ballonTaps_[ballon.get()] = ballon->addEventListener(
            pf::MouseEvent::CLICK,
            [weak, weakBallon](pf::Event&) {
                auto t = weak.lock();
                auto b = weakBallon.lock();
                if (!t || !b) return;
                if (auto panel = t->chat().getChatPanel()) panel->openChat();
                // Just hides the balloon: the fade runs on, and its end removes the listener and
                // the map entries.
                b->setVisible(false);
            },
            table_.owner());
    }
    // Needed at each showing, because the end of a fade switches the mouse off.
    ballon->setMouseEnabled(true);
    table_.setBallonPosition(ballon, pos);
    ballon->setVisible(true);
    table_.moveToTop(ballon);
    fadeAnimMap[pos] = pf::Tween::to(*ballon, 1.0, {{"alpha", 0}},
                                     {.delay = 3.0,
                                      .onComplete =
                                          [weak, weakBallon, pos] {
                                              // The chat part is reached through the locked table
                                              // that owns it; a captured this could outlive both.
                                              auto t = weak.lock();
                                              auto b = weakBallon.lock();
                                              if (!t) return;
                                              if (b) {
                                                  b->setVisible(false);
                                                  // Leaves the hidden balloon opaque and without taps,
                                                  // ready for its next showing.
                                                  b->setAlpha(1);
                                                  b->setMouseEnabled(false);
                                                  auto& taps = t->chat().ballonTaps_;
                                                  if (auto it = taps.find(b.get()); it != taps.end()) {
                                                      b->removeEventListener(it->second);
                                                      // The key is a bare address. If it stayed, the next
                                                      // showing would attach no listener, and neither
                                                      // would another balloon that later got the same
                                                      // address.
                                                      taps.erase(it);
                                                  }
                                              }
                                              t->chat().fadeAnimMap.erase(pos);
                                          },
                                      .owner = table_.owner()});
}

// A single line starts lower than wrapped text, by 7.5 in the compact balloon and by 10 in the
// other. An empty text counts as one line.
void TableChat::adjustBaloonTextY(pf::TextField& msg) {
    const bool compact = table_.gameTraits().compactBalloon;
    const bool oneLine = msg.numLines() <= 1;
    if (compact)
        msg.setY(oneLine ? 7 : -0.5);
    else
        msg.setY(oneLine ? 13.45 : 3.45);
}

// ================================================================ system lines and the flood icon

void TableChat::anonymousMessage(const std::string& msg) {
    // An empty switch name means that system lines are always let through to the panel; otherwise
    // the stored boolean of that name must be true.
    const std::string& logSwitch = table_.gameTraits().chatLogSwitch;
    if (!logSwitch.empty() && !Register::getInstance().getBoolean(logSwitch)) return;
    if (auto panel = getChatPanel()) panel->appendSystemMsg(msg);
}

// Null when the user has no avatar here, or when the avatar has no movie clip of this name.
std::shared_ptr<pf::MovieClip> TableChat::floodIconOf(const std::string& userName) {
    auto avatar = table_.getAvatar(userName);
    if (!avatar) return nullptr;
    return std::dynamic_pointer_cast<pf::MovieClip>(avatar->getChildByName("mini_balloon"));
}

void TableChat::showFloodIcon(const std::string& userName) {
    auto icon = floodIconOf(userName);
    if (!icon) return;
    icon->setVisible(true);
    // The avatar may leave the table within the two seconds, so the delayed call does not hold its
    // icon.
    std::weak_ptr<pf::MovieClip> weak = icon;
    table_.owner().delayedCall(2.0, [weak] {
        if (auto i = weak.lock()) i->setVisible(false);
    });
}

// ================================================================ bots' reactions

void TableChat::attemptReaction(const std::vector<std::string>& oppBotReactions,
                                const std::vector<std::string>& partnerBotReactions) {
    // The number and order of the draws are part of what a seed replays: chance, then partner or
    // opponent if there is a choice, then side, then code. An added draw would change the outcome
    // of a given seed.
    Random& random = reactionDraws;
    // With a chance of 15 a draw of 0.10 goes on and one of 0.15 stops; a chance of 0 lets no bot
    // react.
    if (random.getNext() * 100 >= RemoteConfigFirebase::getInt("BOT_REACTION_CHANCE", 15)) return;
    std::string seat;
    const std::vector<std::string>* list = &oppBotReactions;
    // With two seats the opponent sits at NORTH and the partner list is not used. Otherwise NORTH
    // is the partner: given partner reactions he gets half of the cases and WEST and EAST a
    // quarter each; without them the two sides share evenly.
    if (table_.getDirections().size() == 2) {
        seat = "NORTH";
    } else if (!partnerBotReactions.empty() && random.getNext() < 0.5) {
        seat = "NORTH";
        list = &partnerBotReactions;
    } else {
        seat = random.getNext() < 0.5 ? "WEST" : "EAST";
    }
    // The chosen list can be empty, and then there is no index to draw.
    if (list->empty()) return;
    const auto& code = (*list)[static_cast<size_t>(random.nextIndex(static_cast<int>(list->size())))];
    table_.userMessage(table_.getNick(seat), code, seat);
}

// ================================================================ icons, panel and picker

std::shared_ptr<TableChatPanel> TableChat::getChatPanel() {
    // Kept once made. As long as the hook gives none, each call asks it again, so a panel that
    // becomes available later is still picked up.
    if (!chatPanel) chatPanel = TablePanels::hooks().chatPanel(table_);
    return chatPanel;
}

void TableChat::openChat() {
    if (!table_.canOpenChat()) return;
    if (auto panel = getChatPanel()) {
        panel->openChat();
        panel->popUp();
        return;
    }
    // Names the base class on purpose: a plain table_.openChat() would lead back here through
    // GameScreen::openChat without end.
    table_.Screen::openChat();
}

void TableChat::openChatClicked() {
    table_.openChat();
}

void TableChat::setChatAndEmojiIcon() {
    // Chat switched off is handled before the table's trait, so the icons show it even at a table
    // without chat. Either icon may be missing.
    if (ChatVocabulary::chatDeactivated()) {
        if (chatIcon) chatIcon->gotoAndStop(2);
        if (emojiIcon) emojiIcon->setVisible(false);
        return;
    }
    // A table without chat leaves both icons as they are.
    if (!table_.gameTraits().hasTableChat) return;
    if (chatIcon) chatIcon->gotoAndStop(1);
    if (emojiIcon) {
        emojiIcon->setVisible(true);
        emojiIcon->gotoAndStop(2);
        hideChild(*emojiIcon, "vip2");
        hideChild(*emojiIcon, "newTag");
    }
}

void TableChat::openInteractions() {
    if (interactions) {
        // The member is emptied before closePanel, so a pickerClosed call during the closing finds
        // nothing to set aside, while the local pointer keeps the picker alive until closePanel
        // returns.
        auto open = std::move(interactions);
        interactions.reset();
        open->closePanel();
        return;
    }
    auto picker = TablePanels::hooks().chatPicker(table_, getChatPanel());
    if (!picker) return;
    interactions = picker;
    picker->openPanel();
    picker->setPanelPosition(emojiIcon,
                             table_.gameTraits().emojiBottomLeftInLandscape && Screen::isLandscape());
}

void TableChat::forgetPicker() {
    // Null is not stored, so the list holds real pickers only.
    if (interactions) forgotten_.push_back(std::move(interactions));
    interactions.reset();
}

void TableChat::pickerClosed(const TableChatPicker& picker) {
    // Moves the current picker to the forgotten ones first, so that the erase below finds the
    // closed picker whether it was the current one or set aside earlier.
    forgetPicker();
    // This may drop the last owner of the picker, so the reference must not be used after it.
    std::erase_if(forgotten_, [&](const auto& p) { return p.get() == &picker; });
}

std::shared_ptr<TableChatPanel> TableChat::appendMsgOnChat(const std::string& userName,
                                                           const std::string& msg) {
    // Null is a valid result: without a panel the line is not logged, while balloons and floating
    // emojis still show.
    auto panel = getChatPanel();
    if (panel) panel->appendMsg(userName, msg);
    return panel;
}

std::shared_ptr<TableChatPanel> TableChat::appendEmojisOnChat(const std::string& userName,
                                                              const std::vector<std::string>& emojis) {
    auto panel = getChatPanel();
    if (panel) panel->appendEmojis(userName, emojis);
    return panel;
}

std::shared_ptr<TableChatPanel> TableChat::appendPremadeMsgOnChat(const std::string& userName,
                                                                  const std::string& msg) {
    auto panel = getChatPanel();
    // The panel gets the code as it came; showQuickChat turns it into text for the balloon alone.
    if (panel) panel->appendPremadeMsg(userName, msg);
    return panel;
}

}  // namespace zt
