/*
 * Builds and dresses the parts the tournament screens share: background, header, chat, prize table
 * and two bonus dialogs. The functions keep no state of their own; what must outlast a call goes
 * into the screen passed in, above all its background. replaceBackground therefore comes first,
 * since the chat is laid on that clip and the panels are looked up in it. Named children are
 * fetched through tparts, so a look that lacks one goes without it.
 */
#include "tournament/TournamentLook.h"

#include <algorithm>

#include "game/GameType.h"
#include "graphics/screen/Dialog.h"
#include "graphics/shell/ShellLayout.h"
#include "graphics/util/AnimationPlayer.h"
#include "platform/display/ClipLibrary.h"
#include "platform/display/ColorTransform.h"
#include "tournament/TournamentChoiceScreen.h"
#include "tournament/TournamentParts.h"
#include "tournament/TournamentProUtils.h"
#include "tournament/TournamentText.h"
#include "utils/Logger.h"
#include "utils/ResourceBundle.h"

namespace zt {

using namespace tparts;

pf::MovieClipPtr TournamentLook::replaceBackground(Screen& screen, const std::string& symbol, int frame) {
    if (screen.background && screen.background->parent())
        screen.background->parent()->removeChild(screen.background.get());
    // The old clip is already off the screen here, so when the library lacks the symbol the screen
    // ends with a null background, which placeChat tests for and build learns from the null
    // result.
    screen.background = pf::ClipLibrary::createAs<pf::MovieClip>(symbol);
    if (!screen.background) {
        Logger::getLogger("tournament::TournamentLook").error("No clip {} for {}", symbol, screen.typeName());
        return nullptr;
    }
    screen.background->gotoAndStop(frame);
    screen.addChild(screen.background);
    return screen.background;
}

void TournamentLook::dressHeader(const pf::MovieClipPtr& header, double logoHeight, double logoWidth,
                                 double logoOffsetY, bool tinted, bool backdropTinted) {
    if (!header) return;
    // The same header is dressed again after a change of language, so a child named "logo" has to
    // go before setGameLogo runs once more, or two logos could lie on each other.
    if (auto old = header->getChildByName("logo")) header->removeChild(old.get());
    TournamentChoiceScreen::setGameLogo(part(header, "logoAnchor"), 0, logoHeight, logoWidth, logoOffsetY, true);
    if (auto anchor = part(header, "logoAnchor")) anchor->setVisible(false);
    if (auto bg = part(header, backdropTinted ? "headerBg" : "logoBg"); bg && tinted) {
        pf::ColorTransform tint;
        tint.setColor(GameType::getIntGameColor(game()));
        bg->setColorTransform(tint);
    }
    // A trophy number below 1 falls back to the first frame.
    if (auto trophy = part<pf::MovieClip>(header, "trophy"))
        trophy->gotoAndStop(std::max(1, TournamentChoiceScreen::getTournamentTrophy()));
}

void TournamentLook::placeChat(Screen& screen, RoomChatSlot& chat) {
    if (!screen.background) return;
    const bool land = Screen::isLandscape();
    const RoomChatSlot::Place where =
        land ? RoomChatSlot::Place{600, 140, 520, 360} : RoomChatSlot::Place{20, 300, 600, 520};
    // The callback holds the screen weakly, so the chat does not keep it alive, and a message sent
    // once the screen or its shared endpoint is gone is dropped.
    std::weak_ptr<Screen> weak = screen.self();
    chat.place(screen, *screen.background, where,
               [weak](const std::string& method, const std::string& text, bool typed) {
                   auto me = weak.lock();
                   if (me && me->shared)
                       me->shared->propagateMethod(me->getRemoteClassName() + "." + method,
                                                   {pf::Value(text), pf::Value(typed)});
               });
}

void TournamentLook::fillPrizes(const pf::DisplayObjectPtr& panel, const DIVUTournamentDataPtr& tournament,
                                const std::string& game, int players) {
    using namespace tparts;
    if (!panel) return;
    // Without a record all places show 0 points, while the coins still come from getMinAward. The
    // array covers only the podium: place 2 reads points[1], and place 7 does not touch it but
    // takes fourthAndOthersPoints.
    const int points[] = {tournament ? tournament->winPoints : 0, tournament ? tournament->secondPoints : 0,
                          tournament ? tournament->thirdPoints : 0};
    for (int place = 1; place <= 15; ++place) {
        const std::string n = std::to_string(place);
        const int coins = TournamentProUtils::getMinAward(game, place, players);
        // The podium's coins and points read grouped; the places after it show the plain numbers.
        setText(panel, "coins" + n, place <= 3 ? TournamentText::formatInt(coins) : std::to_string(coins));
        const std::string pts = place <= 3 ? TournamentText::formatInt(points[place - 1])
                                           : std::to_string(tournament ? tournament->fourthAndOthersPoints : 0);
        setText(panel, "pts" + n, pts + " pts");
    }
}

std::shared_ptr<Dialog> TournamentLook::openAudienceDialog(Screen& screen, int bonus, int step) {
    auto d = std::make_shared<Dialog>();
    d->gotoAndStop(Screen::isLandscape() ? "tournament_audience_landscape" : "tournament_audience_portrait");
    d->setText("audienceBonus", TournamentText::lower(ResourceBundle::get("audienceBonus")));
    d->setText("info", ResourceBundle::get("audienceBonusInfo"));
    d->setText("bonusText", std::to_string(bonus) + "%");
    if (auto bar = d->element<pf::MovieClip>("bonusBar")) bar->gotoAndStop(step);
    // A strong pointer in a handler kept under the dialog could make the dialog own itself. The
    // parent test in the handler turns a second tap into a no-op.
    std::weak_ptr<Dialog> weak = d;
    for (const char* b : {"close", "okBtn"})
        ShellLayout::onTap(d->element(b), d->owner(), [weak] {
            if (auto me = weak.lock(); me && me->parent()) me->parent()->removeChild(me.get());
        });
    screen.addChild(d);
    AnimationPlayer::dialogAnimation(*d);
    return d;
}

pf::MovieClipPtr TournamentLook::openBonusDialog(Screen& screen, int bonus, int step) {
    using namespace tparts;
    auto d = pf::ClipLibrary::createAs<pf::MovieClip>("TournamentBonusDialog");
    // Null tells the caller that the library has no such clip and that nothing was put on the
    // screen.
    if (!d) return nullptr;
    // This clip picks its look by frame number, where openAudienceDialog uses frame labels.
    d->gotoAndStop(Screen::isLandscape() ? 2 : 1);
    setText(d, "bonusText", std::to_string(bonus) + "%");
    if (auto bar = part<pf::MovieClip>(d, "bonusBar")) bar->gotoAndStop(step);
    setText(d, "audienceBonus", TournamentText::lower(ResourceBundle::get("audienceBonus")));
    setText(d, "info", ResourceBundle::get("audienceBonusInfo"));
    std::weak_ptr<pf::MovieClip> weak = d;
    for (const char* b : {"close", "okBtn"})
        ShellLayout::onTap(part(d, b), d->owner(), [weak] {
            if (auto me = weak.lock(); me && me->parent()) me->parent()->removeChild(me.get());
        });
    Screen::scaleObj(d);
    screen.addChild(d);
    return d;
}

}  // namespace zt
