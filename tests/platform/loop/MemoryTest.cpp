#include <cstring>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "platform/loop/Memory.h"

namespace {

using pf::Memory;

/// Blocks of the allocator's heap (below its threshold for maps of their own), written to so that
/// their pages are resident.
std::vector<std::unique_ptr<char[]>> heapBlocks(size_t count, size_t bytes) {
    std::vector<std::unique_ptr<char[]>> blocks;
    for (size_t i = 0; i < count; ++i) {
        blocks.emplace_back(new char[bytes]);
        std::memset(blocks.back().get(), 1, bytes);
    }
    return blocks;
}

TEST(MemoryTest, FreedHeapIsHandedBackOnceACollectionIsDueAndOnlyThen) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer's allocator keeps freed memory in its own quarantine";
#endif
    constexpr size_t kBlock = 64 * 1024, kCount = 512;  // 32 MB, half of it freed between the rest
    Memory::collectIfDue();
    auto blocks = heapBlocks(kCount, kBlock);
    // Nothing was freed since: no collection is due.
    EXPECT_FALSE(Memory::collectIfDue());
    // Every other block freed: the holes lie between blocks in use, where the allocator keeps them.
    for (size_t i = 0; i < kCount; i += 2) blocks[i].reset();
    const size_t before = Memory::residentAnonymousBytes();
    const uint64_t collections = Memory::collections();
    ASSERT_TRUE(Memory::collectIfDue());
    EXPECT_EQ(Memory::collections(), collections + 1);
    // Most of the 16 MB freed left the process's resident memory.
    EXPECT_LT(Memory::residentAnonymousBytes() + 8 * 1024 * 1024, before);
    // Handed back once: the next look finds nothing new.
    EXPECT_FALSE(Memory::collectIfDue());
}

}  // namespace
