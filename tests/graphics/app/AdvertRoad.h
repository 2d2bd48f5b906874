#pragma once

#include <memory>
#include <string>
#include <vector>

#include "AppServicesFixture.h"
#include "graphics/lobby/PlayNowOverlay.h"
#include "graphics/lobby/RoomChoiceScreen.h"
#include "graphics/screen/Dialog.h"
#include "graphics/shell/Entry.h"
#include "graphics/table/GameMenuModern.h"
#include "platform/native/StageAdPresenter.h"
#include "support/NamedInside.h"
#include "support/TrainingSetup.h"

namespace zt::test {

/// Every drawn text field under the object, with some words in it.
inline void shownTexts(const pf::DisplayObjectPtr& o, std::vector<std::shared_ptr<pf::TextField>>& out) {
    if (!o || !o->visible()) return;
    if (auto t = std::dynamic_pointer_cast<pf::TextField>(o); t && !t->text().empty()) out.push_back(t);
    if (auto c = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(o))
        for (const auto& ch : c->children()) shownTexts(ch, out);
}

/// The whole app with the advert stand-in drawing its adverts on the stage, as the window does:
/// the user reaches everything by taps at screen positions.
class AdvertRoadTest : public AppServicesTest {
  protected:
    AdvertRoadTest() {
        pf::AdsKit::instance().setPresenter(std::make_shared<pf::StageAdPresenter>(host.stagePtr()));
        Register::getInstance().setValue("guided_tutorial", true);
    }
    /// The stage's child of that name, when the stand-in shows it.
    pf::DisplayObjectPtr shownAdvert(const std::string& name) const {
        for (const auto& c : const_cast<pf::HeadlessHost&>(host).stage().children())
            if (c->name() == name) return c;
        return nullptr;
    }
    int advertsNamed(const std::string& name) const {
        int n = 0;
        for (const auto& c : const_cast<pf::HeadlessHost&>(host).stage().children()) n += c->name() == name;
        return n;
    }
    void tapOn(const pf::DisplayObjectPtr& o) {
        ASSERT_TRUE(o);
        ASSERT_TRUE(host.tapObject(*o)) << o->name();
        run(100);
    }
    PlayNowOverlay* playNow() const { return dynamic_cast<PlayNowOverlay*>(active()); }
    /// The room choice behind the play-now screen, which holds the saved-game dialog.
    RoomChoiceScreen* rooms() const { return playNow() ? playNow()->getRoomChoiceScreen() : nullptr; }
    GameScreen* table() const { return dynamic_cast<GameScreen*>(active()); }
    static pf::DisplayObjectPtr find(const pf::DisplayObjectPtr& in, const std::string& name) {
        auto c = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(in);
        return c ? zt::test::namedInside(*c, name) : nullptr;
    }
    /// From the game choice to the game's play-now screen, by a tap on its tile.
    void openPlayNow(const std::string& game) {
        auto* lobby = dynamic_cast<GameChoiceScreen*>(active());
        ASSERT_TRUE(lobby && lobby->panelContent());
        auto tile = lobby->panelContent()->getChildByName(game);
        ASSERT_TRUE(tile) << game;
        scrollIntoView(*tile);
        ASSERT_TRUE(tapWhereHit(tile)) << game;
        run(100);
        ASSERT_TRUE(runUntil([&] { return playNow() != nullptr; }, 5000));
        run(1500);
    }
    /// The play-now screen's play-with-bots button, in the screen's layout and orientation.
    void tapPlayWithBots() {
        for (const char* name : {"playBotLandscape", "playBotPortrait"})
            if (auto button = find(playNow()->clip, name)) return tapOn(button);
        tapOn(find(playNow()->clip, "playBot"));
    }
    /// The table's menu, its restart entry and yes, by taps.
    void restartFromTheMenu() {
        ASSERT_TRUE(tapWhereHit(table()->menuIcon));
        run(1000);
        auto* menu = table()->menuModern.get();
        ASSERT_TRUE(menu && menu->isOpen());
        ASSERT_TRUE(tapWhereHit(menu->itemClip(GameMenuModern::Item::Restart)));
        run(500);
        auto yes = find(host.stagePtr(), "confirm");
        ASSERT_TRUE(yes);
        ASSERT_TRUE(tapWhereHit(yes));
    }
    /// Once a video is ready, a tap on play with bots: the saved-match dialog of the rooms.
    void openTheSavedMatchDialogWithAVideoReady() {
        ASSERT_TRUE(runUntil([&] { return ExtensionManager::getAds().isRewardedVideoReady(); }, 15000));
        tapPlayWithBots();
        ASSERT_TRUE(rooms() && rooms()->saveDialog);
    }
    /// A Truco training match under way, left: the match is saved and the play-now screen is back.
    std::string saveATrainingMatch() {
        openPlayNow("truco");
        if (!playNow()) return {};
        test::showTrainingSetup("truco");
        tapPlayWithBots();
        EXPECT_TRUE(runUntil([&] { return table() != nullptr; }, 40000));
        if (!table()) return {};
        std::shared_ptr<pf::DisplayObject> dialog;
        EXPECT_TRUE(runUntil(
            [&] { return (dialog = table()->guiLayer->getChildByName("BotDificultyDialog")) != nullptr; },
            5000));
        test::playTrainingLevel(dialog, "medium");
        EXPECT_TRUE(runUntil([&] { return table()->isBoardFull() && table()->hasGameBegan(); }, 10000));
        const std::string west = table()->getNick("WEST");
        run(3000);
        table()->onExit();
        EXPECT_TRUE(
            runUntil([&] { return playNow() && !shownAdvert(pf::StageAdPresenter::FULL_SCREEN); }, 40000));
        EXPECT_TRUE(SaveGame::hasGameSaved("TRUCO"));
        return west;
    }
};

}  // namespace zt::test
