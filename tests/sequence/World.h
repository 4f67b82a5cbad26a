// The program folder a sequence is played in: the picture sets beside the program, the remembered set,
// the seed the deals are drawn from, and whether it is played on a real X server. Its text form heads a
// sequence row, e.g. "seed=7 abeceda:10 Abeceda:15 zadni:8:_O.JPG ini=1", "seed=7 x11 abeceda:10",
// "seed=7 abeceda:10 players=3" or "seed=7 abeceda:10 slova:12/6:-" (a pair file of six lines, no back).
#pragma once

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

    QString Text() const;
    static std::optional<World> Parse(const QString& text);
    // A world drawn from the seed: small sets, some too small for the larger levels, one set named
    // as another but for case, one whose back picture is named in capitals, one with a pair file.
    static World Random(std::uint32_t seed);

    // Writes the sets and the settings file into the folder.
    void Build(const ProgramFolder& folder) const;

    bool operator==(const World&) const = default;
};
