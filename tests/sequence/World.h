// The program folder a sequence is played in: the picture sets beside the program, the remembered set,
// the seed the deals are drawn from, and whether it is played on a real X server. Its text form heads a
// sequence row, e.g. "seed=7 abeceda:10 Abeceda:15 zadni:8:_O.JPG ini=1", "seed=7 x11 abeceda:10",
// "seed=7 abeceda:10 players=3", "seed=7 abeceda:10 computer" (a person against the computer),
// "seed=7 abeceda:10 scan" (played with one switch), "seed=7 abeceda:10 slova:12/6:-" (a pair file of six lines, no back) or
// "seed=7 abeceda:10 best=abeceda/0:6,0 oldbests" (a best result kept before, where earlier builds kept it)
// or "seed=7 abeceda:10 add=fotky:15" (a folder of photos elsewhere that "Přidat sadu…" makes a set of).
#pragma once

#include "sequence/BestReckoning.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

class ProgramFolder;

struct SetRecipe {
    QString name;
    int faces = 0;
    QString backName = QStringLiteral("_o.jpg"); // empty for a set without a back
    // The lines of the set's pair file, line n pairing face n with face n + pairLines; 0 for no pair file.
    int pairLines = 0;

    bool operator==(const SetRecipe&) const = default;
};

struct World {
    std::uint32_t seed = 0;
    std::vector<SetRecipe> sets;
    int rememberedSet = -1; // the position the settings file names, or -1 for no settings file
    bool x11 = false;       // on a real X server with a window manager, rather than off screen
    int players = 1;        // the number of players the player chooses in the menu once the game is dealt
    bool againstTheComputer = false; // or else "Proti počítači"
    bool oneSwitch = false; // "Jedno tlačítko" turned on once the game is dealt
    std::optional<SetRecipe> toAdd; // the folder the folder chooser of "Přidat sadu…" gives, if any
    Bests past;             // best results kept before the run
    bool pastInSettings = false; // in the settings file, as earlier builds kept them, not in the results file

    QString Text() const;
    static std::optional<World> Parse(const QString& text);
    // A world drawn from the seed: small sets, some too small for the larger levels, one set named
    // as another but for case, one whose back picture is named in capitals, one with a pair file, and
    // best results kept before.
    static World Random(std::uint32_t seed);

    // The set the program should start with, by the tester's own reckoning of the set list's order: the
    // one the settings file names, else "abeceda"; and whether the list shows it chosen.
    QString StartSet() const;
    bool StartSetChosen() const;

    // Writes the sets, the settings file and the results file into the folder, and the folder to add
    // into another.
    void Build(const ProgramFolder& folder, const QString& elsewhere) const;

    bool operator==(const World&) const = default;
};
