/*
 * Covers what the game takes from the desktop around it: command-line options and the default data
 * directory, the time zone, the web browser and the sound device. Much of that is steered by
 * environment variables, so tests change them through Setting, whose scope decides how long a
 * value holds, and then call the code that reads them. The sound tests pass their bodies to
 * WithDrivers, which lets the parent process judge a child by its exit status.
 */
#include "engine/Error.h"
#include "platform/OpenAlAudio.h"
#include "platform/Options.h"
#include "platform/SystemBrowser.h"
#include "platform/SystemCalendar.h"
#include "support/TempDirectory.h"

#include <CLI/CLI.hpp>
#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fmt/core.h>
#include <fstream>
#include <functional>
#include <gmock/gmock.h>
#include <pwd.h>
#include <spawn.h>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace platform {
namespace {

/// Sets an environment variable for as long as it lives.
class Setting {
public:
    // The old value is copied before setenv, which may invalidate the pointer that getenv
    // returned.
    Setting(const char* name, const std::string& value) : _name(name) {
        if (const char* before = std::getenv(name)) {
            _before = before;
        }
        setenv(name, value.c_str(), 1);
    }
    // A variable that did not exist is removed again, not left behind as an empty one. Nested
    // settings of one name undo themselves in reverse order, so the outer value comes back.
    ~Setting() { _before ? setenv(_name, _before->c_str(), 1) : unsetenv(_name); }

private:
    // Not copied, so the name must outlive the setting, as a string literal does.
    const char* _name;
    std::optional<std::string> _before;
};

/// Parses the words of `line` as the game's command line.
Options Parse(const std::string& line) {
    // Words are split at white space, so no argument can contain a space, and an empty line leaves
    // just the program's name.
    std::istringstream stream(line);
    std::vector<std::string> words{"wanderstaff"};
    for (std::string word; stream >> word;) {
        words.push_back(word);
    }
    // Pointers are taken in a second pass, when `words` no longer grows: a reallocation would move
    // the strings and leave earlier pointers dangling.
    std::vector<const char*> arguments;
    for (const std::string& word : words) {
        arguments.push_back(word.c_str());
    }
    CLI::App app;
    Options options;
    AddOptions(app, options);
    ParseOptions(app, static_cast<int>(arguments.size()), arguments.data());
    return options;
}

TEST(Options, TheDataDirectoryDefaultsToTheUsersOwn) {
    const TempDirectory ann;
    const Setting home("HOME", ann.Path());
    // An empty or relative XDG_DATA_HOME counts as not set, so the path falls back to the home
    // folder.
    for (const char* ignored : {"", "relative"}) {
        const Setting data("XDG_DATA_HOME", ignored);
        EXPECT_EQ(Parse("").dataDirectory, ann.Path() + "/.local/share/wanderstaff");
    }
    const Setting data("XDG_DATA_HOME", "/data");
    EXPECT_EQ(Parse("").dataDirectory, "/data/wanderstaff");
    EXPECT_EQ(Parse("--data-dir here").dataDirectory, "here");
    EXPECT_EQ(Parse("--data-dir=here").dataDirectory, "here");

    // A home that the environment does not give comes from the user's account.
    const passwd* user = getpwuid(getuid());
    ASSERT_NE(user, nullptr);
    for (const char* missing : {"", "relative"}) {
        const Setting noHome("HOME", missing);
        const Setting noData("XDG_DATA_HOME", "");
        EXPECT_EQ(Parse("").dataDirectory, std::string(user->pw_dir) + "/.local/share/wanderstaff");
    }
}

/// The folders below a home are made, but not the home itself: the player would not find the progress there.
TEST(Options, AHomeThatIsMissingOrNotAFolderIsNamed) {
    const TempDirectory folder;
    std::ofstream(folder.Path() + "/file") << "x";
    const Setting noData("XDG_DATA_HOME", "");
    for (const auto& [home, said] : {std::pair{folder.Path() + "/gone", " does not exist, "},
                                     std::pair{folder.Path() + "/file", " is not a folder, "}}) {
        const Setting setting("HOME", home);
        EXPECT_THAT([] { Parse(""); },
                    testing::ThrowsMessage<engine::Error>(testing::AllOf(
                        testing::StartsWith("The home folder " + home + said), testing::HasSubstr("--data-dir"))));
        // A directory from the command line or from XDG_DATA_HOME makes the home folder
        // irrelevant, so a bad home is no error then.
        EXPECT_EQ(Parse("--data-dir here").dataDirectory, "here");
        const Setting data("XDG_DATA_HOME", folder.Path());
        EXPECT_EQ(Parse("").dataDirectory, folder.Path() + "/wanderstaff");
    }
}

/// Otherwise the next argument would be taken as the value: "--data-dir= --log-level info" would keep progress in a
/// folder named "--log-level".
TEST(Options, AnEmptyValueAfterAnEqualsSignIsRefused) {
    for (const char* option : {"--data-dir", "--tables", "--feedback-url", "--log-level"}) {
        EXPECT_THAT([&] { Parse(std::string(option) + "= --log-level info"); },
                    testing::ThrowsMessage<CLI::ValidationError>(
                        testing::StrEq(std::string(option) + ": the value after = is empty")));
    }
    // An unknown option is reported as unknown, even though its value is empty too.
    EXPECT_THROW(Parse("--no-such-option="), CLI::ExtrasError);
}

TEST(Options, LogLevelsGoByName) {
    EXPECT_EQ(Parse("").logLevel, engine::log::Level::Warning);
    EXPECT_EQ(Parse("--log-level info").logLevel, engine::log::Level::Info);
    EXPECT_THROW(Parse("--log-level loud"), CLI::ValidationError);
}

TEST(SystemCalendar, FollowsTheTimeZone) {
    // The time is read before `setting` is destroyed, so it still belongs to the wanted zone.
    const auto nowIn = [](const char* zone) {
        const Setting setting("TZ", zone);
        return SystemCalendar().Now();
    };
    // POSIX zones count westwards, so "ICT-7" lies seven hours ahead of UTC. Rounding to hours
    // absorbs the moment that passes between the two readings, in whichever order they are made.
    EXPECT_EQ(std::chrono::round<std::chrono::hours>(nowIn("ICT-7") - nowIn("UTC0")).count(), 7);
}

TEST(SystemBrowser, PassesOnOnlyWebAddressesAndAsOneArgument) {
    const TempDirectory folder;
    const std::string pipe = folder.Path() + "/opened";
    const std::string opener = folder.Path() + "/xdg-open";
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // This script takes the place of the real opener and reports how many arguments it got, then
    // the first one. It needs no other program, since echo is built into the shell and PATH will
    // hold nothing but this folder.
    std::ofstream(opener) << "#!/bin/sh\necho \"$# $1\" >" << pipe << '\n';
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    const Setting path("PATH", folder.Path());

    // Holds characters that a shell would act on, among them a space, an ampersand, a command
    // substitution and quotes. The expected "1 " in front shows that they arrive as one untouched
    // argument.
    const std::string address = "https://example.org/?a=1&b=$(id); 'c'";
    // Nothing may come of this call: if its line reached the pipe first, the comparison below
    // would fail.
    SystemBrowser().Open("file:///etc/passwd");
    SystemBrowser().Open(address);
    std::string opened;
    // Opening the pipe waits until the script opens its end, so the test needs no sleep.
    std::getline(std::ifstream(pipe), opened);
    EXPECT_EQ(opened, "1 " + address);
}

/// The sound library reads its drivers once in a process, when it opens its first device, so `test` runs in a new
/// process of its own, with `drivers`.
void WithDrivers(const char* drivers, const std::function<void()>& test) {
    constexpr const char* kAlone = "WANDERSTAFF_TEST_ALONE";
    // The child finds the mark and runs the body. Without this branch it would start a child in
    // turn, and so on without end.
    if (std::getenv(kAlone) != nullptr) {
        test();
        return;
    }
    const testing::TestInfo& info = *testing::UnitTest::GetInstance()->current_test_info();
    // The same program even where a build has replaced its file meanwhile.
    std::string program = "/proc/self/exe";
    std::string filter = fmt::format("--gtest_filter={}.{}", info.test_suite_name(), info.name());
    std::string brief = "--gtest_brief=1";
    const std::array<char*, 4> arguments{program.data(), filter.data(), brief.data(), nullptr};
    // Both variables must be set before the spawn, because the child gets its environment at that
    // moment.
    const Setting alone(kAlone, "1");
    const Setting chosen("ALSOFT_DRIVERS", drivers);
    // Puts the parent's buffered output ahead of whatever the child prints.
    std::fflush(stdout);
    pid_t child = 0;
    ASSERT_EQ(posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A child killed by a signal has no exit status of its own, so a crash counts as a failure
    // just like a failed expectation.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the process of its own, with the sound drivers " << drivers << ", failed";
}

TEST(OpenAlAudio, WithoutASoundCardALoopStillPlaysUntilItIsStopped) {
    WithDrivers("none", [] {
        // The source outlives its maker on purpose.
        const auto music = OpenAlAudio(FindAssetDirectory()).CreateSource("BackgroundMusic");
        music->SetLoop(true);
        music->SetVolume(0.5f);
        EXPECT_FALSE(music->IsPlaying());
        music->Play();
        EXPECT_TRUE(music->IsPlaying());
        EXPECT_EQ(music->Volume(), 0.5f);
        music->Stop();
        EXPECT_FALSE(music->IsPlaying());
    });
}

/// A rising tone, long enough to be read from its file as it plays.
void WriteLongClip(const std::string& path, int rate) {
    constexpr std::uint32_t kBytes = 3 << 19;
    std::ofstream file(path, std::ios::binary);
    // Writes the lowest byte first, as the WAVE format requires, whatever the byte order of the
    // machine: word(16, 4) gives 10 00 00 00 in hexadecimal.
    const auto word = [&](std::uint32_t value, int bytes) {
        for (int byte = 0; byte < bytes; ++byte, value >>= 8) {
            file.put(static_cast<char>(value & 0xFF));
        }
    };
    file << "RIFF";
    // The RIFF size counts what follows this field: 4 bytes for "WAVE", 24 for the format chunk, 8
    // for the header of the data chunk, and then the samples.
    word(36 + kBytes, 4);
    file << "WAVEfmt ";
    word(16, 4);
    // The format fields are uncompressed PCM, one channel, the sample rate, the bytes per second,
    // 2 bytes per sample and 16 bits. The bytes per second must stay twice the rate for this
    // layout.
    word(1, 2);
    word(1, 2);
    word(static_cast<std::uint32_t>(rate), 4);
    word(static_cast<std::uint32_t>(rate) * 2, 4);
    word(2, 2);
    word(16, 2);
    file << "data";
    word(kBytes, 4);
    for (std::uint32_t sample = 0; sample < kBytes / 2; ++sample) {
        // Climbs in steps of 64 from 0 to 16320 and starts again after 256 samples, so it stays
        // within the range of a signed 16-bit sample.
        word(sample * 64 % 0x4000, 2);
    }
}

TEST(OpenAlAudio, ALongClipIsReadAsItPlaysAndEndsOnItsOwn) {
    WithDrivers("null", [] {
        const TempDirectory folder;
        std::filesystem::create_directories(folder.Path() + "/sounds");
        // Heard in a quarter of a second.
        WriteLongClip(folder.Path() + "/sounds/Long.wav", 192000);
        OpenAlAudio audio(folder.Path());
        const auto once = audio.CreateSource("Long");
        const auto loop = audio.CreateSource("Long");
        for (const auto& source : {once.get(), loop.get()}) {
            source->SetPitch(12);
        }
        loop->SetLoop(true);
        once->Play();
        loop->Play();
        EXPECT_TRUE(once->IsPlaying());
        // The clip has 786432 samples, about 4.1 s at 192000 a second and about 0.34 s at twelve
        // times the speed. The wait is several times that, so one source must have ended while the
        // looping one has gone round.
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        EXPECT_FALSE(once->IsPlaying());
        EXPECT_TRUE(loop->IsPlaying());

        // From the start again, whether it had ended or not.
        once->Play();
        EXPECT_TRUE(once->IsPlaying());
        loop->Stop();
        EXPECT_FALSE(loop->IsPlaying());
    });
}

} // namespace
} // namespace platform
