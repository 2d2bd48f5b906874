#include "platform/loop/Memory.h"

#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <optional>

namespace pf {

namespace {
struct Collector {
    /// The resident memory beyond the bytes in use just after the last collection.
    long long slackAfter = 0;
    uint64_t collections = 0;
};
Collector& collector() {
    static Collector c;
    return c;
}
/// The kernel's count of the process's resident pages, and of those that files (or shared memory)
/// back; none when it cannot be read.
struct Pages {
    size_t resident = 0;
    size_t shared = 0;
};
std::optional<Pages> residentPages() {
    std::FILE* f = std::fopen("/proc/self/statm", "r");
    if (!f) return std::nullopt;
    unsigned long long size = 0, resident = 0, shared = 0;
    const bool read = std::fscanf(f, "%llu %llu %llu", &size, &resident, &shared) == 3;
    std::fclose(f);
    if (!read) return std::nullopt;
    return Pages{static_cast<size_t>(resident), static_cast<size_t>(shared)};
}
size_t pageBytes() {
    return static_cast<size_t>(sysconf(_SC_PAGESIZE));
}
/// Resident memory beyond the bytes in use: freed pages the allocator keeps, and the little the
/// program's stacks and the libraries' own maps hold.
long long slack() {
    return static_cast<long long>(Memory::residentAnonymousBytes()) -
           static_cast<long long>(Memory::inUseBytes());
}
}  // namespace

size_t Memory::inUseBytes() {
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

size_t Memory::heldFreeBytes() {
    const struct mallinfo2 m = mallinfo2();
    return m.fordblks;
}

size_t Memory::residentBytes() {
    const auto pages = residentPages();
    return pages ? pages->resident * pageBytes() : 0;
}

size_t Memory::residentAnonymousBytes() {
    const auto pages = residentPages();
    return pages && pages->shared <= pages->resident ? (pages->resident - pages->shared) * pageBytes() : 0;
}

bool Memory::collectIfDue() {
    auto& c = collector();
    if (slack() - c.slackAfter < static_cast<long long>(DUE_BYTES)) return false;
    malloc_trim(0);
    c.slackAfter = slack();
    ++c.collections;
    return true;
}

uint64_t Memory::collections() {
    return collector().collections;
}

}  // namespace pf
