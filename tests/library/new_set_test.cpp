// A new set made of a folder as people leave it: which files are copied, under what names, what is left
// out and why, and that a cancelled or refused copy leaves nothing behind.
#include "FileError.h"
#include "NewSet.h"
#include "PictureSets.h"

#include "support/FifoUnblocker.h"
#include "support/QtPrinters.h"
#include "support/WriteProtection.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// jpeg() puts these bytes before the file's name, so two pictures made by it differ in content and
// a copy can be traced to its source.
const QByteArray kJpegStart("\xFF\xD8\xFF\xE0", 4);
// The spaces and the accented letter take the copying tests through a folder name that is not
// plain ASCII.
const QString kName = QStringLiteral("Výlet do ZOO");

using Reasons = std::map<LeftOutReason, int>;

// The folder's files are made by the rows of a table too.
class NewSetTest : public testing::Test {
public:
    void SetUp() override
    {
        // A fatal failure in SetUp keeps the test body from running, so no test works on a folder
        // that was not made.
        ASSERT_TRUE(source.isValid());
        ASSERT_TRUE(place.isValid());
    }

    QString from(const QString& name) const { return source.path() + u'/' + name; }
    // The slash at the end is part of the value: the helpers and tests append the set's name
    // directly.
    QString placePath() const { return place.path() + u'/'; }
    QString copied(const QString& name) const { return placePath() + kName + u'/' + name; }

    // A JPEG file as far as its first bytes go, each with content of its own.
    void jpeg(const QString& name) const { write(name, kJpegStart + name.toUtf8()); }
    void write(const QString& name, const QByteArray& content) const
    {
        // The file is closed when it goes out of scope, so its bytes are written out before the
        // copy starts.
        QFile file(from(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    NewSetResult make(const CopyProgress& progress = {}) const
    {
        return MakeSetFromFolder(source.path(), placePath(), kName, progress);
    }

    QStringList setFiles() const
    {
        // Hidden and System make stray dot files, broken links and FIFOs show up in the list too.
        // Sorting by Name puts capitals first, so the rows expect "B.jpg" before "a.jpg".
        return QDir(placePath() + kName).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                                    QDir::Name);
    }
    // Everything in the place, hidden copies under way included.
    QStringList placeEntries() const
    {
        // No order is asked for, since the tests expect one entry here at most.
        return QDir(placePath()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    static QByteArray content(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // Files are counted by reason and their names are dropped. A reason that no file has is absent
    // from the map, so an empty map means that nothing was left out.
    static Reasons reasons(const NewSetResult& result)
    {
        Reasons counts;
        for (const LeftOutFile& file : result.leftOut)
            ++counts[file.reason];
        return counts;
    }

    QTemporaryDir source;
    QTemporaryDir place;
};

// The name is free text with spaces and commas, which a test name may not hold; it goes into the
// trace of a failure, and the test itself is called by its row's index.
struct FolderCase {
    const char* name;
    // Called from the test body, because the source folder does not exist yet when the table is
    // built.
    std::function<void(NewSetTest&)> fill;
    QStringList files;                 // of the new set, in name order
    std::map<QString, QString> origin; // a copied file and the source file its bytes come from
    // The back and the pairs file are copied without being counted, so this can be smaller than
    // the number of files.
    int pictures;
    Reasons leftOut;
};

class FolderContentsTest : public NewSetTest, public testing::WithParamInterface<FolderCase> {};

const FolderCase kFolders[] = {
    {"jpg and jpeg in any case, stored as jpg",
     [](NewSetTest& t) {
         // The ending alone is changed: "D.JPEG" becomes "D.jpg" and keeps its capital.
         t.jpeg("a.jpg");
         t.jpeg("B.JPG");
         t.jpeg("c.jpeg");
         t.jpeg("D.JPEG");
     },
     {"B.jpg", "D.jpg", "a.jpg", "c.jpg"},
     {{"B.jpg", "B.JPG"}, {"c.jpg", "c.jpeg"}},
     4,
     {}},
    {"other files left out, with their reasons",
     [](NewSetTest& t) {
         // The four files after this one are each NotJpeg, the hidden one included, and the
         // subfolder is counted apart from them.
         t.jpeg("a.jpg");
         t.write("b.png", "\x89PNG");
         t.write("c.heic", "heic");
         t.write("poznamky.txt", "text");
         t.write(".DS_Store", "mac");
         QDir(t.source.path()).mkdir("náhledy");
     },
     {"a.jpg"},
     {},
     1,
     {{LeftOutReason::NotJpeg, 4}, {LeftOutReason::Folder, 1}}},
    {"the back and the pairs file copied as they are",
     [](NewSetTest& t) {
         // Four files reach the set, but two are pictures: neither "_o.jpg" nor "dvojice.txt"
         // counts, and neither is told as left out.
         t.jpeg("_o.jpg");
         t.write("dvojice.txt", "a.jpg = b.jpg\n");
         t.jpeg("a.jpg");
         t.jpeg("b.jpg");
     },
     {"_o.jpg", "a.jpg", "b.jpg", "dvojice.txt"},
     {{"dvojice.txt", "dvojice.txt"}},
     2,
     {}},
    {"a file named as a JPEG that is not one",
     [](NewSetTest& t) {
         t.jpeg("a.jpg");
         t.write("heic.jpg", "\0\0\0\x18" "ftypheic");
         t.write("._a.jpg", "\0\x05\x16\x07"); // what a Mac leaves beside each picture
     },
     {"a.jpg"},
     {},
     1,
     {{LeftOutReason::NotJpeg, 2}}},
    {"names that clash once stored as jpg, the jpg keeping its own",
     [](NewSetTest& t) {
         // Names are compared without regard to case. "a.jpg" keeps its name although it is made
         // last here. "A.JPEG" would become "A.jpg", which clashes, so it gets "A (2).jpg";
         // "a.jpeg" would then clash with that as "a (2).jpg" and gets "a (3).jpg".
         t.jpeg("a.jpeg");
         t.jpeg("A.JPEG");
         t.jpeg("a.jpg");
     },
     {"A (2).jpg", "a (3).jpg", "a.jpg"},
     {{"a.jpg", "a.jpg"}, {"A (2).jpg", "A.JPEG"}, {"a (3).jpg", "a.jpeg"}},
     3,
     {}},
    {"a face never becomes the back",
     [](NewSetTest& t) { t.jpeg("_O.jpeg"); },
     {"_O (2).jpg"},
     {{"_O (2).jpg", "_O.jpeg"}},
     1,
     {}},
    {"links: to a picture copied as a file, broken left out, to a folder left out",
     [](NewSetTest& t) {
         t.jpeg("a.jpg");
         // QFile::link takes the target first and the link second. The second link points at a
         // file that was never made and is Unreadable; the third leads to a folder and is told as
         // a Folder despite its ending.
         QFile::link(t.from("a.jpg"), t.from("odkaz.jpg"));
         QFile::link(t.from("nikde.jpg"), t.from("zlomeny.jpg"));
         QFile::link(t.source.path(), t.from("slozka.jpg"));
     },
     {"a.jpg", "odkaz.jpg"},
     {{"odkaz.jpg", "a.jpg"}},
     2,
     {{LeftOutReason::Unreadable, 1}, {LeftOutReason::Folder, 1}}},
    {"a FIFO named as a picture",
     [](NewSetTest& t) {
         t.jpeg("a.jpg");
         // Opening a FIFO to read waits until somebody opens it to write, so the copy must
         // recognise it without such an open or it would hang.
         ASSERT_EQ(::mkfifo(QFile::encodeName(t.from("roura.jpg")).constData(), 0644), 0);
     },
     {"a.jpg"},
     {},
     1,
     {{LeftOutReason::NotRegularFile, 1}}},
    {"a file larger than the game plays, never read",
     [](NewSetTest& t) {
         t.jpeg("a.jpg");
         QFile huge(t.from("obrovsky.jpg"));
         ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
         // The size is 1,073,741,825 bytes, one more than a gibibyte. The file holds zeros and no
         // JPEG start, so the reason TooLarge also shows that the size is judged before the
         // content.
         ASSERT_TRUE(huge.resize(1024LL * 1024 * 1024 + 1)); // sparse: no disk taken
     },
     {"a.jpg"},
     {},
     1,
     {{LeftOutReason::TooLarge, 1}}},
};

TEST_P(FolderContentsTest, copiesTheJpegPicturesAndSaysWhatItLeftOut)
{
    const FolderCase& c = GetParam();
    SCOPED_TRACE(c.name);
    c.fill(*this);
    NewSetResult result;
    {
        // The path is handed over for each row, though one row alone makes a FIFO there. The
        // unblocker must exist before the copy starts, and it is asked once the copy has returned.
        const FifoUnblocker unblocker({from("roura.jpg")});
        result = make();
        EXPECT_FALSE(unblocker.LetThrough()) << "the copy waited for a writer of a FIFO";
    }
    EXPECT_EQ(result.outcome, NewSetResult::Outcome::Added);
    EXPECT_EQ(setFiles(), c.files);
    EXPECT_EQ(result.pictures, c.pictures);
    EXPECT_EQ(reasons(result), c.leftOut);
    // A row lists just the files whose source is worth proving, such as those renamed after a
    // clash.
    for (const auto& [target, origin] : c.origin)
        EXPECT_EQ(content(copied(target)), content(from(origin))) << target.toStdString();
    EXPECT_EQ(placeEntries(), QStringList{kName}) << "a copy folder was left behind";
}

INSTANTIATE_TEST_SUITE_P(Folders, FolderContentsTest, testing::ValuesIn(kFolders),
                         [](const testing::TestParamInfo<FolderCase>& info) { return "row" + std::to_string(info.index); });

TEST_F(NewSetTest, keepsEveryByteOfAPhotoItsExifIncluded)
{
    QByteArray photo = kJpegStart;
    // The values repeat after 251 bytes, a prime, so the pattern does not line up with blocks of a
    // power of two, and a block lost or swapped would show. The photo comes to 3 MiB and the four
    // starting bytes.
    for (int i = 0; i < 3 * 1024 * 1024; ++i)
        photo += static_cast<char>(i * 7 % 251);
    write("IMG_0001.JPG", photo);

    make();

    EXPECT_EQ(content(copied("IMG_0001.jpg")), photo);
}

// Without this, a pair naming "kocka.jpeg" would name a picture the set no longer has.
TEST_F(NewSetTest, thePairFileNamesTheFacesAsTheyAreStored)
{
    jpeg("kocka.jpeg");
    jpeg("slovo kocka.JPG");
    jpeg("pes.jpg");
    jpeg("slovo pes.jpg");
    // The capital in the file's name must not keep it from being recognised. The last line has no
    // equals sign, so it is no pair and must stay as it is, "kocka.jpeg" included; the comment and
    // the CRLF endings stay too.
    write("Dvojice.txt", "# zvířata\r\nkocka.jpeg = slovo kocka.JPG\r\npes.jpg = slovo pes.jpg\r\nkocka.jpeg\r\n");

    make();

    EXPECT_EQ(content(copied("Dvojice.txt")),
              "# zvířata\r\nkocka.jpg = slovo kocka.jpg\r\npes.jpg = slovo pes.jpg\r\nkocka.jpeg\r\n");
}

// Copied from a disc, photos are read-only; the game would leave such faces out.
TEST_F(NewSetTest, readOnlyPicturesAreCopiedWritableAndCounted)
{
    jpeg("a.jpg");
    jpeg("b.jpg");
    ASSERT_TRUE(QFile::setPermissions(from("a.jpg"), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));

    make();

    EXPECT_TRUE(QFileInfo(copied("a.jpg")).permissions() & QFile::WriteOwner);
    EXPECT_EQ(CountPictures(placePath() + kName + QStringLiteral("/*.jpg")), 2);
    // The size is asserted, not just expected, because the next line reads element 0.
    ASSERT_EQ(ListPictureSets({placePath()}).size(), 1U);
    EXPECT_EQ(ListPictureSets({placePath()})[0].name, kName);
}

TEST_F(NewSetTest, aPictureNoOneMayReadIsLeftOut)
{
    jpeg("a.jpg");
    jpeg("tajny.jpg");
    ASSERT_TRUE(QFile::setPermissions(from("tajny.jpg"), {}));
    // Root can read a file even when its mode grants nothing, so without the guard the picture
    // would be copied. It comes after the files are made and lasts through the copy.
    const WithoutWriteOverride asOrdinaryUser;

    const NewSetResult result = make();

    EXPECT_EQ(setFiles(), QStringList{"a.jpg"});
    EXPECT_EQ(reasons(result), (Reasons{{LeftOutReason::Unreadable, 1}}));
}

TEST_F(NewSetTest, progressCountsTheBytesUpToTheTotal)
{
    jpeg("a.jpg");
    write("b.jpg", kJpegStart + QByteArray(20 * 1024 * 1024, 'x'));
    qint64 lastDone = 0;
    qint64 lastTotal = 0;

    // Returning true lets the copy go on. The count may stand still between two calls but never
    // fall. If the callback were not called at all, both values would stay 0 and the total below
    // would not match.
    make([&](qint64 done, qint64 total) {
        EXPECT_GE(done, lastDone);
        lastDone = done;
        lastTotal = total;
        return true;
    });

    // "a.jpg" has 4 + 5 = 9 bytes and "b.jpg" 20,971,520 + 4, so the total is 20,971,533.
    EXPECT_EQ(lastTotal, QFileInfo(from("a.jpg")).size() + QFileInfo(from("b.jpg")).size());
    EXPECT_EQ(lastDone, lastTotal);
}

TEST_F(NewSetTest, aCancelledCopyLeavesNothing)
{
    for (int i = 0; i < 5; ++i)
        write(QStringLiteral("foto%1.jpg").arg(i), kJpegStart + QByteArray(9 * 1024 * 1024, 'x'));
    int told = 0;

    // The first two calls answer true and the third false, so the copy is stopped under way. Five
    // files of 9 MiB give it enough work to reach a third call.
    const NewSetResult result = make([&](qint64, qint64) { return ++told < 3; });

    EXPECT_EQ(result.outcome, NewSetResult::Outcome::Cancelled);
    EXPECT_EQ(placeEntries(), QStringList{});
}

TEST_F(NewSetTest, neverReplacesWhatHasTheName)
{
    jpeg("a.jpg");
    // The folder in the way holds a subfolder of its own, so both replacing it and adding pictures
    // to it would show in the list below.
    ASSERT_TRUE(QDir(place.path()).mkpath(kName + QStringLiteral("/stara")));

    const NewSetResult result = make();

    EXPECT_EQ(result.outcome, NewSetResult::Outcome::NameTaken);
    EXPECT_EQ(setFiles(), QStringList{"stara"});
    EXPECT_EQ(placeEntries(), QStringList{kName});
    EXPECT_TRUE(IsNameTaken(placePath(), kName));
}

TEST_F(NewSetTest, aFolderWithoutJpegPicturesMakesNoSet)
{
    write("a.png", "\x89PNG");
    // A back alone does not make a set. It is not reported as left out either, so the PNG is the
    // one file with a reason, and the reasons are told even though the set is refused.
    jpeg("_o.jpg");

    const NewSetResult result = make();

    EXPECT_EQ(result.outcome, NewSetResult::Outcome::NoPictures);
    EXPECT_EQ(reasons(result), (Reasons{{LeftOutReason::NotJpeg, 1}}));
    EXPECT_EQ(placeEntries(), QStringList{});
}

TEST_F(NewSetTest, aPlaceNoOneMayWriteThrowsAndKeepsNothing)
{
    jpeg("a.jpg");
    // The place can still be listed, so the check after the failed copy sees what is really there.
    ASSERT_TRUE(QFile::setPermissions(place.path(), QFile::ReadOwner | QFile::ExeOwner));
    const WithoutWriteOverride asOrdinaryUser;

    // A place that cannot be written is an error to throw, unlike a taken name or a folder without
    // pictures, which come back as outcomes.
    EXPECT_THROW(make(), FileError);
    EXPECT_EQ(placeEntries(), QStringList{});
    QFile::setPermissions(place.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST(NewSetNames, aSetNameIsAPlainVisibleFolderName)
{
    // Two rows fix which problem is told when several could fit: ".." starts with a dot but is
    // Impossible, not Hidden, and "/" is told as a Slash.
    const std::pair<const char*, SetNameProblem> names[] = {
        {"Výlet do ZOO", SetNameProblem::None}, {"abeceda", SetNameProblem::None}, {"", SetNameProblem::Impossible},
        {".skryta", SetNameProblem::Hidden},    {"a/b", SetNameProblem::Slash},   {"..", SetNameProblem::Impossible},
        {"/", SetNameProblem::Slash},
    };
    for (const auto& [name, problem] : names)
        EXPECT_EQ(SetNameProblemOf(QString::fromUtf8(name)), problem) << name;
}

} // namespace
