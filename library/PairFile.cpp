// A set's pair file, "dvojice.txt": each line pairs two different pictures of the set folder, as a
// picture and its word. Without the file every face pairs with itself.
#include "PairFile.h"

#include "PictureSets.h"
#include "RegularFile.h"

#include <QFile>
#include <QSet>
#include <QStringDecoder>

#include <optional>

namespace {

// The spaces are part of the separator, so a bare "=" may stand in a name: "a=b.jpg = c.jpg"
// splits into "a=b.jpg" and "c.jpg".
const QByteArray kSeparator = " = ";
constexpr char kCommentStart = '#';

// "dvojice.txt" in any case, as the back is; the exact spelling wins over another.
QString pairFileName(const QString& setDir)
{
    QString found;
    for (const DirectoryEntry& entry : ListDirectory(setDir + QLatin1String(kPairFileName))) {
        // The first entry stands until the exact spelling turns up; after that no other spelling
        // can replace it.
        if (found.isEmpty() || entry.name == QLatin1String(kPairFileName))
            found = entry.name;
    }
    return found;
}

// A FIFO or a device in the file's place is refused unread, and so is a file over the limit.
std::optional<QByteArray> readPairFile(const QString& path)
{
    const RegularFile regular(path);
    // Borrows the descriptor that "regular" holds; DontCloseHandle leaves it open when this QFile
    // goes.
    QFile file;
    if (!regular.IsOpen() || regular.Size() > kMaxPairFileBytes
        || !file.open(regular.Descriptor(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        return std::nullopt;
    // One byte more than allowed is asked for, so a file that grew after the size check is
    // refused, not silently cut short.
    const QByteArray content = file.read(kMaxPairFileBytes + 1);
    if (content.size() > kMaxPairFileBytes)
        return std::nullopt;
    return content;
}

std::optional<QString> decodeUtf8(const QByteArray& bytes)
{
    // Stateless makes a sequence cut off at the end of the bytes an error, where a stateful
    // decoder would wait for the rest.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // The decoding happens in this conversion to QString, so hasError() means something only after
    // it; with "auto" nothing would be decoded yet.
    const QString text = decoder(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

bool namedLikePicture(const QString& name)
{
    return name.endsWith(QLatin1String(kPicturePattern).mid(1), Qt::CaseInsensitive);
}

// Checks one name of a line; the first problem of a line is the one reported.
class NameCheck {
public:
    NameCheck(const QStringList& faces, const QStringList& otherFiles) : faces(faces), otherFiles(otherFiles) {}

    // No value means the name can be used. Faces are asked about first, so it does not matter if
    // otherFiles holds them too.
    std::optional<PairFileProblem::Kind> problemOf(const QString& name, const QSet<QString>& taken) const
    {
        if (faces.contains(name))
            return taken.contains(name) ? std::optional(PairFileProblem::Kind::ListedTwice) : std::nullopt;
        if (!otherFiles.contains(name))
            return PairFileProblem::Kind::Missing;
        return namedLikePicture(name) ? PairFileProblem::Kind::LeftOut : PairFileProblem::Kind::NotJpeg;
    }

private:
    // Only references are kept, so both lists must outlive the check.
    const QStringList& faces;
    const QStringList& otherFiles;
};

} // namespace

PairFile ParsePairs(const QByteArray& text, const QStringList& faces, const QStringList& otherFiles)
{
    using Kind = PairFileProblem::Kind;
    const NameCheck check(faces, otherFiles);
    PairFile file;
    file.present = true;
    QSet<QString> taken;
    QByteArray content = text;
    // The comment test below looks at raw bytes, so a byte order mark left in place would hide a
    // "#" on the first line.
    if (content.startsWith("\xEF\xBB\xBF"))
        content.remove(0, 3);
    const QList<QByteArray> lines = content.split('\n');
    // Blank and comment lines are counted too, so a problem's number is the line's place in the
    // file, from 1.
    for (int number = 1; number <= lines.size(); ++number) {
        QByteArray line = lines.at(number - 1);
        if (line.endsWith('\r'))
            line.chop(1);
        const QByteArray trimmed = line.trimmed();
        if (trimmed.isEmpty() || trimmed.startsWith(kCommentStart))
            continue;
        // Decoded line by line, so that one badly encoded line costs only itself.
        const std::optional<QString> decoded = decodeUtf8(trimmed);
        if (!decoded) {
            file.problems.push_back({Kind::NotUtf8, number, {}});
            continue;
        }
        const qsizetype separator = decoded->indexOf(QString::fromLatin1(kSeparator));
        // Without a separator these halves are meaningless but harmless to take, and the next test
        // drops them. With several, the first one splits the line.
        const PicturePair pair{decoded->left(separator).trimmed(), decoded->mid(separator + kSeparator.size()).trimmed()};
        if (separator < 0 || pair.first.isEmpty() || pair.second.isEmpty()) {
            file.problems.push_back({Kind::NoSeparator, number, {}});
            continue;
        }
        // The second name is checked against the first as well, so "a.jpg = a.jpg" is ListedTwice.
        // Working on a copy means a rejected line takes no names: after "a.jpg = missing.jpg", a
        // later line may still use a.jpg.
        QSet<QString> takenWithFirst = taken;
        takenWithFirst.insert(pair.first);
        if (const auto kind = check.problemOf(pair.first, taken)) {
            file.problems.push_back({*kind, number, pair.first});
        } else if (const auto secondKind = check.problemOf(pair.second, takenWithFirst)) {
            file.problems.push_back({*secondKind, number, pair.second});
        } else {
            taken = takenWithFirst;
            taken.insert(pair.second);
            file.pairs.push_back(pair);
        }
    }
    return file;
}

// Only lines naming a renamed picture are rebuilt; comments, undecodable lines and the rest keep
// their bytes.
QByteArray RenameInPairs(const QByteArray& text, const QHash<QString, QString>& renamed)
{
    QList<QByteArray> lines = text.split('\n');
    for (QByteArray& line : lines) {
        const bool crlf = line.endsWith('\r');
        const std::optional<QString> decoded = decodeUtf8(crlf ? line.chopped(1) : line);
        const qsizetype separator = decoded ? decoded->indexOf(QString::fromLatin1(kSeparator)) : -1;
        if (separator < 0 || decoded->trimmed().startsWith(QLatin1Char(kCommentStart)))
            continue;
        const QString first = decoded->left(separator).trimmed();
        const QString second = decoded->mid(separator + kSeparator.size()).trimmed();
        if (!renamed.contains(first) && !renamed.contains(second))
            continue;
        // Each name is looked up once, so renames do not chain: with a to b and b to c, "a = b"
        // becomes "b = c".
        line = (renamed.value(first, first) + QString::fromLatin1(kSeparator) + renamed.value(second, second)).toUtf8();
        if (crlf)
            line.append('\r');
    }
    return lines.join('\n');
}

PairFile ReadPairFile(const QString& setDir)
{
    const QString name = pairFileName(setDir);
    if (name.isEmpty())
        return {};
    const std::optional<QByteArray> content = readPairFile(setDir + name);
    if (!content) {
        PairFile unreadable;
        unreadable.present = true;
        unreadable.fileName = name;
        unreadable.problems.push_back({PairFileProblem::Kind::Unreadable, 0, name});
        return unreadable;
    }
    QStringList otherFiles;
    for (const DirectoryEntry& entry : ListDirectory(setDir + QLatin1String(kSetPattern)))
        otherFiles.append(entry.name);
    PairFile file = ParsePairs(*content, ListSetPictures(setDir + QLatin1String(kPicturePattern)).faces, otherFiles);
    file.fileName = name;
    return file;
}
