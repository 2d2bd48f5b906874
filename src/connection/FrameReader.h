#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/value/ByteArray.h"
#include "platform/value/List.h"

namespace zt {

/// A stream that can no longer be framed (an absurd body length).
class ProtocolError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

/// Reads the server's frames from arrived bytes, one step at a time: a type
/// byte, a body length, then a whole body decoded from a buffer of its own.
class FrameReader {
  public:
    enum class Step { NeedMore, Skipped, HeartBeat, Length, Call };
    struct Call {
        std::string method;
        pf::ListPtr args;
        int32_t instanceId = 0;
        /// Texts (the method's name among them) that were not UTF-8 and now carry U+FFFD in place
        /// of their bad bytes.
        size_t mendedTexts = 0;
    };

    explicit FrameReader(int32_t maxBodyLength) : maxBody_(maxBodyLength) {}

    /// One step on the bytes at in's position. A Call step fills call. A body
    /// that fails to decode throws, its bytes consumed; a bad length throws
    /// ProtocolError.
    Step step(pf::ByteArray& in, Call& call);
    void reset() { state_ = 0; }

  private:
    int state_ = 0;
    int32_t toWait_ = 0;
    int32_t maxBody_;
};

}  // namespace zt
