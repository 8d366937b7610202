#pragma once

#include "support/GameTest.h"

namespace saves {

/// The bytes of the files in a data directory, by name.
using Folder = std::map<std::string, std::string>;

/// Whether WANDERSTAFF_LONG_RUN is set, which turns these tests' samples into the full trials.
bool IsLongRun();

/// The names of the files that differ, or that only one side has.
std::vector<std::string> Differences(const Folder& one, const Folder& other);

/// What the tests of kills, damaged files and failing writes share.
class SavesTest : public support::GameTest {
protected:
    /// Later on the day of the rich save.
    static constexpr const char* kSameDay = "2026-03-02 10:00:00";

    /// Leaves a player who can afford and claim everything, with the game ended.
    Folder MakeRichSave();
    /// Replaces the saves and the preferences with these.
    void Restore(const Folder& folder) const;
    static bool HasStarted();
};

} // namespace saves
