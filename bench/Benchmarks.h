// The measured operations of the game and the floors they are compared with.
#pragma once

#include <QString>

#include <map>
#include <string>

class BenchGame;

// Medians of fewer runs wander too much on a shared machine; more runs take proportionally longer.
constexpr int kDefaultRepetitions = 15;

// Registers every benchmark against this game, whose program folder holds the sets of PhotoSets.h.
void RegisterBenchmarks(BenchGame& game, const QString& programFolder, int repetitions);

// What each floor decoded, filled in as the floors run: benchmark name to a short description.
std::map<std::string, std::string>& FloorNotes();
