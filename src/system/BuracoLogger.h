#pragma once

#include <atomic>
#include <string>

namespace zt {

/// The Buraco family's trace switch: the engine's and the bot's extra trace
/// lines are written only while DOLOG is on (a staff command of the table sets
/// it), and never in production.
class BuracoLogger {
  public:
    static std::atomic<bool> DOLOG;

    static void log(const std::string& text);
    static void log2(const std::string& text) { log(text); }
    static void logUnitTest(const std::string&) {}
};

}  // namespace zt
