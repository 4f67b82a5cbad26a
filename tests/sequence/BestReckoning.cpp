// The tester's own reckoning of best results.
#include "sequence/BestReckoning.h"

#include <QFile>

#include <array>

namespace {

// Maps board grids to level numbers and pair counts, ranks results, and turns a map of results
// into section text and back. A level is an index into this table, so the order of the grids fixes
// the numbers used in the keys. BestsText percent-encodes set names, and ReadBests splits each
// line at its separators before decoding them.
constexpr std::array<QSize, 5> kLevelGrids = {QSize(4, 3), QSize(4, 4), QSize(5, 4), QSize(5, 5), QSize(6, 5)};
const QByteArray kSection = "[BestResults]";

// Lower-case letters, digits, "-", "_" and "." as they are; every other byte as "%" and two hex digits.
QByteArray encoded(const QString& name)
{
    QByteArray text;
    for (const char byte : name.toUtf8()) {
        // Escaping "/", "=", "," and "%" keeps a name from being taken for a separator: "Zoo 1"
        // becomes "%5Aoo%201".
        const bool plain = (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') || byte == '-' || byte == '_' || byte == '.';
        text += plain ? QByteArray(1, byte) : '%' + QByteArray(1, byte).toHex().toUpper();
    }
    return text;
}

QString decoded(const QByteArray& text)
{
    return QString::fromUtf8(QByteArray::fromPercentEncoding(text));
}

} // namespace

std::optional<int> LevelOf(QSize grid)
{
    for (std::size_t level = 0; level < kLevelGrids.size(); ++level) {
        if (kLevelGrids[level] == grid)
            return static_cast<int>(level);
    }
    return std::nullopt;
}

int PairsAt(int level)
{
    // Throws std::out_of_range for a level outside the table; a negative one wraps to a huge
    // index.
    const QSize grid = kLevelGrids.at(static_cast<std::size_t>(level));
    // An odd grid leaves one slot over: 5 by 5 gives 12 pairs.
    return grid.width() * grid.height() / 2;
}

bool IsNewBest(const Best& result, const std::optional<Best>& best)
{
    // A full tie is not a new best.
    return !best || result.attempts < best->attempts || (result.attempts == best->attempts && result.seconds < best->seconds);
}

QByteArray BestsText(const Bests& bests)
{
    QByteArray text = kSection + '\n';
    for (const auto& [key, best] : bests)
        text += encoded(key.first) + '/' + QByteArray::number(key.second) + '=' + QByteArray::number(best.attempts) + ','
                + QByteArray::number(best.seconds) + '\n';
    return text;
}

// The tester writes the only files it reads, one line a result.
std::optional<Bests> ReadBests(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QList<QByteArray> lines = file.readAll().split('\n');
    const qsizetype section = lines.indexOf(kSection);
    if (section < 0)
        return std::nullopt;
    Bests bests;
    for (qsizetype line = section + 1; line < lines.size() && !lines[line].startsWith('['); ++line) {
        const QByteArray& text = lines[line];
        const qsizetype level = text.lastIndexOf('/');
        const qsizetype equals = text.indexOf('=');
        const qsizetype comma = text.indexOf(',');
        // The final newline leaves an empty last piece after the split.
        if (text.isEmpty())
            continue;
        // A line the game should never write stays in sight, so that the results compare unequal.
        if (level < 0 || equals < level || comma < equals) {
            // No real level is -1, so this key can't match a proper result.
            bests[{QString::fromUtf8(text), -1}] = Best{};
            continue;
        }
        // For "zoo/2=10,75" the separators are at 3, 5 and 8, giving level 2, 10 attempts and 75
        // seconds. Text that is no number reads as 0, and a repeated key keeps its last line.
        bests[{decoded(text.left(level)), text.mid(level + 1, equals - level - 1).toInt()}] =
            Best{text.mid(equals + 1, comma - equals - 1).toInt(), text.mid(comma + 1).toInt()};
    }
    return bests;
}
