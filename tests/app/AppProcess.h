#pragma once

#include <sys/types.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "support/ManualLoop.h"

namespace zt::test {

/// The app binary running in a process of its own, with its standard output
/// and error collected together; the test's loop (and so its fake servers)
/// runs while the test waits on it.
class AppProcess {
  public:
    /// Starts the app with the arguments and these environment variables on top of the test's.
    AppProcess(ManualLoop& ml, const std::vector<std::string>& args,
               const std::map<std::string, std::string>& env);
    ~AppProcess();
    AppProcess(const AppProcess&) = delete;
    AppProcess& operator=(const AppProcess&) = delete;

    pid_t pid() const { return pid_; }
    /// Everything it printed so far.
    const std::string& output();
    bool printed(const std::string& part) { return output().find(part) != std::string::npos; }
    /// Runs the test's loop until the condition holds or realMs pass.
    bool waitFor(const std::function<bool()>& done, int realMs);
    /// Waits for the end: the exit status, 128 + the signal when a signal ended
    /// it, or -1 when it still ran after realMs (it is then killed).
    int waitExit(int realMs);
    bool ended() const { return status_ != -1; }
    /// Sends it a signal.
    void signal(int sig);
    /// No report of AddressSanitizer, LeakSanitizer or UndefinedBehaviorSanitizer in its output.
    bool sanitizersQuiet();

  private:
    void drain();
    bool reap();

    ManualLoop& ml_;
    pid_t pid_ = -1;
    int out_ = -1;
    int status_ = -1;
    std::string output_;
};

}  // namespace zt::test
