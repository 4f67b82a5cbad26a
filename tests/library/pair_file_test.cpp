// The pair file: which lines give a pair, which are reported and why, and how the file itself is found
// and read.
#include "PairFile.h"

#include "support/FifoUnblocker.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

using Kind = PairFileProblem::Kind;

// The two lists decide how a bad name is reported. A name in kEntries but not in kFaces exists yet
// cannot be paired, so "_o.jpg" is LeftOut and "kocka.png" NotJpeg, while "ghost.jpg", in neither
// list, is Missing.
const QStringList kFaces{"kocka.jpg", "slovo kocka.jpg", "pes.jpg", "slovo pes.jpg", "Mláďata.jpg"};
// Every entry of the folder: the faces, the back, a read-only picture and files of other kinds.
const QStringList kEntries = kFaces + QStringList{"_o.jpg", "jen cteni.jpg", "kocka.png", "dvojice.txt"};

// One input text with the pairs and problems expected from it, both in line order since the
// vectors are compared element by element. A problem holds its kind, a line number counted from 1
// and the offending name, which stays empty for NoSeparator and NotUtf8.
struct ParseRow {
    const char* name;
    QByteArray text;
    std::vector<PicturePair> pairs;
    std::vector<PairFileProblem> problems;
};

// GoogleTest finds this by argument lookup when it describes a parameter; without it, a failing
// row would be shown as the raw bytes of the struct.
void PrintTo(const ParseRow& row, std::ostream* out)
{
    *out << row.name;
}

class PairParsing : public testing::TestWithParam<ParseRow> {};

TEST_P(PairParsing, givesTheGoodLinesAsPairsAndEachBadLineOnceByItsNumber)
{
    // The face and entry lists are passed in, so these rows need no folder on disk. Even the empty
    // text has to come back as present.
    const PairFile file = ParsePairs(GetParam().text, kFaces, kEntries);
    EXPECT_TRUE(file.present);
    EXPECT_EQ(file.pairs, GetParam().pairs);
    EXPECT_EQ(file.problems, GetParam().problems);
}

const PicturePair kCat{"kocka.jpg", "slovo kocka.jpg"};
const PicturePair kDog{"pes.jpg", "slovo pes.jpg"};

INSTANTIATE_TEST_SUITE_P(
    Lines, PairParsing,
    testing::Values(
        ParseRow{"two lines", "kocka.jpg = slovo kocka.jpg\npes.jpg = slovo pes.jpg\n", {kCat, kDog}, {}},
        ParseRow{"blank lines and comments skipped, numbers still counted",
                 "# zvirata\n\n   \nkocka.jpg = slovo kocka.jpg\n# = \nnic.jpg = pes.jpg", {kCat},
                 {{Kind::Missing, 6, "nic.jpg"}}},
        ParseRow{"Windows line ends, a byte order mark and spaces around the names",
                 "\xEF\xBB\xBFkocka.jpg  =  slovo kocka.jpg \r\npes.jpg = slovo pes.jpg\r\n", {kCat, kDog}, {}},
        ParseRow{"UTF-8 names", "Mláďata.jpg = pes.jpg", {{"Mláďata.jpg", "pes.jpg"}}, {}},
        ParseRow{"no separator", "kocka.jpg=slovo kocka.jpg\nkocka.jpg slovo kocka.jpg\n = pes.jpg\npes.jpg = ",
                 {}, {{Kind::NoSeparator, 1, {}}, {Kind::NoSeparator, 2, {}}, {Kind::NoSeparator, 3, {}},
                      {Kind::NoSeparator, 4, {}}}},
        ParseRow{"the second name is reported when the first is good", "kocka.jpg = kocka.png\nkocka.jpg = ghost.jpg",
                 {}, {{Kind::NotJpeg, 1, "kocka.png"}, {Kind::Missing, 2, "ghost.jpg"}}},
        ParseRow{"a picture listed again, in a later line or in the same one",
                 "kocka.jpg = slovo kocka.jpg\npes.jpg = kocka.jpg\nslovo pes.jpg = slovo pes.jpg\npes.jpg = slovo pes.jpg",
                 {kCat, kDog}, {{Kind::ListedTwice, 2, "kocka.jpg"}, {Kind::ListedTwice, 3, "slovo pes.jpg"}}},
        ParseRow{"the back and a read-only picture are left out as the set listing leaves them",
                 "_o.jpg = kocka.jpg\npes.jpg = jen cteni.jpg", {}, {{Kind::LeftOut, 1, "_o.jpg"},
                                                                    {Kind::LeftOut, 2, "jen cteni.jpg"}}},
        ParseRow{"names are matched exactly, case and all", "KOCKA.JPG = slovo kocka.jpg", {},
                 {{Kind::Missing, 1, "KOCKA.JPG"}}},
        ParseRow{"a line that is not UTF-8", "kocka\xFF.jpg = pes.jpg\npes.jpg = slovo pes.jpg", {kDog},
                 {{Kind::NotUtf8, 1, {}}}},
        ParseRow{"an empty file", "", {}, {}}),
    [](const testing::TestParamInfo<ParseRow>& info) { return "row" + std::to_string(info.index); });

class PairFileReading : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    // Ends with a slash, so a file name can be appended directly.
    QString setDir() const { return dir.path() + u'/'; }
    // Content is empty by default, which is enough for pictures because only their names and
    // permissions matter here. The data reaches the disk when the QFile goes out of scope, before
    // ReadPairFile runs.
    void write(const QString& name, const QByteArray& content = {})
    {
        QFile file(setDir() + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    QTemporaryDir dir;
};

TEST_F(PairFileReading, aSetWithoutThePairFileHasNone)
{
    write("kocka.jpg");
    const PairFile file = ReadPairFile(setDir());
    EXPECT_FALSE(file.present);
    EXPECT_TRUE(file.problems.empty());
}

TEST_F(PairFileReading, readsTheFileInAnyCaseAndChecksItsNamesAsTheSetListingCountsPictures)
{
    write("kocka.jpg");
    write("slovo.JPG");
    write("readonly.jpg");
    ASSERT_TRUE(QFile::setPermissions(setDir() + "readonly.jpg", QFile::ReadOwner));
    write(".skryty.jpg");
    write("pes.jpg");
    // Read-only, as copied from a disc: the pair file counts all the same.
    write("DVOJICE.TXT", "kocka.jpg = slovo.JPG\npes.jpg = readonly.jpg\n.skryty.jpg = pes.jpg\n");
    ASSERT_TRUE(QFile::setPermissions(setDir() + "DVOJICE.TXT", QFile::ReadOwner));
    const PairFile file = ReadPairFile(setDir());
    EXPECT_TRUE(file.present);
    // The name is kept as spelled on disk, not as the lower-case form used in the other test.
    EXPECT_EQ(file.fileName, "DVOJICE.TXT");
    EXPECT_EQ(file.pairs, (std::vector<PicturePair>{{"kocka.jpg", "slovo.JPG"}, {".skryty.jpg", "pes.jpg"}}));
    EXPECT_EQ(file.problems, (std::vector<PairFileProblem>{{Kind::LeftOut, 2, "readonly.jpg"}}));
}

// A pair file is a short text typed by hand: anything else gives no pairs and says so, unread.
TEST_F(PairFileReading, aFileOverTheLimitOrNoRegularFileIsReportedAndGivesNoPairs)
{
    write("a.jpg");
    write("b.jpg");
    // The text opens with a valid pair of existing pictures, so an empty result proves that not
    // even the part within the limit was used. Its 14 bytes put the whole file 14 over
    // kMaxPairFileBytes.
    QByteArray large("a.jpg = b.jpg\n");
    large.append(kMaxPairFileBytes, '#');
    write("dvojice.txt", large);
    PairFile file = ReadPairFile(setDir());
    EXPECT_TRUE(file.present);
    EXPECT_TRUE(file.pairs.empty());
    // Line number 0 marks a problem of the whole file, as real lines start at 1.
    EXPECT_EQ(file.problems, (std::vector<PairFileProblem>{{Kind::Unreadable, 0, "dvojice.txt"}}));

    // The old file has to go first, since mkfifo fails on a name that already exists.
    ASSERT_TRUE(QFile::remove(setDir() + "dvojice.txt"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(setDir() + "dvojice.txt").constData(), 0600), 0);
    // Opening a FIFO for reading normally blocks until a writer comes, and nothing here writes to
    // it. The unblocker is set up before the read, and LetThrough must be false afterwards.
    const FifoUnblocker unblocker({setDir() + "dvojice.txt"});
    file = ReadPairFile(setDir());
    EXPECT_FALSE(unblocker.LetThrough());
    EXPECT_TRUE(file.pairs.empty());
    EXPECT_EQ(file.problems, (std::vector<PairFileProblem>{{Kind::Unreadable, 0, "dvojice.txt"}}));
}

} // namespace
