#include "platform/DataDirectoryLock.h"
#include "platform/Options.h"
#include "support/TempDirectory.h"

#include <algorithm>
#include <fmt/core.h>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <sstream>
#include <sys/wait.h>

namespace app {
namespace {

/// With no display a refusal cannot be shown in a window, so it is said on standard error alone, and at once. A file
/// size limit, which the first copy of the tables exceeds, fails that write rather than ending the process.
TEST(StartTest, WithoutADisplayARefusalIsOneLineOnStandardErrorAndAFailedExit) {
    struct Case {
        const char* arguments;
        bool isLocked;
        const char* said;
        const char* limit = "unlimited";
    };
    for (const Case& run :
         {Case{"", true, "Another copy of Wanderstaff is already running on "},
          Case{"--no-such-option", false, "--no-such-option"}, Case{"--tables=", false, "--tables: the value"},
          Case{"", false, "There is no display"}, Case{"", false, "There is no display", "2"}}) {
        SCOPED_TRACE(run.said);
        const TempDirectory folder;
        const std::string data = folder.Path() + "/data";
        // The lock that a first copy holds.
        std::optional<platform::DataDirectoryLock> first;
        if (run.isLocked) {
            first.emplace(data);
        }
        const std::string line =
            fmt::format("ulimit -f {}; env -u DISPLAY -u WAYLAND_DISPLAY timeout 60 "
                        "'{}/../wanderstaff' --data-dir '{}' {} >/dev/null 2>'{}/said'",
                        run.limit, platform::FindAssetDirectory(), data, run.arguments, folder.Path());
        const int result = std::system(line.c_str());
        ASSERT_TRUE(WIFEXITED(result));
        EXPECT_NE(WEXITSTATUS(result), 0);
        EXPECT_NE(WEXITSTATUS(result), 124) << "it did not end by itself";
        EXPECT_LT(WEXITSTATUS(result), 124) << "a signal ended it";

        std::stringstream stream;
        stream << std::ifstream(folder.Path() + "/said").rdbuf();
        const std::string said = stream.str();
        EXPECT_TRUE(said.starts_with("wanderstaff: ")) << said;
        EXPECT_NE(said.find(run.said), std::string::npos) << said;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    }
}

} // namespace
} // namespace app
