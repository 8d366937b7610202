#include "platform/CurlWeb.h"

#include "support/LoopbackServer.h"
#include "support/TempDirectory.h"

#include <fstream>
#include <gmock/gmock.h>

namespace platform {
namespace {

std::unique_ptr<engine::WebRequest> Finish(const std::string& url) {
    auto request = CurlWeb().Get(url);
    while (!request->Poll()) {
        std::this_thread::yield();
    }
    return request;
}

TEST(CurlWeb, ReadsEveryByteOfAFileOrAPage) {
    const std::string bytes = std::string(300000, '\0') + "end";
    const TempDirectory folder;
    std::ofstream(folder.Path() + "/KT9.db") << bytes;
    const LoopbackServer server({{"/KT9.db", bytes}});

    for (const std::string& base : {"file://" + folder.Path(), server.Url()}) {
        const auto request = Finish(base + "/KT9.db");
        EXPECT_EQ(request->ErrorText(), "") << base;
        EXPECT_TRUE(request->Body() == bytes) << base;
    }
}

TEST(CurlWeb, AFailureGivesItsReasonAndNoBody) {
    const LoopbackServer server({});
    const std::map<std::string, std::string> reasons{
        {server.Url() + "/KT9.db", "404"},
        {LoopbackServer({}).Url(), "connect"},
        {"file:///nowhere/KT9.db", "/nowhere/KT9.db"},
        {"ftp://127.0.0.1/KT9.db", "ftp"},
    };
    for (const auto& [url, reason] : reasons) {
        const auto request = Finish(url);
        EXPECT_THAT(request->ErrorText(), testing::HasSubstr(reason)) << url;
        EXPECT_EQ(request->Body(), "") << url;
    }
}

TEST(CurlWeb, AReadThatGetsNoAnswerDoesNotBlockAndCanBeAbandoned) {
    // The server answers one client at a time, and is stuck sending to one that stopped reading.
    const LoopbackServer server({{"/large", std::string(64 << 20, 'x')}});
    const auto hog = CurlWeb().Get(server.Url() + "/large");
    while (hog->Body().empty()) {
        ASSERT_FALSE(hog->Poll());
    }
    const auto request = CurlWeb().Get(server.Url() + "/other");
    for (int frame = 0; frame < 10; ++frame) {
        EXPECT_FALSE(request->Poll());
    }
}

} // namespace
} // namespace platform
