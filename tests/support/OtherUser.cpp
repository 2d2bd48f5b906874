/*
 * Forks, runs the function in the child and turns its result into an exit status.
 */
#include "support/OtherUser.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

namespace zt::test {

int runAsOtherUser(const std::function<bool()>& fn) {
    const pid_t pid = fork();
    if (pid == 0) {
        constexpr uid_t kNobody = 65534;
        // The group goes first: after setuid the child may no longer change it.
        if (getuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(100);
        _exit(fn() ? 0 : 1);
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
}

}  // namespace zt::test
