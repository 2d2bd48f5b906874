#pragma once

#include <memory>

#include "connection/DIVUSharedController.h"
#include "game/DIVUUser.h"
#include "graphics/profile/TopProfileHeader.h"
#include "graphics/profile/TopProfileHeaderHoriz.h"
#include "graphics/screen/Screen.h"
#include "platform/display/TextField.h"
#include "utils/NotificationManager.h"

namespace zt::test {

/// A lobby layout that holds the profile header at its top (no screen of the app does): the twin of
/// the orientation, its user panel shown and filled from the server's answers. Turning the screen
/// draws it again; the back key runs the header's back chain, then closes the screen.
class ProfileHeaderHost : public Screen {
  public:
    std::string typeName() const override { return "ProfileHeaderHost"; }
    void init() override {
        Screen::init();
        build();
    }
    void reinit() override { build(); }
    void goBack() override {
        if (header_ && header_->goBack(nullptr, false)) return;
        close();
    }
    const std::shared_ptr<TopProfileHeader>& header() const { return header_; }

  private:
    void build() {
        if (header_ && header_->parent()) header_->parent()->removeChild(header_.get());
        header_.reset();
        const bool land = isLandscape();
        std::shared_ptr<TopProfileHeader> header =
            land ? std::shared_ptr<TopProfileHeader>(TopProfileHeaderHoriz::create())
                 : TopProfileHeader::create();
        if (!header->clip()) return;
        header_ = header;
        addChild(header_);
        header_->showUserPanel();
        auto user = DIVUUser::getInstance();
        if (auto u = header_->user(); u && user) {
            auto info = land ? u->getChild<pf::MovieClip>("userInfo") : u;
            if (auto email = info ? info->getChild<pf::TextField>("email") : nullptr)
                email->setText(user->email);
        }
        auto* c = DIVUSharedController::getInstance();
        if (!c || !user) return;
        std::weak_ptr<TopProfileHeader> weak = header_;
        auto to = [weak](void (TopProfileHeader::*fn)(const pf::Value&)) {
            return [weak, fn](const pf::Value& v) {
                if (auto h = weak.lock()) (h.get()->*fn)(v);
            };
        };
        c->get("MobileLoginHandler.requestMyLevel", to(&TopProfileHeader::onGotMyLevel));
        c->get("MobileLoginHandler.requestMyLevelProgress", to(&TopProfileHeader::onGotMyLevelProgress));
        c->get(
            "MobileLoginHandler.requestPlayerData",
            [weak](const pf::Value& data) {
                auto h = weak.lock();
                if (!h || !data.isList() || data.list()->size() < 3) return;
                h->onGotTotalAchievsAndTrophies(pf::Value::list({data.list()->at(1), data.list()->at(2)}));
            },
            60000, pf::List::make({pf::Value(user->alias)}));
        NotificationManager::getNotifications([weak](const pf::Value& list) {
            auto h = weak.lock();
            if (!h) return;
            h->onGotNotificationsProfile(list);
            // The server tells of an address still waiting for its confirmation by a notice of its own.
            bool waiting = false;
            if (list.isList())
                for (const auto& record : *list.list()) {
                    const std::string text = record.toText();
                    waiting = waiting || text.substr(0, text.find(';')) == "emailNotConfirmed";
                }
            h->checkEmailConfirm(!waiting);
        });
        if (land)
            c->get("MobileLoginHandler.getPassportData", [weak](const pf::Value& data) {
                if (auto h = std::dynamic_pointer_cast<TopProfileHeaderHoriz>(weak.lock()))
                    h->passportDate(data);
            });
    }

    std::shared_ptr<TopProfileHeader> header_;
};

}  // namespace zt::test
