// The friends' pictures: the friend list with its rows, a one-to-one
// conversation, the player card and its photo report, in both orientations.
// Usage: zt-friends-shots OUTPUT_FOLDER
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "TableStage.h"
#include "chat_looks.h"
#include "game/DIVUUser.h"
#include "graphics/chat/ChatSeams.h"
#include "graphics/chat/MessageScreen.h"
#include "graphics/chat/messaging/FriendListScreen.h"
#include "graphics/chat/messaging/FriendsSeams.h"
#include "graphics/chat/messaging/PrivateMessages.h"
#include "graphics/chat/messaging/UserInteractionScreen.h"
#include "graphics/screen/Dialog.h"
#include "graphics/screen/DialogKit.h"
#include "platform/display/Stage.h"
#include "platform/loop/EventLoop.h"
#include "utils/Register.h"

using namespace zt;

namespace {

// Packs the two name lists as onGotFriends takes them here: a pair, online names first and offline
// names second. An empty vector still gives an empty inner list, so the pair keeps its two places.
pf::Value lists(const std::vector<std::string>& online, const std::vector<std::string>& offline) {
    auto on = pf::List::make(), off = pf::List::make();
    for (const auto& n : online) on->push_back(pf::Value(n));
    for (const auto& n : offline) off->push_back(pf::Value(n));
    return pf::Value(pf::List::make({pf::Value(on), pf::Value(off)}));
}

// The values go by position, not by name. The friends and blocked flags are neighbours of the same
// type, so swapping them still compiles and shows a different relation in the picture. The eighth
// value is the same for every player built here.
pf::Value playerData(int level, int trophies, int achievements, bool friends, bool blocked, double coins,
                     bool vip) {
    return pf::Value(
        pf::List::make({pf::Value(level), pf::Value(trophies), pf::Value(achievements), pf::Value(friends),
                        pf::Value(blocked), pf::Value::number(coins), pf::Value(vip), pf::Value(88)}));
}

/// Conversations kept on the device: a few partners, the newest message last.
void storeConversations() {
    PrivateMessages m(Register::getInstance(), "ana");
    // Message times count back from the loop's own clock in milliseconds, so a stage with a
    // current loop must exist before this runs. 40 * min, for instance, is 2,400,000 ms before
    // now.
    const double now = static_cast<double>(pf::EventLoop::current().wallNow());
    const double min = 60000;
    m.storeReceived("bia", "oi, ana! bora uma partida de truco?", now - 40 * min);
    m.storeSent("bia", "bora! só terminar essa mão", now - 38 * min);
    m.storeReceived("bia", "fechado. te chamo na mesa 12 da galera", now - 36 * min);
    m.storeSent("bia", "combinado, até já", now - 35 * min);
    m.storeReceived("bia",
                    "aliás, ontem você jogou muito bem no buraco fechado, aquela canastra limpa no final "
                    "foi linda demais!",
                    now - 5 * min);
    m.storeReceived("caio", "valeu pelo jogo!", now - 86400000.0 * 3);
    m.storeSent("duda", "amanhã tem torneio?", now - 86400000.0 * 9);
    // eduardo_m is added without a stored message, so the list also holds a partner with no talk
    // yet.
    for (const char* p : {"bia", "caio", "duda", "eduardo_m"}) m.addPartner(p);
}

/// Takes the notice that a connection-less stage raises off the stage.
void dropOverlays() {
    // Does nothing when there is no notice or when it has already left its parent, so it can be
    // called before every picture.
    if (auto d = DialogKit::msgOverlay; d && d->parent()) d->parent()->removeChild(d.get());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        // Status 2 means a missing argument; status 1 is kept for a picture that failed or a
        // conversation that did not open.
        return 2;
    }
    const std::string out = argv[1];
    int failures = 0;
    for (const auto& look : tools::chatLooks()) {
        const bool landscape = look.landscape;
        tools::TableStage stage;
        stage.orientation(landscape, look.longSide);
        // Must come before storeConversations, which asks for the instance anew; done afterwards,
        // the reset would drop the instance the talk was written through.
        Register::resetInstance();
        ChatSeams::install();
        FriendsSeams::install();
        storeConversations();
        const std::string o = look.name;
        // Holds the stage, the look's name and the failure count by reference, so it is valid
        // within this pass of the loop alone. The notice is taken off after the stage settles, and
        // 100 ms more run before the picture.
        auto shot = [&](const std::string& name) {
            stage.advance(500);
            stage.settle();
            dropOverlays();
            stage.advance(100);
            // A failed picture is counted and the run goes on, so the remaining ones are still
            // written.
            if (!stage.host().saveScreenshot(out + "/friends_" + name + "_" + o + ".png")) ++failures;
        };

        auto list = std::make_shared<FriendListScreen>();
        stage.root().addScreen(list);
        list->onGotFriends(lists({"bia", "gabriel.santos", "helena"}, {"caio", "duda", "fernanda_r"}));
        auto loc = pf::Map::make({{"bia", pf::Value("Truco · Sala Galera · Mesa 12")},
                                  {"gabriel.santos", pf::Value("Buraco Fechado · Sala Iniciantes")},
                                  {"helena", pf::Value("No lobby")}});
        // The map's keys are the three names given as online above; the offline friends get no
        // location.
        list->getFalatrixFriendsLocation(pf::Value(loc));
        list->onTypingMessage("helena", "on");
        Screen::removeSimpleLoading();
        shot("list");

        // The conversation: beside the list in landscape, over it in portrait.
        list->openConversation("bia");
        // Relies on openConversation having made the conversation the active screen. The cast
        // gives null for another kind of screen, and the run then ends without the remaining
        // looks. The pointer owns nothing and is used until the conversation closes below.
        auto* chat = dynamic_cast<MessageScreen*>(Screen::activeScreen());
        if (!chat) return 1;
        chat->onPlayerData(playerData(42, 7, 19, true, false, 15400, true));
        shot("conversation");

        // The player card of the partner, over the conversation.
        auto card = std::make_shared<UserInteractionScreen>("bia");
        Screen::activeScreen()->addScreen(card, true);
        // Same level and counts as the conversation received, but with the friends flag off and
        // 1,254,300 coins, so the card is drawn for a player who is not a friend.
        card->onPlayerData(playerData(42, 7, 19, false, false, 1254300, true));
        shot("card");
        card->reportPhotoCallback(pf::Value("https://img.example.com/avatars/ph_88.jpg"));
        shot("report");
        // Closed before the next card is made, so that one opens over the conversation and not
        // over this card.
        card->closeThis();

        // The own card, with the statement, messaging, achievements and picture slots.
        DIVUUser::getInstance()->playPass = true;
        // The same name the conversations are stored under, which makes this the user's own card.
        auto own = std::make_shared<UserInteractionScreen>("ana");
        Screen::activeScreen()->addScreen(own, true);
        own->onPlayerData(playerData(950, 0, 0, false, false, -1, false));
        shot("own_card");
        own->closeThis();
        // Closed from the top down: the conversation was opened from the list, so it goes first.
        chat->close(false);
        list->close(false);
    }
    return failures == 0 ? 0 : 1;
}
