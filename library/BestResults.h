// The best result of one player for each picture set and level, kept in a file of its own beside the
// settings file, so that a finished game never writes the settings. Versions before it kept them in the
// settings file's section of the same name, which is read until the first result is kept.
#pragma once

#include "GameFolders.h"

#include <QString>

#include <map>
#include <optional>
#include <utility>

class IniFile;

constexpr char kBestResultsFileName[] = "vysledky.ini";

struct BestResult {
    int attempts = 0;
    int seconds = 0;
    bool operator==(const BestResult&) const = default;
};

// Fewer attempts beat more, and among equal attempts the shorter time; any result beats none.
bool Beats(const BestResult& result, const std::optional<BestResult>& best);

// A set by its name, as its folder is named (case counts), and a level by its number.
using BestResultKey = std::pair<QString, int>;
using BestResultTable = std::map<BestResultKey, BestResult>;

std::optional<BestResult> BestOf(const BestResultTable& table, const BestResultKey& key);

// No section of ours comes near this size; a larger one is read as empty.
constexpr qsizetype kMaxBestResultsBytes = 1024 * 1024;

// A section that is damaged or too large reads as empty, as a missing one does.
BestResultTable ReadBestResults(const IniFile& file);
BestResultTable ReadBestResults(const QString& path);
// The game's results file; while it keeps no results yet, those the settings file kept before it.
BestResultTable ReadBestResults(const GameFolders& folders);
// Puts the table in place of the section, keeping every other line of the file.
void WriteBestResults(IniFile& file, const BestResultTable& table);
// Records the result as the best for its set and level in the game's results file, with the results read
// as ReadBestResults reads them; the settings file is never written. Throws FileError.
void SaveBestResult(const GameFolders& folders, const BestResultKey& key, const BestResult& result);
