/*
 * Runs URLLoader against a local test server and checks which events it reports, in what order,
 * and what body and status it holds afterwards. A typical test sets up a route, connects an
 * Outcome through listen, calls load and pumps the loop until finished() sees a closing event.
 * Listeners go on before load, so the recorded sequence is complete from the start. The timeout
 * tests move time with advance instead of sleeping.
 */
#include "platform/net/URLLoader.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <optional>

#include "platform/net/HTTPStatusEvent.h"
#include "support/HttpServer.h"
#include "support/ManualLoop.h"

namespace {

using pf::URLLoader;
using pf::URLRequest;

/// What a loader reported.
struct Outcome {
    // Kept in arrival order, so a test can compare the whole sequence and catch a missing,
    // repeated or misplaced event.
    std::vector<std::string> events;
    int status = 0;
    std::string error;
    bool finished() const {
        // Only the last entry decides: {"httpStatus"} is not finished, {"httpStatus", "ioError"}
        // is. The empty check has to come first, because back() on an empty vector is undefined.
        return !events.empty() && (events.back() == "complete" || events.back() == "ioError");
    }
};

// The callbacks hold o by reference, so the Outcome must stay alive for as long as the loader can
// still fire.
void listen(URLLoader& l, Outcome& o) {
    l.on<pf::HTTPStatusEvent>(pf::HTTPStatusEvent::HTTP_STATUS, [&o](pf::HTTPStatusEvent& e) {
        o.events.push_back("httpStatus");
        o.status = e.status;
    });
    l.addEventListener(pf::Event::COMPLETE, [&o](pf::Event&) { o.events.push_back("complete"); });
    l.on<pf::ErrorEvent>(pf::ErrorEvent::IO_ERROR, [&o](pf::ErrorEvent& e) {
        o.events.push_back("ioError");
        o.error = e.text();
    });
}

class URLLoaderTest : public zt::test::ManualLoopTest {
  protected:
    zt::test::HttpServer server;
};

TEST_F(URLLoaderTest, GetTextAndBinary) {
    server.serve("/hello", 200, "ol\xc3\xa1");
    // The length is passed explicitly because the body starts with a zero byte, where a plain C
    // string would end.
    server.serve("/bin", 200, std::string("\x00\x01\xff", 3), "application/octet-stream");
    URLLoader text, bin;
    Outcome ot, ob;
    listen(text, ot);
    listen(bin, ob);
    bin.dataFormat = URLLoader::DataFormat::BINARY;
    text.load(URLRequest(server.base() + "/hello"));
    bin.load(URLRequest(server.base() + "/bin"));
    // Both loads are under way together, so the wait covers the two outcomes and neither answer
    // may end up in the other loader.
    ASSERT_TRUE(pumpUntil([&] { return ot.finished() && ob.finished(); }));
    EXPECT_EQ(ot.events, (std::vector<std::string>{"httpStatus", "complete"}));
    EXPECT_EQ(ot.status, 200);
    EXPECT_EQ(text.text(), "ol\xc3\xa1");
    auto b = bin.bytes();
    ASSERT_EQ(b->length(), 3u);
    EXPECT_EQ(b->data()[2], 0xff);
}

TEST_F(URLLoaderTest, GetVariablesGoInTheQueryAndPostSendsAForm) {
    server.on("/echo", [](const httplib::Request& req, httplib::Response& res) {
        res.set_content(req.method + ":" + req.get_param_value("a") + ":" + req.get_param_value("b"),
                        "text/plain");
    });
    URLLoader get, post;
    Outcome og, op;
    listen(get, og);
    listen(post, op);
    URLRequest g(server.base() + "/echo");
    // The space and the ampersand force escaping: a bare & would cut b down to "x y" and start
    // another variable named z.
    g.variables = {{"a", "1"}, {"b", "x y&z"}};
    get.load(g);
    // A copy of the GET request, so the method is the sole difference between the two loads.
    URLRequest p = g;
    p.method = URLRequest::POST;
    post.load(p);
    ASSERT_TRUE(pumpUntil([&] { return og.finished() && op.finished(); }));
    EXPECT_EQ(get.text(), "GET:1:x y&z");
    EXPECT_EQ(post.text(), "POST:1:x y&z");
    // Two requests were answered but one body was recorded, which shows that the GET carried its
    // variables in the address.
    ASSERT_EQ(server.bodies().size(), 1u);
    EXPECT_EQ(server.bodies()[0], "a=1&b=x%20y%26z");
}

TEST_F(URLLoaderTest, ErrorStatusIsAFailureAfterItsStatus) {
    server.serve("/missing", 404, "nope");
    URLLoader l;
    Outcome o;
    listen(l, o);
    l.load(URLRequest(server.base() + "/missing"));
    ASSERT_TRUE(pumpUntil([&] { return o.finished(); }));
    // A 404 still delivers its status first, but the closing event is ioError in place of
    // complete.
    EXPECT_EQ(o.events, (std::vector<std::string>{"httpStatus", "ioError"}));
    EXPECT_EQ(o.status, 404);
    EXPECT_EQ(l.status(), 404);
}

TEST_F(URLLoaderTest, RefusedConnectionIsAnIoError) {
    URLLoader l;
    Outcome o;
    listen(l, o);
    l.load(URLRequest("http://127.0.0.1:" + std::to_string(zt::test::HttpServer::refusedPort()) + "/x"));
    ASSERT_TRUE(pumpUntil([&] { return o.finished(); }));
    // No answer arrives, so there is no status to report and ioError stands alone.
    EXPECT_EQ(o.events, (std::vector<std::string>{"ioError"}));
    EXPECT_NE(o.error.find("Error #2032"), std::string::npos);
}

TEST_F(URLLoaderTest, TruncatedBodyIsAnIoError) {
    server.serveTruncated("/cut", 1000, "only the first part");
    URLLoader l;
    Outcome o;
    listen(l, o);
    l.load(URLRequest(server.base() + "/cut"));
    ASSERT_TRUE(pumpUntil([&] { return o.finished(); }));
    // Only the closing event is pinned down; whether a status was reported before the body broke
    // off is left open.
    EXPECT_EQ(o.events.back(), "ioError");
}

TEST_F(URLLoaderTest, SlowServerRunsIntoTheTimeOut) {
    server.serveHeld("/slow", "late");
    URLLoader l;
    Outcome o;
    listen(l, o);
    URLRequest r(server.base() + "/slow");
    r.timeoutMs = 5000;
    l.load(r);
    // The request reaches the server and waits there.
    ASSERT_TRUE(pumpUntil([&] { return server.hits("/slow") == 1; }));
    // Checks the exact limit: at 4999 ms the load is still open, and the next millisecond makes
    // 5000 and ends it.
    advance(4999);
    EXPECT_FALSE(o.finished());
    advance(1);
    EXPECT_EQ(o.events, (std::vector<std::string>{"ioError"}));
    EXPECT_FALSE(l.loading());
    server.release();
}

TEST_F(URLLoaderTest, BadAddressCannotStart) {
    URLLoader l;
    // The failure is thrown from load itself, not sent as an event, so no listener is needed.
    EXPECT_THROW(l.load(URLRequest("file:///etc/passwd")), pf::URLLoadError);
    EXPECT_THROW(l.load(URLRequest("not a url")), pf::URLLoadError);
}

TEST_F(URLLoaderTest, ClosingDropsTheAnswer) {
    server.serveHeld("/held", "x");
    URLLoader l;
    Outcome o;
    listen(l, o);
    l.load(URLRequest(server.base() + "/held"));
    // Waiting for the hit makes sure that close() meets a request already in progress, not one
    // that was never sent.
    ASSERT_TRUE(pumpUntil([&] { return server.hits("/held") == 1; }));
    l.close();
    server.release();
    ml.settle();  // the closed loader watches nothing more
    // A minute more on the clock would also bring out a timeout left running by the closed loader.
    advance(60000);
    EXPECT_TRUE(o.events.empty());
}

}  // namespace
