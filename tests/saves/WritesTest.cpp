#include "saves/Errands.h"
#include "saves/SavesTest.h"
#include "support/Doors.h"

#include <gmock/gmock.h>

namespace saves {
namespace {

using namespace support;

using WritesTest = SavesTest;

/// The files written since the last call that were written more than once.
class WriteCounter {
public:
    explicit WriteCounter(const playtest::StandIns& standIns) : _writes(standIns.files.writes), _last(_writes) {}

    std::vector<std::string> Repeated() {
        std::vector<std::string> repeated;
        for (const auto& [file, count] : _writes) {
            if (count - _last[file] > 1) {
                repeated.push_back(file);
            }
        }
        _last = _writes;
        return repeated;
    }

private:
    const std::map<std::string, int>& _writes;
    std::map<std::string, int> _last;
};

TEST_F(WritesTest, NoTapOfAnyScreenWritesAFileTwiceOrReadsOneBack) {
    MakeRichSave();
    Launch({.date = kSameDay});
    // No coin of the battle may land in the middle of an errand.
    TutorialSpy gates(false);
    gates.stopSpawn = true;
    WriteCounter counter(StandIns());
    std::string_view last = "the launch";
    ErrandRunner runner(Game(), [&] { EXPECT_THAT(counter.Repeated(), testing::IsEmpty()) << "after " << last; });
    StandIns().files.reads.clear();
    for (const Errand& errand : AllErrands()) {
        last = errand.back();
        EXPECT_EQ(runner.Run(errand), std::nullopt);
    }
    // What the game holds, it never reads back from its files.
    std::erase_if(StandIns().files.reads, [](const auto& file) { return !file.first.ends_with(".json"); });
    EXPECT_THAT(StandIns().files.reads, testing::IsEmpty());
}

} // namespace
} // namespace saves
