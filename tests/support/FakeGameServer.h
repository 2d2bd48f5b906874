#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/loop/EventLoop.h"
#include "platform/value/ByteArray.h"
#include "platform/value/List.h"
#include "support/ManualLoop.h"

namespace zt::test {

/// A call the app sent to the server.
struct ReceivedCall {
    bool withCallback = false;
    int32_t callbackId = -1;
    std::string method;
    pf::List args;
};

/// A game server on 127.0.0.1 for tests: a real TCP listener on the current
/// loop that reads the app's frames with the value codec, answers the version
/// check, and lets a test script answers and send calls of its own.
class FakeGameServer {
  public:
    enum class VersionAnswer { Accept, Refuse, Silent };

    FakeGameServer();
    ~FakeGameServer();
    FakeGameServer(const FakeGameServer&) = delete;
    FakeGameServer& operator=(const FakeGameServer&) = delete;

    int port() const { return port_; }
    /// How "MobileLoginHandler.checkNetworkVersion" is answered (default: accepted).
    void setVersionAnswer(VersionAnswer a) { versionAnswer_ = a; }
    /// Whether a heart beat from the app is answered with one (default: no,
    /// since the app answers the server's own heart beats and they would ping-pong).
    void setAnswerHeartBeats(bool on) { answerHeartBeats_ = on; }
    /// Whether the server answers anything at all (default: yes). A server that
    /// does not answers neither the version check nor any handler's call.
    void setAnswering(bool on) { answering_ = on; }
    /// Whether the client is dropped right after its version check is answered.
    void setDropAfterVersionCheck(bool on) { dropAfterVersionCheck_ = on; }
    /// Whether the client is reset right after its version check is answered: the
    /// connection is closed with the client's bytes unread, so the client's next
    /// write fails at once (a server process that dies or closes without reading).
    void setResetAfterVersionCheck(bool on) { resetAfterVersionCheck_ = on; }
    /// Whether the server reads what the client sends (default: yes). A server
    /// that stops reading lets the client's output pile up in the kernel and
    /// then in the client.
    void setReading(bool on);
    /// Sends the bytes again and again, as fast as the client's socket takes
    /// them, until stopFlood() or the client goes.
    void flood(std::vector<uint8_t> unit);
    void stopFlood();
    uint64_t floodBytesSent() const { return floodSent_; }
    /// The same flood from a process of its own that writes without pause: the
    /// client then gets bytes as fast as it can take them, not at the pace of
    /// this loop. It ends with stopFlood(), a dropped client or the server.
    void floodFromProcess(std::vector<uint8_t> unit);
    bool floodingFromProcess() const { return flooder_ > 0; }
    /// Values of absurd size for calls to the client.
    static pf::Value hugeText(size_t bytes, char fill = 'W');
    static pf::Value hugeList(size_t elements);
    /// A handler for calls of one method; a returned value answers the call
    /// (setMethodReturn with its callback id) when it had a callback.
    void onCall(const std::string& method,
                std::function<std::optional<pf::Value>(const ReceivedCall&)> handler);
    /// Answers every call of the method with the value.
    void answer(const std::string& method, pf::Value result);

    // Sending to the app (the most recent client), texts byte for byte as given, UTF-8 or not.
    void call(const std::string& fullMethod, pf::List args = {}, int32_t instanceId = 0);
    void sendResult(const std::string& method, const pf::Value& result, int32_t callbackId);
    void sendException(const std::string& method, const pf::Value& error, int32_t callbackId);
    void sendHeartBeat();
    /// A heart beat there and back: the app has read everything the server sent before it, and the
    /// server has everything the app sent before its answer, however long a loaded machine takes.
    /// False when no app is connected or none answered within limitMs of real time.
    bool roundTrip(ManualLoop& loop, int limitMs = kEventLimitMs);
    void sendRaw(const std::vector<uint8_t>& bytes);
    /// Closes the client's connection from the server side.
    void dropClient();
    /// Closes the client's connection with a reset, whatever it sent unread.
    void resetClient();
    /// Stops accepting and closes everything. The port stays taken until the server is gone, so
    /// that the app's attempts there are refused: a server of another test program that took it
    /// meanwhile would answer them.
    void stop();

    /// The body bytes of a server-to-app call frame ('m', length, body).
    static std::vector<uint8_t> frame(const std::string& fullMethod, const pf::List& args,
                                      int32_t instanceId = 0, uint8_t end = 'M');

    const std::vector<ReceivedCall>& calls() const { return calls_; }
    /// The calls of one method, in order.
    std::vector<ReceivedCall> callsOf(const std::string& method) const;
    /// Every byte the app sent, in order.
    const std::vector<uint8_t>& rawReceived() const { return raw_; }
    int heartBeatsReceived() const { return heartBeats_; }
    int closeBytesReceived() const { return closeBytes_; }
    int clientsAccepted() const { return accepted_; }
    bool clientConnected() const { return client_ >= 0; }
    /// Bytes sent to the client that it has not taken into its socket yet (0 without a client).
    int unsentBytes() const;
    /// Bytes received that were not part of a frame, a heart beat or a close byte, and frames with
    /// texts that are not UTF-8.
    const std::vector<std::string>& problems() const { return problems_; }
    void clearCalls() {
        calls_.clear();
        raw_.clear();
    }

  private:
    void onAccept();
    void onClientData();
    void onClientEvent(int events);
    void updateClientWatch();
    void writeFlood();
    void endFlooder();
    void parse();
    void handle(const ReceivedCall& c);
    void writeOut(const std::vector<uint8_t>& bytes);
    void closeClient();

    int listenFd_ = -1;
    int reservedFd_ = -1;  // bound, never listening: the stopped server's port
    int port_ = 0;
    uint64_t listenWatch_ = 0;
    int client_ = -1;
    uint64_t clientWatch_ = 0;
    pf::ByteArray in_;
    std::vector<ReceivedCall> calls_;
    std::vector<uint8_t> raw_;
    std::vector<std::string> problems_;
    std::map<std::string, std::function<std::optional<pf::Value>(const ReceivedCall&)>> handlers_;
    VersionAnswer versionAnswer_ = VersionAnswer::Accept;
    bool answerHeartBeats_ = false;
    int heartBeats_ = 0;
    int closeBytes_ = 0;
    int accepted_ = 0;
    bool answering_ = true;
    bool dropAfterVersionCheck_ = false;
    bool resetAfterVersionCheck_ = false;
    bool reading_ = true;
    std::vector<uint8_t> floodUnit_;
    std::vector<uint8_t> floodOut_;
    size_t floodOutSent_ = 0;
    uint64_t floodSent_ = 0;
    int flooder_ = -1;  // the flooding process
    pf::Owner owner_;
};

}  // namespace zt::test
