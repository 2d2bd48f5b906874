// The executable. For now it checks the game server connection: it connects
// to --server host:port, runs the protocol version check and exits with a
// status that says how it went.

#include <cstdio>
#include <cstring>
#include <string>

#include "connection/DIVUSharedController.h"
#include "game/DIVUUser.h"
#include "platform/loop/EventLoop.h"
#include "utils/Logger.h"

namespace {

enum Exit { OK = 0, WRONG_VERSION = 2, NO_CONNECTION = 3, USAGE = 64 };

int usage() {
    std::fprintf(stderr, "usage: ztgames --server host:port\n");
    return USAGE;
}

}  // namespace

int main(int argc, char** argv) {
    std::string server;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--server") == 0 && i + 1 < argc)
            server = argv[++i];
        else
            return usage();
    }
    auto colon = server.rfind(':');
    if (server.empty() || colon == std::string::npos || colon == 0) return usage();
    std::string host = server.substr(0, colon);
    int port = 0;
    try {
        port = std::stoi(server.substr(colon + 1));
    } catch (...) {
        return usage();
    }
    if (port <= 0 || port > 65535) return usage();

    pf::EventLoop loop;
    auto& log = zt::Logger::getLogger("app::Main", true);
    loop.setUncaughtHandler([&](std::exception_ptr e) { log.exception("Uncaugh Error", e); });
    zt::DIVUUser::registerRecord();
    zt::DIVUSharedController::initInstance();
    auto* c = zt::DIVUSharedController::getInstance();
    c->addEventListener(zt::DIVUSharedController::COMPLETE_EVENT, [&](pf::Event&) {
        log.info("Connected to " + server + ": protocol version " +
                 std::to_string(zt::DIVUSharedController::MOBILE_NETWORK_VERSION) + " accepted");
        loop.quit(OK);
    });
    c->addEventListener(zt::DIVUSharedController::WRONG_VERSION_EVENT, [&](pf::Event&) {
        log.error("The server at " + server + " refused protocol version " +
                  std::to_string(zt::DIVUSharedController::MOBILE_NETWORK_VERSION));
        loop.quit(WRONG_VERSION);
    });
    c->addEventListener(zt::DIVUSharedController::ERROR_EVENT, [&](pf::Event&) {
        log.error("No connection to " + server);
        loop.quit(NO_CONNECTION);
    });
    c->connect(host, port);
    int status = loop.run();
    c->closeConnection();
    zt::DIVUSharedController::destroyInstance();
    return status;
}
