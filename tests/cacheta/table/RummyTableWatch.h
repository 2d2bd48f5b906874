#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/GameFactory.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/table/TablePanels.h"
#include "platform/value/Value.h"

namespace zt::test {

/// What the rummy tables' tests watch alike: the chat panel's system lines, the information handed to
/// the end-of-game screen, and the fresh table a restart puts in the old one's place.
struct RummyTableWatch {
    /// The chat panel's system lines, as the chat subsystem would show them.
    class SystemLines : public TableChatPanel {
      public:
        bool isOpen() const override { return false; }
        void openChat(bool) override {}
        void closeChat() override {}
        void popUp() override {}
        void appendMsg(const std::string&, const std::string&) override {}
        void appendEmojis(const std::string&, const std::vector<std::string>&) override {}
        void appendPremadeMsg(const std::string&, const std::string&) override {}
        void appendSystemMsg(const std::string& text) override { lines.push_back(text); }
        std::vector<std::string> lines;
    };

    /// The end-of-game screen the app would make: `into` keeps the information it is given.
    static void recordFinalScreen(pf::MapPtr& into) {
        auto hooks = ScreenHooks::hooks();
        hooks.newFinalScreen = [&into](Screen&, const pf::MapPtr& info) -> ScreenHooks::ScreenPtr {
            into = info;
            return std::make_shared<Screen>();
        };
        ScreenHooks::set(hooks);
    }

    /// The fresh table of the same class that replaced `old` as the current game, waited for in steps of
    /// 100 ms up to `ms`; null when none came.
    template <class Table>
    static std::shared_ptr<Table> reopened(const std::shared_ptr<Table>& old, int ms,
                                           const std::function<void(int)>& advance) {
        std::shared_ptr<Table> fresh;
        for (int i = 0; i < ms / 100 && !fresh; ++i) {
            advance(100);
            auto current = std::dynamic_pointer_cast<Table>(GameFactory::currentGame);
            if (current && current != old && current->parentScreen()) fresh = current;
        }
        return fresh;
    }
};

}  // namespace zt::test
