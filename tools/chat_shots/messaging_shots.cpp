// The messaging screen's pictures: the conversation list, the new-conversation
// list, search results, a conversation with its menu and its emoji panel, and
// the empty list, in both orientations.
#include "messaging_shots.h"

#include <cstdlib>

#include "TableStage.h"
#include "graphics/chat/ChatSeams.h"
#include "graphics/chat/messaging/FalatrixScreen.h"
#include "graphics/chat/messaging/MessagingSeams.h"
#include "graphics/chat/messaging/PrivateMessages.h"
#include "graphics/util/ExternalMovieClipsLoader.h"
#include "platform/display/MouseEvent.h"
#include "platform/loop/EventLoop.h"
#include "utils/Register.h"

namespace zt::tools {

namespace {

using pf::List;
using pf::Value;

// An empty argument gives an empty list rather than a null, which the empty-list picture depends
// on.
Value names(std::initializer_list<const char*> nicks) {
    auto l = List::make();
    for (const char* n : nicks) l->push_back(Value(std::string(n)));
    return Value(l);
}

// Stands in for a finger by sending the event straight to the part, with no coordinates. A null
// part is ignored, so if a name is not found the run goes on and the next picture shows the screen
// unchanged.
void tap(const pf::DisplayObjectPtr& o, const char* type = pf::MouseEvent::CLICK) {
    if (!o) return;
    pf::MouseEvent e(type);
    o->dispatchEvent(e);
}

/// A week of talk with a few players, two of them not yet read.
void fill(PrivateMessages& m, double now) {
    // Milliseconds, like the time passed in; a day is 24 of these hours.
    const double day = 86400000.0, hour = 3600000.0;
    m.storeReceived("bia", "boa noite! vamos um truco?", now - 2 * day);
    m.storeSent("bia", "bora! só terminar essa partida", now - 2 * day + 60000);
    m.storeReceived("bia", "(hug)", now - 2 * day + 120000);
    m.storeSent("bia", "ganhei de 12 a 4 ontem, a sorte tá do meu lado", now - 3 * hour);
    m.storeReceived("bia", "convencida kkkk. hoje às 21h na mesa 12?", now - 2 * hour);
    m.storeReceived("bia", "(Y)(Y)", now - 2 * hour + 30000);
    // Storing a received message and counting it as unread are separate calls. bia gets two and
    // zeca one, while caio's message is stored without a count and so adds nothing unread.
    m.countUnread("bia");
    m.countUnread("bia");
    m.storeReceived("caio", "valeu pela partida, parceiro!", now - day);
    m.storeSent("duda", "(sfunny)", now - 5 * hour);
    m.storeReceived("zeca", "oi, te vi no ranking. joga buraco?", now - 40 * 60000);
    m.countUnread("zeca");
    m.addPartner("zeca");
}

}  // namespace

int messagingShots(const std::string& out) {
    int failures = 0;
    for (const auto& look : tools::chatLooks()) {
        const bool landscape = look.landscape;
        TableStage stage;
        stage.orientation(landscape, look.longSide);
        ChatSeams::install();
        MessagingSeams::install();
        // The clips are asked for before any screen is built, and the loop then runs 1800 ms in
        // three steps to let the loading move on.
        ExternalMovieClipsLoader::loadNextMovieClips();
        for (int i = 0; i < 3; ++i) stage.advance(600);
        const std::string o = look.name;
        // Bound by reference to this pass's stage and look name. Each picture waits 800 ms and
        // then for the stage to settle, so a tap's effect has time to finish.
        auto shot = [&](const std::string& name) {
            stage.advance(800);
            stage.settle();
            if (!stage.host().saveScreenshot(out + "/messaging_" + name + "_" + o + ".png")) ++failures;
        };
        // A store of its own, so that the pictures never touch the user's.
        char folder[] = "/tmp/zt-chat-shots-XXXXXX";
        // mkdtemp writes the final name over the six X's, which is why the folder is a writable
        // array and not a pointer to a literal. On failure the function stops at once and reports
        // one failure more than it had.
        if (!mkdtemp(folder)) return failures + 1;
        // Set before the reset, so the Register made next already finds the new folder in the
        // environment. Every look gets a folder of its own, so talk stored for one does not show
        // in another's empty list.
        setenv("ZT_STORE_DIR", folder, 1);
        Register::resetInstance();
        {
            // The empty list first, before any talk is stored.
            auto empty = std::make_shared<FalatrixScreen>();
            stage.root().addScreen(empty);
            empty->onGotFriends(Value(List::make({names({}), names({})})));
            shot("empty");
            // Closed before the talk is stored, so that the second screen is built over a filled
            // store.
            empty->close();
        }
        PrivateMessages m(Register::getInstance(), "ana");
        fill(m, static_cast<double>(pf::EventLoop::current().wallNow()));
        auto s = std::make_shared<FalatrixScreen>();
        stage.root().addScreen(s);
        // zeca is left out of both halves on purpose of the last picture: he has stored messages
        // but is not a friend.
        s->onGotFriends(Value(List::make({names({"bia", "eva", "lia"}), names({"caio", "duda", "rafa"})})));
        auto where = pf::Map::make();
        where->put("eva", Value(std::string("Buraco - mesa 7 da sala Galera")));
        s->getFalatrixFriendsLocation(Value(where));
        shot("list");
        tap(s->part("newChat"));
        shot("new_chat");
        // Steps back out of the new-conversation list while the screen stays in use; close,
        // further down, ends the screen itself.
        s->onClose();
        // Records are split by colons and come in two lengths: zeca's has three fields, the other
        // two have nine, with a game, a room and a table number among them.
        s->onGetSearch(
            Value(List::make({Value("zeca:true:false"), Value("bia:Truco:Galera:3:true:true:true:G:TRUCO"),
                              Value("mari:Buraco:Galera:0:false:false:false:G:BURACO")})));
        shot("search");
        s->onClose();
        s->initChatWith("bia");
        s->onUserLocationChange("bia", "Truco Paulista - mesa 12");
        // Opened a second time so that the conversation is set up with bia's location already
        // reported.
        s->initChatWith("bia");
        shot("conversation");
        tap(s->part("menuButton"));
        shot("menu");
        // Put away before the emoji button is tapped, so the menu does not stand in the next
        // picture.
        s->closeMenu();
        // This button is sent a MOUSE_UP, not the default click. The slash in the name leads to a
        // part inside the message bar.
        tap(s->part("messageBar/emojiButton"), pf::MouseEvent::MOUSE_UP);
        shot("emoji_panel");
        s->hideEmojiPanel();
        s->initChatWith("zeca");
        shot("stranger");
        s->close();
        // Gives the closing time to run while the stage still exists.
        stage.advance(600);
    }
    return failures;
}

}  // namespace zt::tools
