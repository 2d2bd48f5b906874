/*
 * Forks the app with its output and errors led into one pipe, then follows it by polling from the
 * test's loop. The pipe is emptied into output_ only when drain runs, so both waits drain on every
 * turn; otherwise a talkative app would fill the pipe and block. A status_ of -1 means the child
 * has not been reaped, and signals are sent only in that state, since the system may give a reaped
 * pid to another process.
 */
#include "AppProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>

namespace zt::test {

AppProcess::AppProcess(ManualLoop& ml, const std::vector<std::string>& args,
                       const std::map<std::string, std::string>& env)
    : ml_(ml) {
    int fds[2];
    // Close-on-exec keeps the pipe out of other programs the test starts. The copies made by dup2
    // do not carry the flag, so the app keeps its output.
    if (pipe2(fds, O_CLOEXEC) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
        dup2(fds[1], STDOUT_FILENO);
        dup2(fds[1], STDERR_FILENO);
        close(fds[0]);
        close(fds[1]);
        for (const auto& [k, v] : env) setenv(k.c_str(), v.c_str(), 1);
        std::vector<char*> argv{const_cast<char*>(ZTGAMES_BINARY)};
        for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(ZTGAMES_BINARY, argv.data());
        _exit(127);
    }
    close(fds[1]);
    out_ = fds[0];
    fcntl(out_, F_SETFL, O_NONBLOCK);
}

AppProcess::~AppProcess() {
    if (pid_ > 0 && status_ == -1) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    if (out_ >= 0) close(out_);
}

void AppProcess::drain() {
    if (out_ < 0) return;
    char buf[8192];
    ssize_t n;
    while ((n = read(out_, buf, sizeof buf)) > 0) output_.append(buf, static_cast<size_t>(n));
}

const std::string& AppProcess::output() {
    drain();
    return output_;
}

bool AppProcess::reap() {
    if (status_ != -1 || pid_ <= 0) return status_ != -1;
    int st = 0;
    if (waitpid(pid_, &st, WNOHANG) != pid_) return false;
    // An exit with 2 gives 2; an end by SIGKILL, signal 9, gives 137.
    status_ = WIFEXITED(st) ? WEXITSTATUS(st) : WIFSIGNALED(st) ? 128 + WTERMSIG(st) : 255;
    return true;
}

bool AppProcess::waitFor(const std::function<bool()>& done, int realMs) {
    return ml_.pumpUntil(
               [&] {
                   drain();
                   return done() || reap();
               },
               realMs) &&
           done();
}

int AppProcess::waitExit(int realMs) {
    ml_.pumpUntil(
        [&] {
            drain();
            return reap();
        },
        realMs);
    drain();
    if (status_ == -1 && pid_ > 0) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        // Marks the child as reaped, so the destructor leaves the pid alone. This call returns -1,
        // a later one -2.
        status_ = -2;
        return -1;
    }
    return status_;
}

void AppProcess::signal(int sig) {
    if (pid_ > 0 && status_ == -1) kill(pid_, sig);
}

bool AppProcess::sanitizersQuiet() {
    const std::string& out = output();
    for (const char* report : {"ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:"})
        if (out.find(report) != std::string::npos) return false;
    return true;
}

}  // namespace zt::test
