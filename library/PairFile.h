// A set's pair file, "dvojice.txt": each line pairs two different pictures of the set folder, as a
// picture and its word. Without the file every face pairs with itself.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <vector>

constexpr char kPairFileName[] = "dvojice.txt";
// A pair file is a short list typed by hand; anything larger is no pair file.
constexpr qint64 kMaxPairFileBytes = 1024 * 1024;

// The two pictures of a line, as file names in the set folder.
struct PicturePair {
    QString first;
    QString second;
    bool operator==(const PicturePair&) const = default;
};

// Why a line, or the whole file, gives no pair; worded where it is shown.
struct PairFileProblem {
    enum class Kind {
        Unreadable,   // the whole file: not a regular file, cannot be opened, or too large (line 0)
        NoSeparator,  // the line has no " = " between two names
        NotUtf8,      // the line is not valid UTF-8
        Missing,      // name: no such picture in the folder
        NotJpeg,      // name: a file that is no JPEG picture (not named *.jpg)
        LeftOut,      // name: a picture the set listing leaves out (read-only), or the back
        ListedTwice,  // name: already in an earlier line, or twice in this one
    };
    Kind kind;
    int line; // from 1
    QString name;
    bool operator==(const PairFileProblem&) const = default;
};

struct PairFile {
    bool present = false; // the set has a pair file, readable or not
    QString fileName;     // as it is spelled in the set folder
    std::vector<PicturePair> pairs;
    std::vector<PairFileProblem> problems;
};

// Reads the pair file of a set folder (ending with a slash), checked against the folder's faces as the
// set listing counts them.
PairFile ReadPairFile(const QString& setDir);
// The pairs of a pair file's text, checked against the faces listed; the problems in line order.
PairFile ParsePairs(const QByteArray& text, const QStringList& faces, const QStringList& otherFiles);
// The text with each pair's names that were renamed (old name to new) spelled anew; any other line,
// comments and bad lines included, stays byte for byte.
QByteArray RenameInPairs(const QByteArray& text, const QHash<QString, QString>& renamed);
