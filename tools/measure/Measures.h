#pragma once

#include <string>
#include <string_view>
#include <vector>

// Each measure wants a process to itself and an empty folder for its saves, and prints a line for each figure.
namespace measure {

void Launch(const std::string& folder);
void Screens(const std::string& folder);
void Fight(const std::string& folder);
void Inventory(const std::string& folder);
void Battle(const std::string& folder);
void Soak(const std::string& folder);

/// A player past the tutorial who has every skill, outlasts the whole map and can afford everything once.
void WriteVeteran(const std::string& folder, int itemCount);
void Report(std::string_view what, std::string_view figure, bool isMet);
double Percentile(std::vector<double> values, double percent);
/// A line of /proc/self/status, such as "VmRSS", in MiB.
double OwnMemory(std::string_view key);
/// The peak of the floor program, in MiB.
double FloorMemory();

} // namespace measure
