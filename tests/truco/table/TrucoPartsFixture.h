#pragma once

#include <memory>
#include <string>
#include <vector>

#include "TrucoTableFixture.h"
#include "graphics/cards/Card.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/TextField.h"

namespace zt::test {

/// Truco tables looked at part by part: their clip's children, the user's cards, taps.
class TrucoPartsTest : public TrucoTableTest {
  protected:
    TrucoPartsTest() { ResourceBundle::offlineGames = kTrucoTypes; }
    ~TrucoPartsTest() override { ResourceBundle::portraitGames.clear(); }
    static constexpr const char* kTrucoTypes = "truco,trucomano,trucomineiro,trucomineiromano,trucoespanhol";

    /// A portrait screen of that height, with portrait tables enabled for the Truco game types.
    void portrait(int height = 1137) {
        ResourceBundle::portraitGames = kTrucoTypes;
        useSize(640, height, false);
    }

    /// An online table of the game with the server connected.
    std::shared_ptr<TrucoGameScreen> online(const std::string& gameType) {
        connect();
        return openTruco(gameType, "GALERA");
    }
    /// Gives the user these cards (codes as "e07a07").
    static void giveUser(TrucoGameScreen& t, const std::vector<std::string>& codes) {
        auto& hand = t.hands["SOUTH"];
        hand.clear();
        for (const auto& code : codes) {
            auto card = std::make_shared<Card>(t.gameType);
            card->setValue(code);
            hand.push_back(card);
        }
    }
    static void click(const pf::DisplayObjectPtr& o) {
        ASSERT_TRUE(o);
        pf::MouseEvent e(pf::MouseEvent::CLICK);
        o->dispatchEvent(e);
    }
    static void press(const pf::DisplayObjectPtr& o) {
        ASSERT_TRUE(o);
        pf::MouseEvent e(pf::MouseEvent::MOUSE_DOWN);
        o->dispatchEvent(e);
    }
    /// A named child of a part (the table clip when no parent is given).
    template <class T = pf::MovieClip>
    static std::shared_ptr<T> part(const TrucoGameScreen& t, const std::string& name,
                                   const pf::DisplayObjectPtr& parent = nullptr) {
        return t.getObjAs<T>(name, dynamic_cast<pf::DisplayObjectContainer*>(parent.get()));
    }
    static std::string text(const TrucoGameScreen& t, const std::string& name,
                            const pf::DisplayObjectPtr& parent) {
        auto f = part<pf::TextField>(t, name, parent);
        return f ? f->text() : "<none>";
    }
    static std::string label(const pf::MovieClipPtr& clip) {
        return clip ? clip->currentFrameLabel() : "<none>";
    }

    /// The Spanish dialog's buttons that show: the text each carries and its background.
    static std::vector<std::string> dialogButtons(const TrucoGameScreen& t) {
        std::vector<std::string> out;
        for (int i = 1; i <= 4; ++i) {
            auto b = part(t, "button_" + std::to_string(i), t.spanishDialog);
            if (!b || !b->visible()) continue;
            auto single = part<pf::TextField>(t, "text_single", b);
            auto dual = part<pf::TextField>(t, "text_dual", b);
            const std::string shown = single && single->visible() ? single->text() : dual ? dual->text() : "";
            out.push_back(shown + "/" + label(part(t, "bg_color", b)));
        }
        return out;
    }
    /// The Spanish dialog is up (shown and settled at its resting height).
    static bool dialogUp(const TrucoGameScreen& t) {
        return t.spanishDialog && t.spanishDialog->visible() &&
               t.spanishDialog->y() == t.spanishDialogOriginalY;
    }
    /// The text on the table's message strip now.
    std::string shownMessage(const TrucoGameScreen& t) {
        advance(100);
        auto strip = t.guiLayer->getChild<pf::MovieClip>("errorMessage");
        auto msg = strip ? strip->getChild<pf::TextField>("msg") : nullptr;
        return msg && strip->visible() ? msg->text() : "";
    }
    /// What the strip shows for a message key.
    static std::string messageOf(const std::string& key) {
        const std::string text = ResourceBundle::get(key);
        return text.empty() || text == ResourceBundle::NO_HAVS ? key : text;
    }
    /// The calls the table sent the server under that method, with their arguments.
    std::vector<std::string> sent(const std::string& method) {
        std::vector<std::string> out;
        for (const auto& c : server.callsOf("TrucoController." + method)) out.push_back(c.args.join(","));
        return out;
    }
};

}  // namespace zt::test
