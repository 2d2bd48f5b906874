// The chat's pictures: a Truco table with the chat panel open on a long
// history, the picker on each page, and the preview of a locked item; then the
// messaging screen's views; in both orientations. Usage: zt-chat-shots OUTPUT_FOLDER
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "TableStage.h"
#include "game/DIVUUser.h"
#include "graphics/chat/Chat.h"
#include "graphics/chat/ChatInteractions.h"
#include "graphics/chat/ChatSeams.h"
#include "graphics/chat/ChatShop.h"
#include "graphics/util/ExternalMovieClipsLoader.h"
#include "messaging_shots.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "truco/TrucoClips.h"
#include "truco/TrucoGameScreen.h"
#include "utils/ResourceBundle.h"

using namespace zt;

namespace {

// Sends the click straight to the object, without a pointer position. A null object is passed
// over, so a path that finds nothing simply leaves the screen as it was.
void tap(const pf::DisplayObjectPtr& o) {
    if (!o) return;
    pf::MouseEvent click(pf::MouseEvent::CLICK);
    o->dispatchEvent(click);
}

// The path names nested children from the outside in, divided by slashes, as in
// "bottom/emojiButton".
pf::DisplayObjectPtr at(const pf::DisplayObjectPtr& from, const std::string& path) {
    return Chat::childAt(from, path);
}

/// A long evening's talk: lines, emojis, quick chats and system lines of several players.
void history(TrucoGameScreen& t, tools::TableStage& stage) {
    // Each line holds the writer, the text and the writer's seat. For caio, bia and duda the seats
    // match the ones main gives them on entering the table.
    const std::vector<std::vector<std::string>> lines = {
        {"caio", "boa noite, pessoal!", "NORTH"},
        {"ana", "boa noite! bora jogar", "SOUTH"},
        {"bia", "(hug)(hi)", "WEST"},
        {"duda", "/oi", "EAST"},
        {"caio", "essa mão tá boa, parceira, pode pedir truco que eu seguro", "NORTH"},
        {"ana", "/parabens", "SOUTH"},
        {"bia", "vocês têm sorte demais hoje", "WEST"},
        {"duda", "(sfunny)(sfunny)", "EAST"},
        {"caio", "kkkkk", "NORTH"},
        {"ana", "(Y)", "SOUTH"},
        {"bia", "/tictac", "WEST"},
        {"duda", "calma, tô pensando aqui...", "EAST"},
        {"caio", "/bt", "NORTH"},
        {"ana", "última mão e eu vou dormir", "SOUTH"},
    };
    // Fourteen lines move the stage's time on by 71400 in all. Three calls from main make a
    // history of 42 lines.
    for (const auto& l : lines) {
        t.userMessage(l[0], l[1], l[2]);
        // Past the table's limit of lines per writer.
        stage.advance(5100);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_FOLDER\n", argv[0]);
        return 2;
    }
    const std::string out = argv[1];
    // Counts pictures that could not be saved, so the others are still taken and the exit code
    // tells of the failure at the end.
    int failures = 0;
    for (const auto& look : tools::chatLooks()) {
        const bool landscape = look.landscape;
        tools::TableStage stage;
        stage.orientation(landscape, look.longSide);
        TrucoClips::registerAll();
        ChatSeams::install();
        ChatShop::Hooks sale;
        // Answers with a fixed list: 42 and 57 for the emojis, and nothing for any other category.
        sale.onRotation = [](const std::string& c) {
            return c == "emoji" ? std::vector<int>{42, 57} : std::vector<int>{};
        };
        ChatShop::set(sale);
        ExternalMovieClipsLoader::loadNextMovieClips();
        for (int i = 0; i < 3; ++i) stage.advance(600);
        auto t = stage.open<TrucoGameScreen>("TRUCO", "GALERA");
        // The south seat takes the alias of the app's own user; the other three are made-up
        // players.
        stage.call(*t, "enterPlayer", {"SOUTH", DIVUUser::getInstance()->alias, "av01"});
        stage.call(*t, "enterPlayer", {"WEST", "bia", "av02"});
        stage.call(*t, "enterPlayer", {"NORTH", "caio", "av03"});
        stage.call(*t, "enterPlayer", {"EAST", "duda", "av04"});
        stage.advance(2000);
        auto chat = std::dynamic_pointer_cast<Chat>(t->chat().getChatPanel());
        // Everything below works on this panel, so the run ends here, unlike after a failed
        // picture.
        if (!chat) return 1;
        for (int round = 0; round < 3; ++round) history(*t, stage);
        // The invitation dialog of a table that waits for its start is not the chat's.
        std::function<void(pf::DisplayObjectContainer&)> dropShare = [&](pf::DisplayObjectContainer& c) {
            for (const auto& child : c.children()) {
                if (child->name() == "ShareDialog") {
                    c.removeChild(child.get());
                    // Leaves at once, as the list being walked has just lost an entry.
                    return;
                }
                // A std::function is used so that the lambda can call itself by name for nested
                // containers.
                if (auto cc = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(child)) dropShare(*cc);
            }
        };
        dropShare(stage.host().stage());
        // Added after the rounds of talk, so it is the newest entry when the panel opens.
        chat->appendSystemMsg("caio saiu da mesa e um robô entrou no lugar");
        chat->openChat();
        stage.advance(1500);
        stage.settle();
        const std::string o = look.name;
        auto shot = [&](const std::string& name) {
            // Gives the last tap time to take effect before the picture. The name joins the view
            // and the look, as in chat_history_landscape.png.
            stage.advance(500);
            if (!stage.host().saveScreenshot(out + "/chat_" + name + "_" + o + ".png")) ++failures;
        };
        shot("history");
        tap(at(chat->clip(), "bottom/emojiButton"));
        // Read only after the tap on the emoji button. Without a picker, its three pages and the
        // preview are left out.
        if (auto picker = chat->chatInteraction) {
            tap(at(picker->getPanel(), "tabs/emojiTab"));
            shot("picker_emoji");
            tap(at(picker->getPanel(), "tabs/msgTab"));
            shot("picker_quickchat");
            tap(at(picker->getPanel(), "tabs/reactionTab"));
            shot("picker_reaction");
            // The reaction tab was the last one open, so the emoji page is brought back before its
            // first emoji is tapped.
            tap(at(picker->getPanel(), "tabs/emojiTab"));
            tap(at(picker->emojisPanel, "emoji1"));
            shot("preview");
            // The preview and the panels are closed so that they are not left over in the pictures
            // that follow.
            chat->closePreviewItem();
            chat->closePanels();
        }
        // The table's own picker by its emoji icon.
        chat->closeChat();
        stage.advance(600);
        t->openInteractions(nullptr);
        shot("table_picker");
        t->openInteractions(nullptr);
        // The click goes to the button itself, so it can come before the panel is opened again for
        // the picture.
        tap(at(chat->clip(), "top/offChat"));
        chat->openChat();
        shot("switched_off");
        tap(at(chat->clip(), "BottomOff"));
        stage.closeTables();
    }
    // Runs once, after all the looks, and adds its own failures to the count that decides the exit
    // code.
    failures += tools::messagingShots(out);
    return failures == 0 ? 0 : 1;
}
