/*
 * Starts Xvfb as a child process in the constructor and learns its display number through a pipe;
 * the destructor ends the child. Each failure on the way leaves name_ empty and puts the reason in
 * why_.
 */
#include "support/XvfbDisplay.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace zt::test {

std::string XvfbDisplay::binary() {
    for (const char* p : {"/usr/bin/Xvfb", "/usr/local/bin/Xvfb"})
        if (access(p, X_OK) == 0) return p;
    return "";
}

XvfbDisplay::XvfbDisplay() {
    const std::string bin = binary();
    if (bin.empty()) {
        why_ = "Xvfb is not installed";
        return;
    }
    int fds[2];
    if (pipe(fds) != 0) {
        why_ = "no pipe";
        return;
    }
    pid_ = fork();
    if (pid_ == 0) {
        close(fds[0]);
        int null = open("/dev/null", O_RDWR);
        if (null >= 0) {
            dup2(null, 1);
            dup2(null, 2);
        }
        // Xvfb picks a free display number itself and writes it to the descriptor.
        std::string fd = std::to_string(fds[1]);
        execl(bin.c_str(), "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x800x24", "-nolisten",
              "tcp", "-noreset", static_cast<char*>(nullptr));
        _exit(127);
    }
    // The parent gives up its write end so that read() returns 0 as soon as the child exits
    // without reporting; otherwise poll() would wait out its timeout.
    close(fds[1]);
    if (pid_ < 0) {
        close(fds[0]);
        why_ = "fork failed";
        return;
    }
    std::string number;
    pollfd p{fds[0], POLLIN, 0};
    while (number.find('\n') == std::string::npos) {
        if (poll(&p, 1, 15000) <= 0) break;
        char buf[16];
        ssize_t n = read(fds[0], buf, sizeof buf);
        if (n <= 0) break;
        number.append(buf, static_cast<size_t>(n));
    }
    close(fds[0]);
    while (!number.empty() && (number.back() == '\n' || number.back() == '\r')) number.pop_back();
    if (number.empty()) {
        why_ = "Xvfb did not start";
        return;
    }
    name_ = ":" + number;
}

XvfbDisplay::~XvfbDisplay() {
    // After a failed fork pid_ is -1, and kill(-1) would signal every process this user may
    // signal. A child that never reported a number is still ended and reaped here.
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        int status = 0;
        waitpid(pid_, &status, 0);
    }
}

}  // namespace zt::test
