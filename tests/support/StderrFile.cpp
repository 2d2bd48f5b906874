/*
 * Points file descriptor 2 at an unlinked temporary file and puts the saved descriptor back on
 * destruction.
 */
#include "support/StderrFile.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace zt::test {

StderrFile::StderrFile() {
    char name[] = "/tmp/zt-stderr-XXXXXX";
    file_ = ::mkstemp(name);
    ::unlink(name);
    // Text buffered before the swap belongs to the old target.
    std::fflush(stderr);
    saved_ = ::dup(STDERR_FILENO);
    ::dup2(file_, STDERR_FILENO);
}

StderrFile::~StderrFile() {
    std::fflush(stderr);
    ::dup2(saved_, STDERR_FILENO);
    ::close(saved_);
    ::close(file_);
}

std::string StderrFile::written() const {
    std::string out;
    char buf[4096];
    ssize_t n;
    // pread keeps its own offset, leaving the position stderr writes at alone.
    off_t at = 0;
    while ((n = ::pread(file_, buf, sizeof buf, at)) > 0) {
        out.append(buf, static_cast<size_t>(n));
        at += n;
    }
    return out;
}

}  // namespace zt::test
