#pragma once

#include <memory>
#include <string>
#include <vector>

#include "../../truco/table/TrucoTableFixture.h"
#include "game/DIVUUser.h"
#include "graphics/chat/Chat.h"
#include "graphics/chat/ChatClips.h"
#include "graphics/chat/ChatDynamicTextBox.h"
#include "graphics/chat/ChatInteractions.h"
#include "graphics/chat/ChatSeams.h"
#include "graphics/chat/ChatShop.h"
#include "graphics/table/TablePanels.h"
#include "graphics/util/ExternalMovieClipsLoader.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"
#include "support/TableSession.h"
#include "utils/Register.h"

namespace zt::test {

/// Truco tables with the chat put in as the app puts it, a signed-in user "ana", and the
/// asset movies of emojis and reactions loaded.
class ChatTest : public TrucoTableTest {
  protected:
    ChatTest() {
        ChatSeams::install();
        user = std::make_shared<DIVUUser>("7", "ana");
        DIVUUser::setInstance(user);
        DIVUUser::itemsBought = pf::Map::make();
        // Nothing on sale unless a test says so: the pickers keep their frame order.
        ChatShop::Hooks none;
        none.onRotation = [](const std::string&) { return std::vector<int>{}; };
        ChatShop::set(none);
        ExternalMovieClipsLoader::loadNextMovieClips();
        for (int i = 0; i < 3; ++i) advance(600);
    }
    ~ChatTest() override {
        TablePanels::reset();
        ChatShop::reset();
        RemoteConfigFirebase::reset();
        DIVUUser::itemsBought.reset();
    }

    static void tap(const pf::DisplayObjectPtr& o) {
        ASSERT_TRUE(o);
        pf::MouseEvent click(pf::MouseEvent::CLICK);
        o->dispatchEvent(click);
    }
    /// A child by a path of names ("bottom/sendButton").
    static pf::DisplayObjectPtr at(const pf::DisplayObjectPtr& from, const std::string& path) {
        return Chat::childAt(from, path);
    }
    static std::shared_ptr<Chat> chatOf(GameScreen& t) {
        return std::dynamic_pointer_cast<Chat>(t.chat().getChatPanel());
    }
    /// An online casual Truco table for two with "ana" at the south and "bia" at the north.
    std::shared_ptr<TrucoGameScreen> onlineTable() {
        connect();
        auto t = openTruco("TRUCO", "GALERA");
        tell(*t, "enterPlayer", {"SOUTH", "ana", "av01"});
        tell(*t, "enterPlayer", {"NORTH", "bia", "av02"});
        return t;
    }
    /// Types the text in the panel's input and taps send.
    void typeAndSend(Chat& chat, const std::string& text) {
        tap(at(chat.clip(), "bottom/chatImputHitBox"));
        auto input = std::dynamic_pointer_cast<pf::TextField>(at(chat.clip(), "bottom/chatInput"));
        ASSERT_TRUE(input);
        input->setText(text);
        tap(at(chat.clip(), "bottom/sendButton"));
    }
    /// The texts the server got for a method, each call's arguments joined by "|": everything the
    /// table sent before is in, however slowly a loaded machine carries it.
    std::vector<std::string> sent(const std::string& method) {
        if (server.clientConnected()) {
            EXPECT_TRUE(server.roundTrip(ml)) << "the app stopped answering";
        }
        std::vector<std::string> out;
        for (const auto& c : server.callsOf(method)) {
            std::string s;
            for (size_t i = 0; i < c.args.size(); ++i) s += (i ? "|" : "") + c.args[i].toText();
            out.push_back(s);
        }
        return out;
    }
    static std::vector<std::shared_ptr<ChatDynamicTextBox>> bubbles(const Chat& chat) {
        std::vector<std::shared_ptr<ChatDynamicTextBox>> out;
        for (const auto& e : chat.entries())
            if (auto b = std::dynamic_pointer_cast<ChatDynamicTextBox>(e)) out.push_back(b);
        return out;
    }

    std::shared_ptr<DIVUUser> user;
};

}  // namespace zt::test
