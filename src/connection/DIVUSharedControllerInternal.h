#pragma once

#include <memory>
#include <string>
#include <vector>

#include "connection/ConnectionServices.h"
#include "connection/LogPanel.h"

namespace zt {

class DIVUSharedController;

namespace detail {

/// What the controller keeps beyond one instance: the instance itself, the log
/// panel, log lines waiting for a connection and the services the app gives it.
struct ControllerStatics {
    std::unique_ptr<DIVUSharedController> instance;
    LogPanel panel;
    bool panelMade = false;
    bool panelEnabled = false;
    std::vector<std::string> pending;
    ConnectionServices services;
};

/// The one set of them, made on first use.
ControllerStatics& controllerStatics();

}  // namespace detail

}  // namespace zt
