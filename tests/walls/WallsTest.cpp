#include "support/Json.h"
#include "support/TempDirectory.h"

#include <filesystem>
#include <fmt/core.h>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/wait.h>

// Each case writes a few lines that fall into one of the walls and has them read the way the build or the include
// check reads the sources of a layer, then looks for the sentence that a newcomer would read.
namespace walls {
namespace {

constexpr const char* kFiles = "only the platform reaches the device: files come through engine/device/Files.h";
constexpr const char* kEnvironment =
    "only the platform reaches the device: the platform reads the environment into the options";
constexpr const char* kChance = "only the platform reaches the device: chance comes from engine/device/Random.h";
constexpr const char* kTime =
    "only the platform reaches the device: time comes from the world's clock and engine/device/Calendar.h";
constexpr const char* kProcesses = "only the platform reaches the device: it alone starts processes";

struct Outcome {
    int status;
    std::string said;
};

/// Runs a line of the shell in a folder, with what it says on both streams.
Outcome RunIn(const std::string& folder, const std::string& line) {
    const int result = std::system(fmt::format("cd '{0}' && ({1}) >'{0}/said' 2>&1", folder, line).c_str());
    EXPECT_TRUE(WIFEXITED(result)) << line;
    std::stringstream said;
    said << std::ifstream(folder + "/said").rdbuf();
    return {WEXITSTATUS(result), said.str()};
}

/// The build's command for a source of the layer of FOLDER, which compiles PROBE in its place and keeps no object.
std::string CommandInLayer(const std::string& folder, const std::string& probe) {
    std::ifstream file(BUILD_TREE "/compile_commands.json");
    for (const support::Json& entry : support::Json::parse(file)) {
        const std::string source = entry.at("file");
        const std::string inside = SOURCE_TREE "/src/" + folder + "/";
        if (source.starts_with(inside)) {
            const std::string command = entry.at("command");
            const std::string directory = entry.at("directory");
            return fmt::format("cd '{}' && {} -o /dev/null -c '{}'", directory,
                               command.substr(0, command.rfind(" -o ")), probe);
        }
    }
    ADD_FAILURE() << "no source of " << folder << " in the build";
    return "false";
}

TEST(WallsTest, TheCompilerRefusesAnUpwardIncludeAndTheDeviceWithTheRule) {
    struct Case {
        const char* folder;
        const char* code;
        /// Nothing for code that compiles.
        const char* said;
    };
    for (const Case& probe : {
             Case{"game/economy", R"(#include "game/shell/AutoReminder.h")",
                  "game/economy may not include game/shell: a floor of the game includes only the floors below it"},
             Case{"game/core", R"(#include "scene/Scene.h")", "game/core may not include scene: a layer includes only"},
             Case{"engine", R"(#include "game/core/Core.h")", "engine may not include game"},
             Case{"platform", R"(#include "scene/Scene.h")", "platform may not include scene"},
             Case{"game/battle", "#include <filesystem>", kFiles},
             Case{"scene", "#include <fstream>", kFiles},
             Case{"game/economy", "#include <cstdio>\nvoid Open() { std::fopen(\"save\", \"w\"); }", kFiles},
             Case{"scene", "#include <stdio.h>\nvoid Open() { fopen(\"save\", \"w\"); }", kFiles},
             Case{"game/profile", "#include <cstdlib>\nconst char* Home() { return std::getenv(\"HOME\"); }",
                  kEnvironment},
             Case{"game/shell", "#include <stdlib.h>\nvoid Set() { setenv(\"A\", \"b\", 1); }", kEnvironment},
             Case{"game/battle", "#include <cstdlib>\nint Roll() { return std::rand(); }", kChance},
             Case{"game/battle", "#include <cstdlib>\nvoid Seed() { srand(1); }", kChance},
             Case{"game/economy", "#include <ctime>\nlong Now() { return std::time(nullptr); }", kTime},
             Case{"scene", "#include <cstdlib>\nint List() { return std::system(\"ls\"); }", kProcesses},
             // Formatting, the spans of <chrono> and the algorithm that shares a name with a door stay open.
             Case{"game/economy",
                  "#include <algorithm>\n#include <chrono>\n#include <cstdio>\n#include <vector>\n"
                  "int Show(char* text, std::vector<int>& values) {\n"
                  "    values.erase(std::remove(values.begin(), values.end(), 0), values.end());\n"
                  "    return std::snprintf(text, 8, \"%d\", static_cast<int>(std::chrono::seconds(3).count()));\n"
                  "}",
                  nullptr},
         }) {
        SCOPED_TRACE(fmt::format("{}: {}", probe.folder, probe.code));
        const TempDirectory folder;
        const std::string source = folder.Path() + "/Probe.cpp";
        std::ofstream(source) << probe.code << "\n";
        const Outcome compiled = RunIn(folder.Path(), CommandInLayer(probe.folder, source));
        if (probe.said == nullptr) {
            EXPECT_EQ(compiled.status, 0) << compiled.said;
            continue;
        }
        EXPECT_NE(compiled.status, 0);
        EXPECT_NE(compiled.said.find(probe.said), std::string::npos) << compiled.said;
        // The error points at the line that falls into the wall.
        EXPECT_NE(compiled.said.find(source + ":"), std::string::npos) << compiled.said;
    }
}

/// So that an error in a header names the file that the developer edits.
TEST(WallsTest, ALayerReadsItsHeadersFromTheirOwnFiles) {
    const TempDirectory folder;
    const std::string source = folder.Path() + "/Probe.cpp";
    std::ofstream(source) << "#include \"game/core/Core.h\"\n";
    const Outcome compiled = RunIn(folder.Path(), CommandInLayer("game/economy", source) + " -H");
    ASSERT_EQ(compiled.status, 0) << compiled.said;
    EXPECT_NE(compiled.said.find(". " SOURCE_TREE "/src/game/core/Core.h\n"), std::string::npos) << compiled.said;
    EXPECT_EQ(compiled.said.find("/layers/"), std::string::npos) << compiled.said;
}

TEST(WallsTest, TheIncludeCheckRefusesWhatRunsUpwardOrReachesTheDeviceInAnyLayerAboveThePlatform) {
    const TempDirectory tree;
    const std::filesystem::path root = tree.Path();
    std::filesystem::copy(SOURCE_TREE "/src", root / "src", std::filesystem::copy_options::recursive);
    std::filesystem::create_directories(root / "tools/scripts");
    std::filesystem::copy(SOURCE_TREE "/tools/scripts/check-includes", root / "tools/scripts");
    std::filesystem::create_directories(root / "cmake");
    std::filesystem::copy(SOURCE_TREE "/cmake/Floors.txt", root / "cmake");

    struct Case {
        const char* file;
        const char* code;
        /// Nothing when the check passes.
        const char* said;
    };
    for (const Case& probe : {
             Case{"game/economy/Probe.cpp", R"(#include "game/shell/AutoReminder.h")",
                  "src/game/economy/Probe.cpp:1: game/economy may not include game/shell\n"},
             Case{"game/core/Probe.h", R"(#include "scene/Scene.h")",
                  "src/game/core/Probe.h:1: game/core may not include scene\n"},
             // The data reaches libraries that bring <filesystem> along, so the compiler lets it through there.
             Case{"game/data/Probe.cpp", "#include <filesystem>",
                  "src/game/data/Probe.cpp:1: only the platform reaches the device\n"},
             Case{"engine/Probe.cpp", "#include <cstdlib>\nconst char* Home() { return std::getenv(\"HOME\"); }",
                  "src/engine/Probe.cpp:2: only the platform reaches the device\n"},
             Case{"game/battle/Probe.cpp", "#include <chrono>\nauto now = std::chrono::steady_clock::now();",
                  "src/game/battle/Probe.cpp:2: time and chance come from the device\n"},
             Case{"scene/Probe.cpp",
                  "#include <chrono>\n#include <cstdio>\nauto span = std::chrono::seconds(3);\n"
                  "int Show(char* text) { return std::snprintf(text, 4, \"%d\", 1); }",
                  nullptr},
             Case{"platform/Probe.cpp", "#include <cstdlib>\nconst char* Home() { return std::getenv(\"HOME\"); }",
                  nullptr},
         }) {
        SCOPED_TRACE(fmt::format("{}: {}", probe.file, probe.code));
        const std::filesystem::path file = root / "src" / probe.file;
        std::ofstream(file) << probe.code << "\n";
        const Outcome checked = RunIn(tree.Path(), "tools/scripts/check-includes");
        std::filesystem::remove(file);
        if (probe.said == nullptr) {
            EXPECT_EQ(checked.status, 0) << checked.said;
        } else {
            EXPECT_NE(checked.status, 0);
            EXPECT_NE(checked.said.find(probe.said), std::string::npos) << checked.said;
        }
    }

    // The order of the floors is the one list that the build reads too: turned upside down, the floors that include
    // the core now reach above themselves.
    std::ofstream(root / "cmake/Floors.txt")
        << "startup\nshell\neconomy\nequipment\nbattle\nwidgets\nprofile\ndata\ncore\n";
    const Outcome checked = RunIn(tree.Path(), "tools/scripts/check-includes");
    EXPECT_NE(checked.status, 0);
    EXPECT_NE(checked.said.find(": game/data may not include game/core\n"), std::string::npos) << checked.said;
}

} // namespace
} // namespace walls
