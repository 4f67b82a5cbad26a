// The program folder a sequence is played in, and its text form.
#include "sequence/World.h"

#include "support/ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <random>

namespace {

// The same name is SetRecipe's default back, which Text leaves out of a set's word and Build
// removes or renames.
constexpr char kDefaultBack[] = "_o.jpg";
constexpr char kOnX11[] = "x11";
// The patterns are anchored at both ends, so a word must fit as a whole. They check digits but not
// size: seed=4294967296 fits, yet is too large for toUInt, which then gives 0.
const QRegularExpression kSeed(QStringLiteral("^seed=([0-9]+)$"));
const QRegularExpression kRemembered(QStringLiteral("^ini=([0-9]+)$"));
const QRegularExpression kPlayers(QStringLiteral("^players=([1-4])$"));
const QRegularExpression kPast(QStringLiteral("^best=([^:=/\\s]+)/([0-4]):([0-9]+),([0-9]+)$"));
constexpr char kPastInSettings[] = "oldbests";
constexpr char kAgainstTheComputer[] = "computer";
constexpr char kOneSwitch[] = "scan";
const QRegularExpression kToAdd(QStringLiteral("^add=([^:=/\\s]+):([0-9]+)$"));
constexpr int kLevels = 5;
constexpr int kMostPlayers = 4;
// The groups are name, faces, pair lines and back, the last two optional. A name may hold no
// colon, equals sign, slash or space, since these part the words and their fields.
const QRegularExpression kSet(QStringLiteral("^([^:=/\\s]+):([0-9]+)(?:/([0-9]+))?(?::([^:\\s]+))?$"));
// The back word of a set without a back.
constexpr char kNoBack[] = "-";

// Draws 0 to 99, so 0 percent never happens and 100 always does. The standard leaves the
// distribution's method to the library, so a seed may give another world with another standard
// library.
bool chance(std::mt19937& random, int percent)
{
    return std::uniform_int_distribution<int>(0, 99)(random) < percent;
}

// Undoes what Text does to the back: a missing word gives the default name, "-" gives an empty
// name, and anything else stands as written.
QString backNamed(const QString& word)
{
    if (word.isEmpty())
        return QString::fromLatin1(kDefaultBack);
    return word == QLatin1String(kNoBack) ? QString() : word;
}

// Line n joins face n to face n + pairLines, so the set needs twice as many faces as lines: six
// lines run from face01 = face07 to face06 = face12. The folder must end in a slash. If the file
// can't be opened, none is written and nothing is reported.
void writePairFile(const QString& setFolder, const SetRecipe& set)
{
    QFile file(setFolder + QStringLiteral("dvojice.txt"));
    if (!file.open(QIODevice::WriteOnly))
        return;
    for (int line = 1; line <= set.pairLines; ++line)
        file.write(QStringLiteral("face%1.jpg = face%2.jpg\n")
                       .arg(line, 2, 10, QLatin1Char('0'))
                       .arg(line + set.pairLines, 2, 10, QLatin1Char('0'))
                       .toUtf8());
}

} // namespace

// Apart from the seed, values equal to their defaults are left out, and Parse gets them back from
// a fresh World. A new field needs a word both here and in Parse, or a replayed row loses it.
QString World::Text() const
{
    QStringList words = {QStringLiteral("seed=%1").arg(seed)};
    if (x11)
        words.append(QLatin1String(kOnX11));
    for (const SetRecipe& set : sets) {
        QString word = QStringLiteral("%1:%2").arg(set.name).arg(set.faces);
        if (set.pairLines > 0)
            word += QStringLiteral("/%1").arg(set.pairLines);
        // The comparison minds case, so "_O.JPG" is written out. The back comes after the pair
        // lines because kSet reads them in that order.
        if (set.backName != QLatin1String(kDefaultBack))
            word += u':' + (set.backName.isEmpty() ? QString::fromLatin1(kNoBack) : set.backName);
        words.append(word);
    }
    if (rememberedSet >= 0)
        words.append(QStringLiteral("ini=%1").arg(rememberedSet));
    if (players > 1)
        words.append(QStringLiteral("players=%1").arg(players));
    if (againstTheComputer)
        words.append(QLatin1String(kAgainstTheComputer));
    if (oneSwitch)
        words.append(QLatin1String(kOneSwitch));
    // Only the name and the number of faces go into the word; Parse gives the other fields their
    // defaults.
    if (toAdd)
        words.append(QStringLiteral("add=%1:%2").arg(toAdd->name).arg(toAdd->faces));
    for (const auto& [key, best] : past)
        words.append(QStringLiteral("best=%1/%2:%3,%4").arg(key.first).arg(key.second).arg(best.attempts).arg(best.seconds));
    if (pastInSettings)
        words.append(QLatin1String(kPastInSettings));
    return words.join(QLatin1Char(' '));
}

// One unknown word rejects the whole text, while an empty text gives the default world. A repeated
// seed or ini word replaces the earlier one, but each set word adds a set.
std::optional<World> World::Parse(const QString& text)
{
    World world;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // The order of these tests doesn't matter: a set's name can't hold an equals sign, and the
        // plain words have no colon, so no word fits two of them.
        if (const auto match = kSeed.match(word); match.hasMatch())
            world.seed = match.captured(1).toUInt();
        else if (word == QLatin1String(kOnX11))
            world.x11 = true;
        else if (const auto match = kRemembered.match(word); match.hasMatch())
            world.rememberedSet = match.captured(1).toInt();
        else if (const auto match = kPlayers.match(word); match.hasMatch())
            world.players = match.captured(1).toInt();
        else if (const auto match = kPast.match(word); match.hasMatch())
            world.past[{match.captured(1), match.captured(2).toInt()}] = {match.captured(3).toInt(), match.captured(4).toInt()};
        else if (word == QLatin1String(kPastInSettings))
            world.pastInSettings = true;
        else if (word == QLatin1String(kAgainstTheComputer))
            world.againstTheComputer = true;
        else if (word == QLatin1String(kOneSwitch))
            world.oneSwitch = true;
        else if (const auto match = kToAdd.match(word); match.hasMatch())
            world.toAdd = SetRecipe{match.captured(1), match.captured(2).toInt()};
        else if (const auto match = kSet.match(word); match.hasMatch())
            world.sets.push_back({match.captured(1), match.captured(2).toInt(), backNamed(match.captured(4)),
                                  match.captured(3).toInt()});
        else
            return std::nullopt;
    }
    return world;
}

// Each draw moves the one generator on, so adding, dropping or reordering a draw changes the
// worlds that seeds give. x11 is not drawn and stays false.
World World::Random(std::uint32_t seed)
{
    std::mt19937 random(seed);
    World world;
    world.seed = seed;
    // The set dealt at the first start: ten faces fit the three easier levels only, fifteen every level.
    const int startFaces[] = {6, 10, 10, 15, 15};
    // This set is in every drawn world, as StartSet falls back on it. Two of the five entries are
    // 10 and two are 15, so each is twice as likely as 6.
    world.sets.push_back({QStringLiteral("abeceda"), startFaces[random() % std::size(startFaces)]});
    if (chance(random, 50))
        world.sets.push_back({QStringLiteral("Abeceda"), 15});
    if (chance(random, 40))
        world.sets.push_back({QStringLiteral("cisla"), 15});
    if (chance(random, 30))
        world.sets.push_back({QStringLiteral("malo"), 5});
    if (chance(random, 30))
        world.sets.push_back({QStringLiteral("zadni"), 8, QStringLiteral("_O.JPG")});
    // The position is within the sets so far, and a set added later can only shift which name it
    // means. With abeceda and zadni, position 1 is zadni; once slova joins, it is slova.
    if (chance(random, 50))
        world.rememberedSet = static_cast<int>(random() % world.sets.size());
    world.players = 1 + static_cast<int>(random() % kMostPlayers);
    // Six pairs of two different faces, sometimes without a back.
    if (chance(random, 30))
        world.sets.push_back({QStringLiteral("slova"), 12,
                              chance(random, 50) ? QString::fromLatin1(kDefaultBack) : QString(), 6});
    // Photos enough for every level, so that adding them says nothing but deals.
    if (chance(random, 40))
        world.toAdd = SetRecipe{QStringLiteral("fotky"), 15};
    // Bests a game of the run cannot beat, can only equal, or beats easily.
    if (chance(random, 70)) {
        // Each set may get a best at any of the five levels, however few its faces. The set to add
        // gets none, as it is not in this list.
        for (const SetRecipe& set : world.sets) {
            for (int level = 0; level < kLevels; ++level) {
                const int pairs = PairsAt(level);
                // Attempts, then seconds: for 6 pairs these are 6 and 0, 7 and 1, or 18 and 3600.
                const Best kinds[] = {{pairs, 0}, {pairs + 1, 1}, {3 * pairs, 3600}};
                if (chance(random, 40))
                    world.past[{set.name, level}] = kinds[random() % std::size(kinds)];
            }
        }
        // This may come out true though no best was drawn; Build then writes no bests anywhere.
        world.pastInSettings = chance(random, 25);
    }
    world.againstTheComputer = chance(random, 20);
    world.oneSwitch = chance(random, 20);
    return world;
}

// The world's names are ASCII: the list orders them without regard to case, and a name in capitals before
// the same in small letters.
QString World::StartSet() const
{
    if (!StartSetChosen())
        return QStringLiteral("abeceda");
    QStringList names;
    for (const SetRecipe& set : sets)
        names.append(set.name);
    // Names alike but for case tie on the first member, and the second settles it, so the result
    // does not depend on the order the sets were added in.
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        return std::pair(a.toLower(), a) < std::pair(b.toLower(), b);
    });
    // The position counts in the sorted names, not in sets: with abeceda and Abeceda, 0 gives
    // Abeceda. The check at the top keeps it in range.
    return names.at(rememberedSet);
}

// A position past the end counts as not chosen: with two sets, ini=9 gives false and StartSet
// answers abeceda, though Build still writes the 9.
bool World::StartSetChosen() const
{
    return rememberedSet >= 0 && rememberedSet < static_cast<int>(sets.size());
}

// Both folder paths must end in a slash, since set names are joined straight onto them.
void World::Build(const ProgramFolder& folder, const QString& elsewhere) const
{
    if (toAdd)
        WritePictureSet(elsewhere + toAdd->name + u'/', toAdd->faces);
    for (const SetRecipe& set : sets) {
        const QString setFolder = folder.path() + set.name + u'/';
        WritePictureSet(setFolder, set.faces);
        // This comes after the pictures are written, because it works on the back file they bring
        // under the default name.
        if (set.backName.isEmpty())
            QDir(setFolder).remove(QLatin1String(kDefaultBack));
        else if (set.backName != QLatin1String(kDefaultBack))
            QDir(setFolder).rename(QLatin1String(kDefaultBack), set.backName);
        if (set.pairLines > 0)
            writePairFile(setFolder, set);
    }
    // Bests kept in the settings go after this section, or stand alone when no set is remembered,
    // so a settings file can exist even with rememberedSet at -1.
    QByteArray settings = rememberedSet >= 0 ? QStringLiteral("[Form1]\nCB=%1\n").arg(rememberedSet).toUtf8() : QByteArray();
    if (!past.empty() && pastInSettings)
        settings += BestsText(past);
    else if (!past.empty())
        folder.writeBestResults(BestsText(past));
    if (!settings.isEmpty())
        folder.writeSettings(settings);
}
