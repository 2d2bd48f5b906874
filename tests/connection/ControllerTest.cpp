/*
 * Checks the controller from the socket up: the version handshake and its time limit, the bytes of
 * outgoing calls, the matching of answers to callbacks, and the dispatch of incoming calls to
 * listeners. Most tests first connect with an accepted version, then let the fake server send
 * calls or raw bytes and pump the loop until an effect shows. Where something must not happen, a
 * later call or a round trip is sent behind it, so that its absence means it was handled and not
 * merely late. The last two tests need no connection and check the text made from call arguments.
 */
#include "connection/CallText.h"
#include "connection/ConnectionFixture.h"

using namespace zt;
using pf::Value;
using zt::test::ConnectionTest;
using zt::test::FakeGameServer;
using zt::test::RecordingListener;

namespace {

// Copies the last bytes of what the server received. The length must not exceed the size of raw,
// or the start iterator would lie before the beginning.
std::vector<uint8_t> lastFrame(const std::vector<uint8_t>& raw, size_t length) {
    return std::vector<uint8_t>(raw.end() - static_cast<long>(length), raw.end());
}

}  // namespace

TEST_F(ConnectionTest, VersionCheckAcceptedSendsFourteenAndCompletes) {
    connectAndCheck();
    auto checks = server.callsOf("MobileLoginHandler.checkNetworkVersion");
    ASSERT_EQ(checks.size(), 1u);
    EXPECT_TRUE(checks[0].withCallback);
    ASSERT_EQ(checks[0].args.size(), 1u);
    EXPECT_TRUE(checks[0].args[0].isInt());
    EXPECT_EQ(checks[0].args[0].asInt(), 14);
    // Comparing the whole vector also proves that no other captured event came before or after the
    // completion.
    EXPECT_EQ(events, std::vector<std::string>{DIVUSharedController::COMPLETE_EVENT});
    EXPECT_FALSE(c->hasConnectionFailed());
}

TEST_F(ConnectionTest, VersionRefusedKeepsTheSocketAndSendsNoCompletion) {
    server.setVersionAnswer(FakeGameServer::VersionAnswer::Refuse);
    c->connect("127.0.0.1", server.port());
    ASSERT_TRUE(pumpUntil([&] { return c->hasConnectionFailed(); }));
    EXPECT_EQ(events, std::vector<std::string>{DIVUSharedController::WRONG_VERSION_EVENT});
    // Two separate states: checkConnection() follows the socket, while isConnected() also needs an
    // accepted version. After a refusal the first is true and the second false.
    EXPECT_TRUE(c->checkConnection());
    EXPECT_FALSE(c->isConnected());
    // Goes past the 20000 ms at which an unanswered check fails, to show that the refusal has
    // ended that wait.
    advance(21000);  // a refusal is not a connection error
    EXPECT_EQ(count(DIVUSharedController::ERROR_EVENT), 0);
}

TEST_F(ConnectionTest, UnansweredVersionCheckFailsAfterTwentySeconds) {
    server.setVersionAnswer(FakeGameServer::VersionAnswer::Silent);
    c->connect("127.0.0.1", server.port());
    // The request must have reached the server before the clock moves, so that the limit is what
    // is tested and not a slow connect.
    ASSERT_TRUE(waitForCalls("MobileLoginHandler.checkNetworkVersion"));
    // 19999 ms brings nothing and 1 ms more brings the error, which pins the limit to exactly
    // 20000 ms.
    advance(19999);
    EXPECT_TRUE(events.empty());
    advance(1);
    EXPECT_EQ(events, std::vector<std::string>{DIVUSharedController::ERROR_EVENT});
}

TEST_F(ConnectionTest, ServerCloseBeforeTheVersionIsAcceptedWaitsForTheLimit) {
    server.setVersionAnswer(FakeGameServer::VersionAnswer::Silent);
    c->connect("127.0.0.1", server.port());
    ASSERT_TRUE(waitForCalls("MobileLoginHandler.checkNetworkVersion"));
    server.dropClient();
    ASSERT_TRUE(pumpUntil([&] { return !c->checkConnection(); }));  // the app saw the close
    EXPECT_TRUE(events.empty());
    // The close alone brought no event; the error still comes from the running limit.
    advance(20000);
    EXPECT_EQ(events, std::vector<std::string>{DIVUSharedController::ERROR_EVENT});
}

TEST_F(ConnectionTest, RefusedConnectionIsTheErrorEventOnce) {
    int port;
    {
        // The server lives just long enough to be given a port. Once the block ends nothing
        // listens there, and the connect is refused.
        FakeGameServer gone;
        port = gone.port();
    }
    c->connect("127.0.0.1", port);
    ASSERT_TRUE(pumpUntil([&] { return !events.empty(); }));
    EXPECT_EQ(events, std::vector<std::string>{DIVUSharedController::ERROR_EVENT});
    // The events still hold the first error, so success is read from isConnected() instead.
    c->connect("127.0.0.1", server.port());  // a later attempt starts afresh
    ASSERT_TRUE(pumpUntil([&] { return c->isConnected(); }));
}

TEST_F(ConnectionTest, ConnectWhileOpenChangesNothing) {
    connectAndCheck();
    // Drops the lines of the first connect, so the message found below must come from the second.
    console.clear();
    c->connect("127.0.0.1", server.port());
    EXPECT_TRUE(consoleHas("Connection already openned: "));
    EXPECT_TRUE(c->isConnected());
    // Still one accepted client: the second connect opened no further socket.
    EXPECT_EQ(server.clientsAccepted(), 1);
}

TEST_F(ConnectionTest, FramesOfAppCallsByteForByte) {
    connectAndCheck();
    // Forgets the version check, so that rawReceived() starts with the frame under test.
    server.clearCalls();
    c->propagateMethod("MobileLoginHandler.logout");
    ASSERT_TRUE(waitForCalls("MobileLoginHandler.logout"));
    // The frame opens with 'm' and a four-byte body length, high byte first. 0x1D is 29: two bytes
    // of name length, 25 (0x19) of name, one argument count and one end byte 'M'.
    std::vector<uint8_t> expected = {0x6D, 0, 0, 0, 0x1D, 0, 0x19};
    std::string name = "MobileLoginHandler.logout";
    expected.insert(expected.end(), name.begin(), name.end());
    expected.push_back(0);
    expected.push_back(0x4D);
    EXPECT_EQ(server.rawReceived(), expected);

    server.clearCalls();
    c->propagateMethodCallback("T.x", [](const pf::Value&) {}, {14});
    ASSERT_TRUE(waitForCalls("T.x"));
    // The newest waiting call stands at the back of the list.
    int32_t id = c->waitingReturns().back()->callbackId;
    auto raw = server.rawReceived();
    // A call that wants an answer opens with 'c' instead of 'm' and carries its id in the four
    // bytes after the length, at indexes 5 to 8, high byte first.
    ASSERT_EQ(raw[0], 0x63);
    EXPECT_EQ(raw[5], (id >> 24) & 0xFF);
    EXPECT_EQ(raw[8], id & 0xFF);
    // The tail is a zero byte, the tag 0x45, the number 14 in four bytes and the end byte.
    EXPECT_EQ(lastFrame(raw, 7), (std::vector<uint8_t>{0x00, 0x45, 0, 0, 0, 0x0E, 0x4D}));
    // The length leaves out the opening byte and its own four bytes, hence the 5. Looking at the
    // lowest length byte is enough because this body is shorter than 256 bytes.
    EXPECT_EQ(raw[4], raw.size() - 5);  // body length
}

TEST_F(ConnectionTest, CallbackIdsIncreaseByOne) {
    connectAndCheck();
    c->propagateMethodCallback("A.a", [](const pf::Value&) {});
    c->propagateMethodCallback("A.b", [](const pf::Value&) {});
    // A.b was sent second on the same stream, so once it has arrived A.a has too.
    ASSERT_TRUE(waitForCalls("A.b"));
    EXPECT_EQ(server.callsOf("A.b")[0].callbackId, server.callsOf("A.a")[0].callbackId + 1);
}

TEST_F(ConnectionTest, ResultsAndErrorsReachTheirCallbacksByIdAndByName) {
    connectAndCheck();
    std::vector<std::string> got;
    auto record = [&](std::string tag) {
        // The tag is copied because the callback outlives this call; got is shared by reference so
        // that all callbacks write to one list in order.
        return [&got, tag](const pf::Value& v) { got.push_back(tag + "=" + v.toText()); };
    };
    // Two calls of the same name wait at once, so an answer without an id has to choose between
    // them.
    c->propagateMethodWithErrorCallback("H.req", record("old"), record("oldErr"), pf::List::make());
    c->propagateMethodWithErrorCallback("H.req", record("new"), record("newErr"), pf::List::make());
    c->propagateMethodCallback("H.one", record("one"));
    ASSERT_TRUE(waitForCalls("H.one"));
    // Answered by id, ahead of the two older calls: answers need not follow the order of the
    // calls.
    server.sendResult("H.one", 5, server.callsOf("H.one")[0].callbackId);
    // An id of -1 makes the controller search by name.
    server.sendResult("H.req", "r", -1);  // by name: the newer call
    ASSERT_TRUE(pumpUntil([&] { return got.size() == 2; }));
    // The newer H.req has left the list with its result, so the same search now finds the older
    // one and uses its error callback.
    server.sendException("H.req", "boom", -1);  // by name: the older call
    ASSERT_TRUE(pumpUntil([&] { return got.size() == 3; }));
    EXPECT_EQ(got, (std::vector<std::string>{"one=5", "new=r", "oldErr=boom"}));
    // An answer of either kind removes its entry, so neither the unused newErr nor old can run
    // later.
    EXPECT_EQ(c->waitingReturns().size(), 0u);

    c->propagateMethodCallback("H.noErr", record("cb"));
    ASSERT_TRUE(waitForCalls("H.noErr"));
    server.sendException("H.noErr", "x", server.callsOf("H.noErr")[0].callbackId);
    ASSERT_TRUE(pumpUntil([&] { return got.size() == 4; }));
    // Without an error callback the exception still ends the wait: the result callback runs with
    // null and the text "x" is not passed on.
    EXPECT_EQ(got.back(), "cb=null");
    server.sendResult("H.nobody", 1, 999999);  // matches nothing: dropped
    // The round trip makes sure the unmatched result has been read before the count is checked.
    ASSERT_TRUE(server.roundTrip(ml));
    EXPECT_EQ(got.size(), 4u);
}

TEST_F(ConnectionTest, MethodMapVersionsAndControlCalls) {
    connectAndCheck();
    // The version is sent as the text "3" here and as the number 3 below; the two must count as
    // equal.
    server.call("DIVUSharedController.setClientMethodsMap", {"C", "3", Value(pf::Map::make({{"a", "b"}}))});
    ASSERT_TRUE(waitForCalls("MobileLoginHandler.notifyClientHasMethodsMap"));
    server.call("DIVUSharedController.hasClientMethodsMap", {"C", 3});
    // The first notification is still counted, hence 2.
    ASSERT_TRUE(waitForCalls("MobileLoginHandler.notifyClientHasMethodsMap", 2));
    // Version 4 differs from the stored 3, so the client asks for the new map instead of
    // confirming that it has one.
    server.call("DIVUSharedController.hasClientMethodsMap", {"C", 4});
    ASSERT_TRUE(waitForCalls("MobileLoginHandler.giveMeClientMethodMap"));
    auto ask = server.callsOf("MobileLoginHandler.giveMeClientMethodMap")[0];
    EXPECT_EQ(ask.args[0].text(), "C");
    EXPECT_EQ(ask.args[1].toInt(), 4);
    EXPECT_TRUE(consoleHas("methods map version changed for C 3 to 4"));

    server.call("DIVUSharedController.setReconnectionAllowed", {false, "signed in elsewhere"});
    ASSERT_TRUE(pumpUntil([&] { return !c->reconnectionAllowed; }));
    EXPECT_EQ(c->reconnectionMsg, "signed in elsewhere");
    // The message argument may be left out.
    server.call("DIVUSharedController.setReconnectionAllowed", {true});
    ASSERT_TRUE(pumpUntil([&] { return c->reconnectionAllowed; }));
}

TEST_F(ConnectionTest, ClassAndMethodRenamingReachTheListener) {
    connectAndCheck();
    RecordingListener rooms("DIVURoomSystemListener");
    DIVUShared endpoint(*c, &rooms);
    server.call("DIVUSharedController.addClientClassesMap", {"r1", "DIVURoomSystemListener"});
    // The method map is filed under the full class name, not under "r1". The call r1.q is
    // therefore resolved in two steps: r1 to the class, then q to setUsersRoomList within it.
    server.call("DIVUSharedController.setClientMethodsMap",
                {"DIVURoomSystemListener", "1", Value(pf::Map::make({{"q", "setUsersRoomList"}}))});
    server.call("r1.q", {Value::list({1, 2})});
    ASSERT_TRUE(pumpUntil([&] { return !rooms.calls.empty(); }));
    EXPECT_EQ(rooms.calls, std::vector<std::string>{"setUsersRoomList 1,2"});

    // The maps live for one connection.
    c->closeConnection();
    connectAndCheck();
    // With the maps gone "r1" names no known class, so this call reaches no listener.
    server.call("r1.q", {Value::list({3})});
    // Sent behind r1.q on the same stream. If r1.q had been delivered, the second recorded call
    // would hold 3 and not 4. The endpoint itself outlives the closed connection.
    server.call("DIVURoomSystemListener.setUsersRoomList", {Value::list({4})});
    ASSERT_TRUE(pumpUntil([&] { return rooms.calls.size() == 2; }));
    EXPECT_EQ(rooms.calls.back(), "setUsersRoomList 4");
}

TEST_F(ConnectionTest, InstanceIdsRouteToTheirTable) {
    AppShell::set({[] { return std::string("dev"); }, [] { return false; }});
    connectAndCheck();
    RecordingListener tableThree("TrucoScreenUserInterface"), anyTable("TrucoScreenUserInterface");
    DIVUShared three(*c, &tableThree), any(*c, &anyTable);
    three.setServerInstanceId(3);
    // The table with id 3 is asked first and declines id 7; the one with no id set accepts it.
    server.call("TrucoScreenUserInterface.setCurrentPlayer", {"SOUTH"}, 7);
    ASSERT_TRUE(pumpUntil([&] { return !anyTable.calls.empty(); }));
    EXPECT_TRUE(tableThree.calls.empty());
    // The first number is the endpoint's own id, and the one after "Expected" is the id carried by
    // the call.
    EXPECT_TRUE(consoleHas("ignore call setCurrentPlayer. Invalid instanceId: 3 Expected: 7"));
    server.call("TrucoScreenUserInterface.setCurrentPlayer", {"NORTH"}, 3);
    ASSERT_TRUE(pumpUntil([&] { return !tableThree.calls.empty(); }));
    EXPECT_EQ(tableThree.calls[0], "setCurrentPlayer NORTH");
    // A call without an id goes to the first table that accepts its class, whatever its id.
    any.setServerInstanceId(5);
    server.call("TrucoScreenUserInterface.setCurrentPlayer", {"WEST"});
    ASSERT_TRUE(pumpUntil([&] { return tableThree.calls.size() == 2; }));
    EXPECT_EQ(tableThree.calls[1], "setCurrentPlayer WEST");
    // Still just the call for id 7: neither the call for id 3 nor the one without an id was
    // delivered twice.
    EXPECT_EQ(anyTable.calls.size(), 1u);

    server.call("Nobody.listens", {1});
    ASSERT_TRUE(pumpUntil([&] { return consoleHas("Method not handled on client: listens(1) took: "); }));
}

TEST_F(ConnectionTest, AFrameSplitOverManyDataEventsIsDispatchedOnce) {
    connectAndCheck();
    RecordingListener table("TrucoScreenUserInterface");
    DIVUShared endpoint(*c, &table);
    auto bytes = FakeGameServer::frame("TrucoScreenUserInterface.setCurrentPlayer", {"EAST"});
    for (uint8_t b : bytes) {
        server.sendRaw({b});
        // The reader has to keep an unfinished frame between data events, even when the split
        // falls inside the length or the name.
        ml.settle();  // each byte its own data event
    }
    ASSERT_TRUE(pumpUntil([&] { return !table.calls.empty(); }));
    // Gives a second dispatch of the same frame time to show before the exact comparison.
    ASSERT_TRUE(server.roundTrip(ml));
    EXPECT_EQ(table.calls, std::vector<std::string>{"setCurrentPlayer EAST"});
}

TEST_F(ConnectionTest, HeartBeatsAreAnsweredAndStrayBytesSkipped) {
    connectAndCheck();
    RecordingListener table("TrucoScreenUserInterface");
    DIVUShared endpoint(*c, &table);
    // Only 'H' is a heart beat and gets an answer. 'c' opens a frame on the way to the server but
    // is skipped here; taken as a frame start, it would swallow the following bytes as a length.
    server.sendRaw({0xFF, 'c', 'H', 'x'});
    auto frame = FakeGameServer::frame("TrucoScreenUserInterface.setCurrentPlayer", {"WEST"});
    server.sendRaw(frame);
    ASSERT_TRUE(pumpUntil([&] { return !table.calls.empty(); }));
    ASSERT_TRUE(pumpUntil([&] { return server.heartBeatsReceived() == 1; }));
    // One more, there and back: no other answer came before its own.
    ASSERT_TRUE(server.roundTrip(ml));
    EXPECT_EQ(server.heartBeatsReceived(), 2);
}

TEST_F(ConnectionTest, BadFramesAreLoggedAndReadingGoesOn) {
    // Must come before the bad frames, since their errors leave the read and end in the loop's
    // handler.
    captureUncaught();
    connectAndCheck();
    RecordingListener table("TrucoScreenUserInterface");
    DIVUShared endpoint(*c, &table);
    // A bad end byte, an unknown tag, a body cut short inside its declared length.
    server.sendRaw(FakeGameServer::frame("TrucoScreenUserInterface.setCurrentPlayer", {"A"}, 0, 'X'));
    // Body of 6 bytes: name length 0 and 1, the name 'x', a count of 1, a zero and the tag 'q',
    // which no type uses.
    std::vector<uint8_t> unknownTag = {'m', 0, 0, 0, 6, 0, 1, 'x', 1, 0, 'q'};
    server.sendRaw(unknownTag);
    // The declared 8 bytes are all there, but they end before the value tagged 'A' is complete.
    // Reading has to stop at the end of the body and not borrow bytes from the next frame.
    std::vector<uint8_t> cut = {'m', 0, 0, 0, 8, 0, 1, 'x', 1, 0, 'A', 0, 9};
    server.sendRaw(cut);
    server.sendRaw(FakeGameServer::frame("TrucoScreenUserInterface.setCurrentPlayer", {"OK"}));
    ASSERT_TRUE(pumpUntil([&] { return !table.calls.empty(); }));
    EXPECT_EQ(table.calls, std::vector<std::string>{"setCurrentPlayer OK"});
    ASSERT_EQ(uncaught.size(), 3u);
    EXPECT_EQ(uncaught[0], "Invalid method ending: 88");
    EXPECT_EQ(uncaught[1], "Unknown type to deserialize: q");
    EXPECT_NE(uncaught[2].find("End of file"), std::string::npos);
    // The error is both written to the console and passed on to the loop's handler.
    EXPECT_TRUE(consoleHas("Exception while reading message: Invalid method ending: 88"));
    EXPECT_TRUE(c->isConnected());
}

TEST_F(ConnectionTest, ANegativeArgumentCountReadsNoValueAndTheEndByteDecides) {
    captureUncaught();
    connectAndCheck();
    RecordingListener table("TrucoScreenUserInterface");
    DIVUShared endpoint(*c, &table);
    const std::string method = "TrucoScreenUserInterface.boom";
    auto negative = [&](uint8_t end) {
        auto f = FakeGameServer::frame(method, {}, 0, end);
        // The offset is the opening byte, four length bytes, two bytes of name length and the
        // name: 7 + 29 = 36 here. As the frame has no arguments, the end byte follows directly.
        f[1 + 4 + 2 + method.size()] = 0xFF;  // the count byte, read as -1
        return f;
    };
    server.sendRaw(negative('M'));
    server.sendRaw(negative('X'));
    server.sendRaw(FakeGameServer::frame("TrucoScreenUserInterface.setCurrentPlayer", {"OK"}));
    ASSERT_TRUE(pumpUntil([&] { return !table.calls.empty(); }));
    // The first dispatched (the call itself throws), the second failed on its end byte.
    EXPECT_TRUE(consoleHas("Error in TrucoScreenUserInterface.boom():std::runtime_error::kaput"));
    // An exception thrown by the listener stops at the dispatch; a framing error goes on to the
    // loop's handler.
    ASSERT_EQ(uncaught.size(), 1u);
    EXPECT_EQ(uncaught[0], "Invalid method ending: 88");
}

TEST_F(ConnectionTest, AHugeBodyLengthIsAProtocolErrorNotAnAllocation) {
    captureUncaught();
    connectAndCheck();
    // Just the opening byte and a length of 0x7FFFFFFF are sent, with no body, so the refusal has
    // to come from the length alone.
    server.sendRaw({'m', 0x7F, 0xFF, 0xFF, 0xFF});
    ASSERT_TRUE(pumpUntil([&] { return !uncaught.empty(); }));
    EXPECT_EQ(uncaught[0], "Invalid body length: 2147483647");
    // Unlike a bad frame of known length, this ends the connection, as there is no usable length
    // to find the next frame by.
    EXPECT_FALSE(c->isConnected());
    EXPECT_EQ(count(DIVUSharedController::ERROR_EVENT), 1);
    // This length would be negative as a signed number. Had it been read, a second uncaught error
    // would follow.
    server.sendRaw({'m', 0x80, 0, 0, 0});  // nothing more is read from the lost stream
    ml.settle();
    EXPECT_EQ(uncaught.size(), 1u);
}

TEST_F(ConnectionTest, ListenerFailuresAreLoggedAndSwallowed) {
    connectAndCheck();
    RecordingListener table("TrucoScreenUserInterface");
    DIVUShared endpoint(*c, &table);
    server.call("TrucoScreenUserInterface.boom");
    server.call("TrucoScreenUserInterface.notPublished", {1});
    server.call("TrucoScreenUserInterface.setCurrentPlayer", {"A", "B"});  // too many arguments
    // The valid call goes last: once it is recorded, the three failing ones before it have been
    // handled and their lines written.
    server.call("TrucoScreenUserInterface.setCurrentPlayer", {"S"});
    ASSERT_TRUE(pumpUntil([&] { return !table.calls.empty(); }));
    EXPECT_TRUE(consoleHas("Error in TrucoScreenUserInterface.boom():std::runtime_error::kaput"));
    EXPECT_TRUE(
        consoleHas("Method not found: TrucoScreenUserInterface.notPublished on DIVUShared of "
                   "Recording(TrucoScreenUserInterface)"));
    // The text is matched up to the colon, which leaves the wording of the argument error open.
    EXPECT_TRUE(consoleHas("Error in TrucoScreenUserInterface.setCurrentPlayer(\"A\", \"B\"):"));
    EXPECT_TRUE(c->isConnected());
}

TEST_F(ConnectionTest, ControlCallOfNoOperationFailsTheRead) {
    captureUncaught();
    connectAndCheck();
    // The controller does have closeConnection(), but a server call can't reach it. Unlike an
    // unknown listener method, which is just logged, this fails the read.
    server.call("DIVUSharedController.closeConnection");
    ASSERT_TRUE(pumpUntil([&] { return !uncaught.empty(); }));
    EXPECT_EQ(uncaught[0], "Method not found: closeConnection");
    EXPECT_TRUE(c->isConnected());  // only the six control calls can be reached
}

TEST_F(ConnectionTest, SecretsNeverReachALine) {
    connectAndCheck();
    // The secret stands at a different place in each of these calls: second here and in the next,
    // sixth in the Google one, and both arguments in changePass.
    c->propagateMethod("MobileLoginHandler.login", {"ana", "s3cret", "dev", "linux"});
    c->propagateMethod("MobileLoginHandler.facebookConnect", {"id", "tok3n", "dev", "os", -1, true, false});
    c->propagateMethod("MobileLoginHandler.registerGoogleGamesGuestUser",
                       {"dev", "os", "acc", "name", "photo", "idt0ken", true});
    c->propagateMethod("MobileLoginHandler.changePass", {"old1", "new1"});
    RecordingListener login("DIVULoginListener");
    DIVUShared endpoint(*c, &login);
    // The listener throws on this call, which makes the controller log it with its arguments; the
    // password is the second of them.
    server.call("DIVULoginListener.onUserRegistered", {pf::Value::null(), "pa55", "a@b.c"});
    ASSERT_TRUE(pumpUntil([&] { return consoleHas("Error in DIVULoginListener.onUserRegistered"); }));
    for (const auto& line : console)
        for (const char* secret : {"s3cret", "tok3n", "idt0ken", "old1", "new1", "pa55"})
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
    // Shows that the call was logged at all, with only the password replaced. Without this, the
    // loop above would also pass on an empty console.
    EXPECT_TRUE(consoleHas("MobileLoginHandler.login(\"ana\", \"****\", \"dev\", \"linux\")"));
}

TEST(CallText, ArgumentTexts) {
    auto twenty = pf::List::make();
    for (int i = 0; i < 20; ++i) twenty->push_back(i);
    auto three = pf::ByteArray::make();
    three->writeByte(1);
    three->writeByte(2);
    three->writeByte(3);
    pf::List args{7, pf::Value::null(), true, Value(twenty), Value(three)};
    // The list of 20 is reduced to its length, while the short list below is written out. The
    // double spaces belong to the expected text.
    EXPECT_EQ(CallText::argsToString(args), "7, null, true,  Array length: 20,  byteArray: 3");
    EXPECT_EQ(CallText::argsToString(pf::List{"a", pf::Value::list({1, "b"}), pf::Value::newMap()}),
              "\"a\", [1,\"b\"],  unknown type");
    // A value that is not a list is written as if it were the single argument.
    EXPECT_EQ(CallText::argsToString(pf::Value(5)), "5");
}

// Texts of honest calls (a news feed, a JSON payload of tens of kilobytes) show whole, line breaks
// and all; only a hostile server's values of many megabytes are cut, never inside a character, and
// nested lists share one budget.
TEST(CallText, LongTextsShowWholeAndOnlyHugeArgumentsAreCut) {
    const std::string news = std::string(60000, 'n') + "\nsecond line";
    EXPECT_EQ(CallText::argsToString(pf::List{news, 3}), "\"" + news + "\", 3");
    // The opening quote and MAX_LINE_BYTES - 2 letters make MAX_LINE_BYTES - 1 bytes, so the
    // two-byte character straddles the limit and has to be dropped whole.
    const std::string accented = std::string(CallText::MAX_LINE_BYTES - 2, 'a') + "\xC3\xA9" + "tail";
    pf::Value nested = pf::Value::list({news});
    for (int depth = 0; depth < 40; ++depth) {
        auto level = pf::List::make();
        // The same value is put in 15 times on each of 40 levels. Written out in full that would
        // be 15 to the power of 40 copies of the news, so the work has to stop with the budget and
        // not with the end of the data.
        for (int i = 0; i < 15; ++i) level->push_back(nested);
        nested = pf::Value(level);
    }
    const std::string line = CallText::maskedArgs("Any.call", {accented, nested, news});
    // The 16 bytes of slack leave room for marks added at the cut, such as the final "...".
    EXPECT_LE(line.size(), CallText::MAX_LINE_BYTES + 16);
    EXPECT_EQ(line.find('\xC3'), std::string::npos) << "a character split at the cut";
    EXPECT_EQ(line.substr(line.size() - 3), "...");
    // Here the nested value comes first, so the budget runs out deep inside the lists and not in a
    // long string before them.
    EXPECT_LE(CallText::maskedArgs("Any.call", {pf::Value::list({nested}), "x"}).size(),
              CallText::MAX_LINE_BYTES + 16);
}
