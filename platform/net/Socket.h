#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/loop/EventDispatcher.h"
#include "platform/loop/EventLoop.h"
#include "platform/value/ByteArray.h"

namespace pf {

/// Writing to a socket that is not connected.
class SocketIOError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

/// Non-blocking TCP client socket on the current loop, with the runtime's
/// events: "connect", "socketData" (ProgressEvent), "close" (the peer closed),
/// "ioError" and "securityError" (ErrorEvent). Reads come from what has
/// arrived; writes are buffered until flush().
///
/// One turn of the loop reads at most READ_BUDGET bytes, so a peer that sends
/// without pause never keeps the loop from its timers, frames and other
/// descriptors. Unsent output may be bounded (setOutputLimit): a peer that
/// stops reading then costs the connection, not the memory.
class Socket : public EventDispatcher {
  public:
    /// The most one turn of the loop reads from the descriptor.
    static constexpr size_t READ_BUDGET = 64 * 1024;

    Socket();
    ~Socket() override;

    /// Starts connecting; the result comes as "connect" or "ioError".
    /// Throws SocketIOError when the attempt cannot even start (bad port).
    void connect(const std::string& host, int port);
    /// Closes at once, without an event.
    void close();
    bool connected() const { return state_ == State::Connected; }
    bool connecting() const { return state_ == State::Resolving || state_ == State::Connecting; }
    /// Milliseconds a connect may take before it fails with "ioError".
    void setTimeout(int ms) { timeoutMs_ = ms; }
    int timeout() const { return timeoutMs_; }
    /// The most output that may wait for the peer (0: no limit). Past it the
    /// socket closes at once and reports "ioError" on a later turn.
    void setOutputLimit(size_t bytes) { outputLimit_ = bytes; }
    size_t outputLimit() const { return outputLimit_; }
    /// Bytes written and not yet taken by the kernel.
    size_t bytesPending() const { return out_.length() - outSent_; }

    size_t bytesAvailable() const { return in_.bytesAvailable(); }
    int8_t readByte() { return in_.readByte(); }
    uint8_t readUnsignedByte() { return in_.readUnsignedByte(); }
    int16_t readShort() { return in_.readShort(); }
    uint16_t readUnsignedShort() { return in_.readUnsignedShort(); }
    int32_t readInt() { return in_.readInt(); }
    uint32_t readUnsignedInt() { return in_.readUnsignedInt(); }
    float readFloat() { return in_.readFloat(); }
    double readDouble() { return in_.readDouble(); }
    std::string readUTF() { return in_.readUTF(); }
    std::string readUTFBytes(size_t n) { return in_.readUTFBytes(n); }
    /// Moves n arrived bytes (all when 0) into dest at offset.
    void readBytes(ByteArray& dest, size_t offset = 0, size_t n = 0);
    /// Direct access to what has arrived, for readers that parse in place.
    ByteArray& input() { return in_; }

    void writeByte(int v);
    void writeShort(int v);
    void writeInt(int32_t v);
    void writeUnsignedInt(uint32_t v);
    void writeFloat(float f);
    void writeDouble(double d);
    void writeUTF(const std::string& s);
    void writeUTFBytes(const std::string& s);
    void writeBytes(const ByteArray& b, size_t offset = 0, size_t n = 0);
    void writeBytes(const uint8_t* p, size_t n);
    /// Sends what was written; what the kernel cannot take yet goes when it can.
    void flush();

    const std::string& host() const { return host_; }
    int port() const { return port_; }

  private:
    enum class State { Closed, Resolving, Connecting, Connected };

    void startConnect(uint32_t addrBigEndianOrZero, const std::string& resolvedError, uint64_t attempt);
    void onFd(int events);
    /// Sends what the kernel takes; inCaller: a writer's flush is on the stack.
    void onWritable(bool inCaller);
    void readAvailable();
    void fail(const std::string& text);
    /// Closed now, reported on a later turn: a writer is still on the stack, and
    /// its listeners must not tear down what that writer is in the middle of.
    void failLater(const std::string& text);
    /// The output passed its limit: closed now, reported on a later turn.
    void overflow();
    void peerClosed();
    void teardown();
    void checkWritable() const;
    void updateWatch();

    State state_ = State::Closed;
    int fd_ = -1;
    uint64_t watch_ = 0;
    uint64_t attempt_ = 0;
    int timeoutMs_ = 20000;
    TaskHandle timeoutTask_;
    std::string host_;
    int port_ = 0;
    ByteArray in_;
    ByteArray out_;
    size_t outSent_ = 0;
    size_t outputLimit_ = 0;
    bool waitingWritable_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace pf
