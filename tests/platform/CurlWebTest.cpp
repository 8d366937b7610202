/*
 * Reads local files and pages of a loopback server through CurlWeb, and compares the body and the
 * exact error text. Finish polls a request to its end under a deadline of its own, and most tests
 * judge the request it returns. The last test polls by hand instead, because there the point is a
 * request that has not finished.
 */
#include "platform/CurlWeb.h"

#include "support/LoopbackServer.h"
#include "support/TempDirectory.h"

#include <fstream>
#include <gmock/gmock.h>
#include <sys/stat.h>

namespace platform {
namespace {

using namespace std::chrono_literals;

/// Fails, rather than waits for ever, on a read that the limits do not end.
std::unique_ptr<engine::WebRequest> Finish(const std::string& url, const CurlWeb::Limits& limits = {}) {
    auto request = CurlWeb(limits).Get(url);
    const auto giveUp = std::chrono::steady_clock::now() + 10s;
    while (!request->Poll()) {
        // Checked between polls as well as at the end, since a body may not outgrow its limit even
        // for a moment.
        EXPECT_LE(request->Body().size(), limits.bytes) << url;
        if (std::chrono::steady_clock::now() > giveUp || request->Body().size() > limits.bytes) {
            ADD_FAILURE() << url << " was not given up";
            break;
        }
        std::this_thread::yield();
    }
    return request;
}

TEST(CurlWeb, ReadsEveryByteOfAFileOrAPage) {
    // The leading zero bytes would end a C string at once, and the last three bytes show that the
    // tail arrives too.
    const std::string bytes = std::string(300000, '\0') + "end";
    const TempDirectory folder;
    std::ofstream(folder.Path() + "/KT9.db") << bytes;
    const LoopbackServer server({{"/KT9.db", bytes}});

    for (const std::string& base : {"file://" + folder.Path(), server.Url()}) {
        const auto request = Finish(base + "/KT9.db");
        EXPECT_EQ(request->ErrorText(), "") << base;
        // Compared inside EXPECT_TRUE so that a failure does not print 300003 bytes.
        EXPECT_TRUE(request->Body() == bytes) << base;
    }
}

TEST(CurlWeb, AFailureGivesItsReasonAndNoBody) {
    // The last argument maps a path to the address that the server redirects it to.
    const LoopbackServer server({}, LoopbackServer::Pace::Whole,
                                {{"/local", "file:///etc/passwd"}, {"/ftp", "ftp://127.0.0.1/KT9.db"}});
    const TempDirectory folder;
    ASSERT_EQ(mkfifo((folder.Path() + "/pipe db").c_str(), 0600), 0);
    // The unnamed server in this initializer is gone once the map is built, so by the time of the
    // loop nothing listens at its address. The pipe's name holds a space, so its address finds it
    // only if %20 is decoded.
    const std::map<std::string, std::string> reasons{
        {server.Url() + "/KT9.db", "the server answered 404: there is no such file"},
        {LoopbackServer({}).Url(), "nothing answers at that address"},
        {"file:///nowhere/KT9.db", "there is no such file, or it cannot be read"},
        {"ftp://127.0.0.1/KT9.db", "only http, https and file addresses can be read"},
        {server.Url() + "/local", "the server sends it on to a file address, which is not followed"},
        {server.Url() + "/ftp", "the server sends it on to an address that is neither http nor https"},
        {"http://no server/KT9.db", "it is not a valid address"},
        {"file://" + folder.Path() + "/pipe%20db", "it is not a regular file"},
        {"FILE://localhost" + folder.Path(), "it is not a regular file"},
        {"file://localhost", "it is not a valid address"},
    };
    for (const auto& [url, reason] : reasons) {
        const auto request = Finish(url);
        EXPECT_EQ(request->ErrorText(), reason) << url;
        EXPECT_EQ(request->Body(), "") << url;
    }
}

TEST(CurlWeb, AServerThatIsTooSlowOrSendsTooMuchIsGivenUp) {
    // One short limit in each case, so that it is over at once and no other limit can come first.
    const CurlWeb::Limits patient{.total = 100s, .stall = 100s, .bytes = 1 << 20};
    const struct {
        LoopbackServer::Pace pace;
        CurlWeb::Limits limits;
        std::string reason;
    } cases[] = {
        {LoopbackServer::Pace::Silent, {.total = 100s, .stall = 100ms}, "the server did not answer for 0.1 s"},
        {LoopbackServer::Pace::Trickle, {.total = 300ms, .stall = 100s}, "it did not arrive within 0.3 s"},
        {LoopbackServer::Pace::Endless, patient, "it is larger than 1 MiB"},
        {LoopbackServer::Pace::Whole, patient, "it is larger than 1 MiB"},
    };
    for (const auto& [pace, limits, reason] : cases) {
        SCOPED_TRACE(reason);
        // One byte more than the limit of 1048576, so even a page that is sent whole and at once
        // must be refused.
        const LoopbackServer server({{"/KT9.db", std::string((1 << 20) + 1, 'x')}}, pace);
        const auto request = Finish(server.Url() + "/KT9.db", limits);
        EXPECT_EQ(request->ErrorText(), reason);
        EXPECT_TRUE(request->Body().empty());
    }
}

TEST(CurlWeb, AReadThatGetsNoAnswerDoesNotBlockAndCanBeAbandoned) {
    // The server answers one client at a time, and is stuck sending to one that stopped reading.
    const LoopbackServer server({{"/large", std::string(64 << 20, 'x')}});
    const auto hog = CurlWeb().Get(server.Url() + "/large");
    // Polls until the first bytes arrive, which proves that the server is busy with this client.
    // After that nobody reads the rest of the 64 MiB, and the server stays stuck.
    while (hog->Body().empty()) {
        ASSERT_FALSE(hog->Poll());
    }
    const auto request = CurlWeb().Get(server.Url() + "/other");
    // Both requests are then destroyed unfinished, and before the server, because locals go in
    // reverse order.
    for (int frame = 0; frame < 10; ++frame) {
        EXPECT_FALSE(request->Poll());
    }
}

} // namespace
} // namespace platform
