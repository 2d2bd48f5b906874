#pragma once

#include <cstddef>
#include <cstdint>

namespace pf {

/// The runtime's memory as the allocator holds it. What the app frees stays with the allocator
/// (glibc keeps freed pages for its next allocations and hands back only the top of its heap), so
/// a screen that was left would still count in the process's resident memory; a collection hands
/// the freed pages back to the system. UI thread only.
class Memory {
  public:
    /// A collection is due once the resident memory beyond the bytes in use has grown this much
    /// since the last one.
    static constexpr size_t DUE_BYTES = 4 * 1024 * 1024;

    /// Bytes in use by the program's allocations.
    static size_t inUseBytes();
    /// Bytes the allocator holds and does not use (freed chunks it keeps for later allocations).
    /// Safe from any thread.
    static size_t heldFreeBytes();
    /// The process's resident memory.
    static size_t residentBytes();
    /// The part of it that no file backs (its heap and stacks).
    static size_t residentAnonymousBytes();
    /// When a collection is due, the freed pages go back to the system (a few milliseconds for this
    /// app's heap); true when it ran.
    static bool collectIfDue();
    /// The collections run so far.
    static uint64_t collections();
};

}  // namespace pf
