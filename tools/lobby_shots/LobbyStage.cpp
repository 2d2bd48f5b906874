#include "LobbyStage.h"

#include "connection/DIVUSharedController.h"
#include "game/DIVUUser.h"
#include "graphics/lobby/LobbyTableClips.h"
#include "graphics/lobby/RoomScreen.h"
#include "graphics/screen/DesignSpace.h"
#include "graphics/screen/ScreenClips.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/table/TableClips.h"
#include "graphics/util/StageMetrics.h"
#include "platform/display/SharedClips.h"
#include "platform/loop/Trace.h"
#include "platform/value/Map.h"
#include "utils/RemoteConfig.h"
#include "utils/ResourceBundle.h"

namespace zt::tools {

LobbyStage::LobbyStage(bool quiet) : host_(1137, 640) {
    if (quiet) pf::setTraceSink([](const std::string&) {});
    RemoteConfig::setServiceBase("");
    ResourceBundle::userPreferredLocale = "_pt_BR";
    pf::SharedClips::registerAll();
    ScreenClips::registerAll();
    TableClips::registerAll();
    LobbyTableClips::registerAll();
    auto user = std::make_shared<DIVUUser>();
    user->id = "p1";
    user->alias = "ana";
    user->avatar = "av01";
    DIVUUser::setInstance(user);
    DIVUSharedController::initInstance();
    Screen::setStage(host_.stagePtr());
    root_ = std::make_shared<Screen>();
    Screen::setRootScreen(root_);
    host_.stage().addChild(root_);
    host_.stage().setColor(0x10161F);
    orientation(true);
}

LobbyStage::~LobbyStage() {
    clear();
    if (root_ && root_->parent()) root_->parent()->removeChild(root_.get());
    root_.reset();
    DIVUSharedController::destroyInstance();
    DIVUUser::setInstance(nullptr);
    Screen::resetSharedState();
    ScreenHooks::reset();
    pf::setTraceSink(nullptr);
}

void LobbyStage::orientation(bool landscape) {
    landscape_ = landscape;
    const int w = landscape ? 1137 : 640, h = landscape ? 640 : 1137;
    host_.resize(w, h);
    StageMetrics::initW = 640;
    StageMetrics::initH = 1137;
    StageMetrics::stageWidth = w;
    StageMetrics::stageHeight = h;
    DesignSpace::setLandscape(landscape);
}

void LobbyStage::push(const std::shared_ptr<Screen>& screen) {
    root_->addScreen(screen);
    loop_.advance(50);
}

void LobbyStage::clear() {
    for (int i = 0; i < 20 && root_ && root_->getActiveScreen() != root_.get(); ++i)
        root_->getActiveScreen()->close();
}

void LobbyStage::feed(RoomScreen& list, int pages, bool seatsOnly) {
    static const char* nicks[] = {"marina",  "joao_p", "lulu",  "tiago77", "bea",     "rafa",
                                  "dona_ze", "kiko",   "nanda", "pedrão",  "celi",    "bot_3",
                                  "gu",      "mel",    "vini",  "duda",    "carol_s", "beto"};
    if (!seatsOnly) list.setPages(pages);
    auto users = pf::Map::make();
    const int seatsPerTable = list.getGameType() == "truco" ? 4 : 8;
    for (int n = 1; n <= pages * static_cast<int>(list.tablesPerPage); ++n) {
        auto seats = pf::List::make();
        const int filled = (n * 7) % (seatsPerTable + 1);
        for (int s = 0; s < seatsPerTable; ++s)
            seats->push_back(((s * 3 + n) % seatsPerTable) < filled ? pf::Value(nicks[(n * 5 + s) % 18])
                                                                    : pf::Value::null());
        users->put(std::to_string(n), pf::Value(seats));
    }
    list.setTableUsers(pf::Value(users));
}

}  // namespace zt::tools
