#include "TableStage.h"

#include <chrono>
#include <exception>
#include <iostream>

#include "connection/DIVUSharedController.h"
#include "game/DIVUUser.h"
#include "game/GameFactory.h"
#include "graphics/screen/DesignSpace.h"
#include "graphics/screen/Screen.h"
#include "graphics/screen/ScreenClips.h"
#include "utils/ResourceBundle.h"
#include "graphics/screen/ScreenHooks.h"
#include "graphics/table/TableClips.h"
#include "graphics/util/StageMetrics.h"
#include "platform/display/SharedClips.h"
#include "platform/loop/Trace.h"
#include "utils/RemoteConfig.h"
#include "utils/ResourceBundle.h"

namespace zt::tools {

TableStage::TableStage(bool quiet) : host_(1137, 640) {
    if (quiet) pf::setTraceSink([](const std::string&) {});
    RemoteConfig::setServiceBase("");
    ResourceBundle::userPreferredLocale = "_pt_BR";
    pf::SharedClips::registerAll();
    ScreenClips::registerAll();
    TableClips::registerAll();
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

TableStage::~TableStage() {
    closeTables();
    if (root_ && root_->parent()) root_->parent()->removeChild(root_.get());
    root_.reset();
    GameFactory::currentGame.reset();
    DIVUSharedController::destroyInstance();
    DIVUUser::setInstance(nullptr);
    Screen::resetSharedState();
    ScreenHooks::reset();
    pf::setTraceSink(nullptr);
}

void TableStage::orientation(bool landscape, int longSide) {
    landscape_ = landscape;
    const int w = landscape ? 1137 : 640, h = landscape ? 640 : longSide;
    host_.resize(w, h);
    StageMetrics::initW = 640;
    StageMetrics::initH = 1137;
    StageMetrics::stageWidth = w;
    StageMetrics::stageHeight = h;
    DesignSpace::setLandscape(landscape);
    // Upright pictures show the games the app plays upright, as its configuration lists them.
    ResourceBundle::portraitGames = landscape ? std::string() : ResourceBundle::getConf("portrait_games");
}

void TableStage::keep(const std::shared_ptr<GameScreen>& table, bool push) {
    tables_.push_back(table);
    if (push) root_->addScreen(table);
}

void TableStage::closeTables() {
    for (auto& t : tables_)
        if (t->parentScreen()) t->close(false);
    tables_.clear();
    // What the tables left scheduled after their close (the system's release, the banner, an advert)
    // runs now, and what it left on the stage goes, so that the next table starts clean.
    loop_.advance(1500);
    auto& stage = host_.stage();
    for (int i = stage.numChildren() - 1; i >= 0; --i)
        if (stage.getChildAt(i) != root_) stage.removeChildAt(i);
}

bool TableStage::call(GameScreen& table, const std::string& method, const pf::List& args) {
    try {
        table.methodTable().invoke(table, method, args);
        return true;
    } catch (const std::exception& e) {
        std::cerr << table.typeName() << "." << method << ": " << e.what() << "\n";
        return false;
    }
}

void TableStage::settle(int realMs) {
    // The loads end on threads of their own (the resolver's): their I/O is let in for a while.
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(realMs);
    do {
        loop_.loop.pumpIo(2);
    } while (std::chrono::steady_clock::now() < end);
    loop_.advance(300);
}

bool TableStage::tap(const pf::DisplayObjectPtr& object) {
    return object && host_.tapObject(*object);
}

}  // namespace zt::tools
