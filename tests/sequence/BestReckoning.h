// The tester's own reckoning of best results, kept apart from the game's: its own table of levels, its
// own comparison, and its own reading and writing of the results file, so that a fault in the game's
// never hides in the judge.
#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

#include <map>
#include <optional>
#include <utility>

struct Best {
    int attempts = 0;
    int seconds = 0;
    bool operator==(const Best&) const = default;
};

// A set by its folder's name and a level by its number, from 0 for the easiest.
using BestKey = std::pair<QString, int>;
using Bests = std::map<BestKey, Best>;

// The level whose grid this is; none for a grid no level has.
std::optional<int> LevelOf(QSize grid);
int PairsAt(int level);

// Fewer attempts win, and among equal attempts the shorter game; anything beats nothing.
bool IsNewBest(const Best& result, const std::optional<Best>& best);

// The section as a results file holds it.
QByteArray BestsText(const Bests& bests);
// The results the file holds; none when it is missing or holds no section.
std::optional<Bests> ReadBests(const QString& path);
