#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <httplib.h>

#include "../lobby/LobbyFixture.h"
#include "graphics/menu/SideMenuProfile.h"
#include "graphics/menu/TopMenu.h"
#include "graphics/screen/Dialog.h"
#include "graphics/table/TableText.h"
#include "platform/display/InputManager.h"
#include "platform/display/Stage.h"
#include "platform/host/HeadlessHost.h"
#include "support/TapWhereHit.h"
#include "utils/Register.h"

namespace zt::test {

/// The app signed in on the game choice, with the lobby chrome driven by taps at screen positions
/// (through the stage's hit test).
class MenuTest : public LobbyTest {
  protected:
    /// Signs in as the alias with the password; the server accepts it and the given aliases with it.
    void signInAs(const std::string& alias, const std::string& password, const std::string& email,
                  const std::vector<std::string>& alsoAccepted = {}) {
        storeAccount(alias, password);
        std::vector<std::string> accepted = alsoAccepted;
        accepted.push_back(alias);
        server.onCall("MobileLoginHandler.login", [this, accepted, password, email](const ReceivedCall& c) {
            const std::string nick = c.args.size() >= 2 ? c.args[0].toText() : std::string();
            const bool known = std::find(accepted.begin(), accepted.end(), nick) != accepted.end();
            if (known && c.args[1].toText() == password) {
                auto user = record("77", nick, password, email);
                if (signInCoins) user->coins = *signInCoins;
                server.call("DIVULoginListener.onLoginOk", {pf::Value(user)});
            } else
                server.call("DIVULoginListener.onLoginErrorCode", {pf::Value(""), pf::Value("invalidLogin")});
            return std::optional<pf::Value>();
        });
        server.answer("MobileLoginHandler.getPriceForMatchGalera", pf::Value(0));
        start();
        ASSERT_TRUE(runUntil([&] { return DIVUUser::isLogged() && lobbyShown(); }, 40000))
            << "signed in: " << DIVUUser::isLogged()
            << ", sign-ins asked: " << server.callsOf("MobileLoginHandler.login").size()
            << ", screen: " << (active() ? static_cast<int>(active()->screenKind()) : -1)
            << ", splash: " << Entry::splashOnScreen;
        run(500);
    }
    /// The balance the sign-in's record carries, when a test's server gives one other than the record's.
    std::optional<int64_t> signInCoins;
    std::shared_ptr<TopMenu> bar() const {
        return active() ? std::dynamic_pointer_cast<TopMenu>(active()->getTopMenu()) : nullptr;
    }
    /// A part of the advert stand-in on the stage (the video, its close button), or null.
    pf::DisplayObjectPtr advertPart(const std::string& name) {
        for (const auto& c : host.stage().children())
            if (c->name() == name) return c;
        for (const auto& c : host.stage().children())
            if (auto box = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(c))
                if (auto inner = box->getChildByName(name)) return inner;
        return nullptr;
    }
    /// A tap at the middle of the object on the stage, as a finger does; false when the object is not on
    /// the stage. A middle where the stage's hit test finds nothing at all fails the test: the tap would
    /// reach no one.
    bool tapAt(const pf::DisplayObjectPtr& o, int64_t settleMs = 100) {
        if (!o || o->stage() != &host.stage()) return false;
        const pf::Point c = pf::HeadlessHost::centerOf(*o);
        const pf::DisplayObject* taken = host.stage().input().hitTarget(c.x, c.y);
        // The floating video button and the remove-banner button stand over the screens: the finger
        // goes where the object shows.
        for (const pf::DisplayObject* h = taken; h; h = h->parent())
            if (h->name() == "wbtn" || h->name() == "removeBannerButton") {
                if (!zt::test::tapWhereHit(host, o)) return false;
                run(settleMs);
                return true;
            }
        if (!taken || taken == &host.stage()) {
            ADD_FAILURE() << "tapAt: nothing takes a tap at the middle of " << o->name() << " (" << c.x
                          << ", " << c.y << ")";
            return false;
        }
        host.tap(c.x, c.y);
        run(settleMs);
        return true;
    }
    /// Types into a text field as a user does: focus, the keys, focus out.
    void typeInto(const pf::TextFieldPtr& field, const std::string& text, bool clear = true) {
        ASSERT_TRUE(field);
        host.stage().setFocus(field.get());
        if (clear) field->setText("");
        host.typeText(text);
        run(50);
    }
    void leaveFocus() {
        host.stage().setFocus(nullptr);
        run(50);
    }
    /// The text of the message dialog on top, or "".
    std::string dialogText() {
        auto d = topDialog();
        auto t = d ? d->textField("msg") : nullptr;
        return t ? t->text() : std::string();
    }
    /// Taps the ok button of the dialog on top.
    bool closeDialog() {
        auto d = topDialog();
        return d && tapAt(d->element("ok"), 200);
    }
    static std::string textOf(const pf::DisplayObjectPtr& clip, const std::string& name) {
        auto c = std::dynamic_pointer_cast<pf::DisplayObjectContainer>(clip);
        auto t = c ? std::dynamic_pointer_cast<pf::TextField>(c->getChildByName(name)) : nullptr;
        return t ? t->text() : std::string();
    }
    std::string stored(const std::string& key) { return Register::getInstance().getString(key); }
};

}  // namespace zt::test
