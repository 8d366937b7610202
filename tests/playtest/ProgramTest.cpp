/*
 * Runs the playtest program through the shell, once per case, and checks its exit status and the
 * number of answers it prints.
 */
#include "platform/Options.h"
#include "support/TempDirectory.h"

#include <fmt/core.h>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/wait.h>

namespace playtest {
namespace {

TEST(ProgramTest, OnlyAFailedCommandOfAScriptOrABadOptionFailsTheRun) {
    struct Case {
        const char* commands;
        /// What stands before the file of commands on the command line.
        const char* arguments;
        int status;
        int answers;
    };
    // The same failing tap gives status 1 when the script is named as an argument and 0 when it
    // comes through standard input. A bad option ends the run before the first answer.
    for (const Case& run : {Case{"wait 0.1\npause\n", "", 0, 2}, Case{"tap Nothing\nwait 0.1\n", "", 1, 2},
                            Case{"tap Nothing\n", "<", 0, 1}, Case{"pause\n", "--date never", 1, 0}}) {
        SCOPED_TRACE(fmt::format("{} {}", run.arguments, run.commands));
        const TempDirectory folder;
        // The temporary stream closes at the end of this statement, so the script is complete
        // before the shell starts.
        std::ofstream(folder.Path() + "/script") << run.commands;
        const std::string line = fmt::format("cd '{}' && '{}/../playtest' --data-dir data {} script >answers",
                                             folder.Path(), platform::FindAssetDirectory(), run.arguments);
        const int result = std::system(line.c_str());
        ASSERT_TRUE(WIFEXITED(result));
        EXPECT_EQ(WEXITSTATUS(result), run.status);

        std::ifstream output(folder.Path() + "/answers");
        int answers = 0;
        for (std::string answer; std::getline(output, answer); ++answers) {
            EXPECT_TRUE(answer.starts_with(R"({"ok":)")) << answer;
        }
        EXPECT_EQ(answers, run.answers);
    }
}

} // namespace
} // namespace playtest
