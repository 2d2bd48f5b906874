/*
 * Builds the coins panel from top to bottom and keeps its balance text current. The constructor
 * stacks a balance box, a status line and a hidden plan badge in `sideMenu`, then starts the list
 * beneath them and appends its rows. No user data is filled in while building: the balance reads
 * "..." until updateUserCoins runs, and the status line stays empty until updateUserPassport. Both
 * look their fields up by child name, so the names given here must match those lookups.
 */
#include "graphics/menu/SideMenuCredits.h"

#include "game/DIVUUser.h"
#include "graphics/menu/MenuSeams.h"
#include "graphics/screen/Screen.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/table/TableMenuLayout.h"
#include "graphics/table/TableText.h"
#include "graphics/util/ClipArt.h"
#include "platform/display/Palette.h"
#include "utils/ResourceBundle.h"
#include "utils/ZTStringUtils.h"

namespace zt {

SideMenuCredits::SideMenuCredits() : SideMenu(Kind::Credits, "credits") {
    const auto& m = TableMenuLayout::of(landscape_);
    setCardText(ResourceBundle::get("credits"));
    auto side = getChild<pf::MovieClip>("sideMenu");
    // The offsets below hang on this height. In portrait, 200 puts the box at header + 20 with a
    // height of 160, the status line at + 184, the badge at + 216 and, with 56 returned for the
    // badge, the list at + 280.
    const double block = landscape_ ? 120 : 200;
    auto box = std::make_shared<pf::Sprite>();
    box->setName("credits");
    box->addChild(ClipArt::roundRect(m.width - 48, block - 40, 20, 0xFFF6DA, 1, 2, ClipArt::GOLD));
    auto coin = ClipArt::coin(landscape_ ? 18 : 26);
    coin->setX(landscape_ ? 40 : 52);
    coin->setY((block - 40) / 2);
    box->addChild(coin);
    auto label = ClipArt::text("saldoText", TableText::upperLabel(ResourceBundle::get("currentCredit")),
                               m.fontSize * 0.75, pf::Palette::TEXT_MUTED, true, "left", m.width - 160,
                               m.fontSize * 1.2);
    label->setX(landscape_ ? 72 : 96);
    label->setY(landscape_ ? 10 : 26);
    box->addChild(label);
    auto value = ClipArt::text("creditsDisplay", "...", m.fontSize * 1.3, pf::Palette::TEXT, true, "left",
                               m.width - 160, m.fontSize * 1.8);
    value->setX(landscape_ ? 72 : 96);
    value->setY(landscape_ ? 32 : 62);
    box->addChild(value);
    box->setX(24);
    box->setY(m.headerHeight + 20);
    if (side) side->addChild(box);
    auto pass = ClipArt::text("passText", "", m.fontSize * 0.75, pf::Palette::TEXT_MUTED, true, "left",
                              m.width - 48, m.fontSize * 1.2);
    pass->setX(24);
    pass->setY(m.headerHeight + block - 16);
    if (side) side->addChild(pass);
    const double planH = buildPassportDisplay(m.headerHeight + block + (landscape_ ? 10 : 16));
    setListTop(m.headerHeight + block + planH + (landscape_ ? 14 : 24));
    // The item store, never for a play-pass holder.
    auto user = DIVUUser::getInstance();
    // With no user record the row is still added; only a known play pass drops it.
    if (!(user && user->playPass))
        addRow("buyItems", "avatar", [this] {
            MenuSeams::hooks().openItemStore();
            toggle(true);
        });
    addRow("tableExtract", "extrato", [] { openServerPage(STATEMENT_LINK, {}, 60000, statementAddress); });
    // The rewarded video, only while its button may show (a signed-in user and a video ready).
    Screen* active = Screen::activeScreen();
    const int reward = active ? static_cast<int>(active->rewardVideoValue()) : 0;
    addEntry("rewardVideos", MenuSeams::hooks().rewardButton(reward), [this] {
        toggle(true);
        if (Screen* a = Screen::activeScreen()) a->onVideoRewardClicked("side_menu");
    });
    finishRows();
}

std::string SideMenuCredits::statementAddress(const std::string& link) {
    std::string locale = ResourceBundle::getUserPreferredLocale();
    // "_pt_BR" becomes "pt_BR". The locale is joined with "&", so the link must already carry a
    // query.
    if (!locale.empty() && locale[0] == '_') locale.erase(0, 1);
    return link + "&hl=" + locale;
}

void SideMenuCredits::updateUserCoins(double balance) {
    auto side = getChild<pf::MovieClip>("sideMenu");
    auto box = side ? side->getChild<pf::Sprite>("credits") : nullptr;
    // Only exactly -1 means unknown; a balance of 0 is shown as a number.
    if (auto t = box ? box->getChild<pf::TextField>("creditsDisplay") : nullptr)
        t->setText(balance == -1 ? std::string("...") : ZTStringUtils::formatInt(balance));
}

}  // namespace zt
