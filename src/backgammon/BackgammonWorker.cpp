#include "backgammon/BackgammonWorker.h"

#include "backgammon/BackgammonScreenProxy.h"
#include "backgammon/BackgammonWorkerTimers.h"
#include "backgammon/system/BackgammonSystem.h"
#include "game/AvatarBotChooser.h"
#include "game/DIVUUser.h"
#include "graphics/table/TableSeats.h"
#include "savegame/SimpleWorker.h"

namespace zt {

void BackgammonWorker::install() {
    SimpleWorker::addInstanceClass(BackgammonSystem::ALIAS, [](const pf::List& args) {
        auto referee = std::make_shared<BackgammonSystem>(args.empty() ? std::string() : args.at(0).toText(),
                                                          std::weak_ptr<SystemTable>());
        attach(*referee, args.size() > 1 ? args.at(1) : pf::Value());
        return pf::Value(std::static_pointer_cast<pf::Record>(referee));
    });
    SimpleWorker::addInstanceReuse(BackgammonSystem::ALIAS, [](const pf::Value& saved) {
        if (auto referee = saved.recordAs<BackgammonSystem>()) attach(*referee, pf::Value());
    });
}

void BackgammonWorker::attach(BackgammonSystem& referee, const pf::Value& user) {
    referee.setOwnedGui(std::make_shared<BackgammonScreenProxy>(SCREEN_CLASS));
    referee.setTimers(std::make_shared<BackgammonWorkerTimers>());
    // As on the UI thread, the dice are the referee's own ordinary draws.
    referee.setRandomSource(nullptr);
    BackgammonFacts facts;
    const auto record = user.recordAs<DIVUUser>();
    if (record) referee.user = record;
    const std::string alias = record ? record->alias : std::string();
    const std::string avatar = record ? record->avatar : std::string();
    facts.userAlias = [alias] { return alias; };
    facts.userAvatar = [avatar] { return avatar; };
    facts.botNick = [](int index) { return AvatarBotChooser::getBotNick(index); };
    facts.botAvatar = [](int index) { return AvatarBotChooser::getBotAvatar(index); };
    // The table framework's choice of offline bots, as on the UI thread; it draws from a generator of
    // its own, so the card games' seeded generator is never touched from this thread.
    facts.drawBot = [] {
        return TableSeats::getMapByPositionOfOfflineBotsIndex("BACKGAMMON")->get("NORTH").toInt();
    };
    // The advertising service lives on the UI thread: the board screen asks it.
    facts.showInterstitial = [](std::function<void()>) {
        SimpleWorker::callMainInstanceMethod(SCREEN_CLASS, "onRefereeInterstitial");
        return true;
    };
    const bool pass = record && record->passportUser();
    facts.passportUser = [pass] { return pass; };
    referee.setFacts(std::move(facts));
}

}  // namespace zt
