#pragma once

#include <cstddef>
#include <cstdint>

namespace zt::fuzz {

/// One value read by the codec from arbitrary bytes, and written back.
int deserialize(const uint8_t* data, size_t size);
/// Arbitrary bytes through the frame reader, with each decoded call run as
/// the controller's control call or on an endpoint's listener.
int frames(const uint8_t* data, size_t size);

}  // namespace zt::fuzz
