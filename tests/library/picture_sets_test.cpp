// The folder convention: which files are face pictures, which folders are sets, and in what order.
#include "PictureSets.h"

#include "support/WriteProtection.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Builds a small folder tree in a temporary directory for each test. The helpers take names
// relative to that directory and use assertions that leave only the helper, so a failed setup is
// recorded but the test body still continues.
class PictureSetsTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    QString path(const QString& name) const { return dir.path() + u'/' + name; }

    void file(const QString& name, QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner)
    {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.close();
        // Permissions are set after the file is made and closed, so a file without the write bit
        // can be created too.
        ASSERT_TRUE(f.setPermissions(permissions));
    }

    // Makes a single level, so a parent such as "program" has to be created before
    // "program/abeceda".
    void folder(const QString& name, QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner
                                                                        | QFile::ExeOwner)
    {
        ASSERT_TRUE(QDir(dir.path()).mkdir(name));
        ASSERT_TRUE(QFile::setPermissions(path(name), permissions));
    }

    // The listing functions take a folder and a wildcard in one string, not a bare folder path.
    QString pictures() const { return dir.path() + QStringLiteral("/*.jpg"); }

    QTemporaryDir dir;
};

// Three names qualify: a.jpg, B.JPG and .hidden.jpg. The folder named folder.jpg shows that a
// matching extension is not enough, and a.jpeg that no other spelling of it is taken.
TEST_F(PictureSetsTest, facesAreTheWritableJpegFilesOtherThanTheBack)
{
    file("a.jpg");
    file("B.JPG");                                  // any case of the extension
    file(".hidden.jpg");                            // hidden faces count
    file("readonly.jpg", QFile::ReadOwner);         // read-only ones do not, even for root
    file("_O.JPG");                                 // the back, whatever its case
    file("_o.jpg");
    file("notes.txt");
    file("a.jpeg");
    folder("folder.jpg");

    EXPECT_EQ(CountPictures(pictures()), 3);
    QString name = QStringLiteral("unchanged");
    // Order goes by character code, not by alphabet: "." comes before "B", and capital "B" before
    // small "a".
    const QStringList expectedOrder = {".hidden.jpg", "B.JPG", "a.jpg"};
    // FindPicture counts faces from 1, while expectedOrder is indexed from 0.
    for (int n = 1; n <= 3; ++n) {
        FindPicture(ListSetPictures(pictures()).faces, n, name);
        EXPECT_EQ(name, expectedOrder.at(n - 1));
    }
}

// With one face, asking for number 2 must not write to the output, so a caller that needs to
// notice the miss has to preset the name.
TEST_F(PictureSetsTest, lookupPastTheLastFaceLeavesTheNameAlone)
{
    file("a.jpg");
    QString name = QStringLiteral("unchanged");
    FindPicture(ListSetPictures(pictures()).faces, 2, name);
    EXPECT_EQ(name, "unchanged");
}

TEST_F(PictureSetsTest, setFolderWithOnlyTheBackHasNoFaces)
{
    file("_o.jpg");
    EXPECT_EQ(CountPictures(pictures()), 0);
}

// A missing folder gives an empty result rather than an error, for pictures and sets alike.
TEST_F(PictureSetsTest, missingFolderListsNothing)
{
    EXPECT_EQ(CountPictures(path("nowhere/*.jpg")), 0);
    EXPECT_TRUE(ListSetFolders(path("nowhere/*.*")).isEmpty());
}

TEST_F(PictureSetsTest, setsArePlainFoldersOnly)
{
    folder("abeceda");
    folder("Zvířata");
    folder("no dots");
    folder(".skryta");
    folder("jen-cteni", QFile::ReadOwner | QFile::ExeOwner);
    file("zapamo.ini");
    file("soubor");

    // The pattern "*.*" also matches names without a dot, such as "abeceda". The hidden folder,
    // the read-only folder and the two plain files are left out, and capital "Z" sorts before
    // small "a".
    EXPECT_EQ(ListSetFolders(dir.path() + QStringLiteral("/*.*")),
              QStringList({"Zvířata", "abeceda", "no dots"}));
}

// The attributes come from the file's type (links followed), a leading dot and the owner's write bit.
TEST_F(PictureSetsTest, attributesTellTypeDotAndOwnersWriteBit)
{
    file("a.jpg");
    file(".skryty.jpg");
    file("jen-cteni.jpg", QFile::ReadOwner);
    folder("sada");
    folder(".skryta");
    folder("jen-cteni", QFile::ReadOwner | QFile::ExeOwner);
    // A FIFO and a link to a device both carry a .jpg name here, so only the type can keep them
    // out of the faces.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("fronta.jpg")).constData(), 0644), 0);
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), path("nuly.jpg")));
    ASSERT_TRUE(QFile::link(path("a.jpg"), path("odkaz.jpg")));
    ASSERT_TRUE(QFile::link(path("nikde.jpg"), path("zlomeny.jpg")));

    // Collected into a map because this test checks attributes by name, not the order of the
    // listing.
    std::map<QString, unsigned> listed;
    for (const DirectoryEntry& entry : ListDirectory(dir.path() + QStringLiteral("/*.*")))
        listed[entry.name] = entry.attributes;
    const std::map<QString, unsigned> expected = {
        {"a.jpg", faArchive},
        {".skryty.jpg", faArchive | faHidden},
        {"jen-cteni.jpg", faArchive | faReadOnly},
        {"sada", faDirectory},
        {".skryta", faDirectory | faHidden},
        {"jen-cteni", faDirectory | faReadOnly},
        {"fronta.jpg", faSysFile},
        {"nuly.jpg", faSysFile},
        {"odkaz.jpg", faArchive},
        {"zlomeny.jpg", faSysFile | faReadOnly}, // no file behind it to be written
    };
    EXPECT_EQ(listed, expected);
    // A link to a writable picture is a face like any other. jen-cteni.jpg drops out for its
    // read-only bit, and the FIFO, the device link and the broken link for faSysFile.
    EXPECT_EQ(ListSetPictures(pictures()).faces, QStringList({".skryty.jpg", "a.jpg", "odkaz.jpg"}));
}

// A name that is not valid UTF-8, as old archives leave them, cannot be spelled exactly, so nothing
// could open it again by the name the game would give it: it is left out.
TEST_F(PictureSetsTest, namesThatAreNotUtf8AreLeftOut)
{
    folder("abeceda");
    file("a.jpg");
    const QByteArray base = QFile::encodeName(dir.path());
    const QByteArray oldFolder = base + "/obr\xe1zky";       // "obrázky" in Windows-1250
    // The literal is split after \xe8 because a hex escape takes in as many hex digits as follow,
    // and the "e" of the name would become part of it.
    const QByteArray oldFace = base + "/\xe8" "erven\xe1.jpg"; // "červená.jpg"
    // Made with system calls on raw bytes, because a QString could not carry these names unchanged
    // to the file system.
    ASSERT_EQ(::mkdir(oldFolder.constData(), 0755), 0);
    ASSERT_EQ(::close(::creat(oldFace.constData(), 0644)), 0);

    EXPECT_EQ(ListSetFolders(dir.path() + QStringLiteral("/*.*")), QStringList({"abeceda"}));
    EXPECT_EQ(ListSetPictures(pictures()).faces, QStringList({"a.jpg"}));
    // Qt cannot remove what it cannot name either.
    ::rmdir(oldFolder.constData());
    ::unlink(oldFace.constData());
}

// A shipped place and a user's place, as an installed game lists them.
class PictureSetPlacesTest : public PictureSetsTest {
protected:
    QString shipped() const { return path("program/"); }
    QString own() const { return path("own/"); }

    // The base SetUp checks the temporary directory before folders are added to it. "own" is
    // deliberately not made here, so each test chooses what stands in its place.
    void SetUp() override
    {
        PictureSetsTest::SetUp();
        folder("program");
        folder("program/abeceda");
        folder("program/cisla");
    }

    // Each listed set as "name in folder".
    QStringList listed() const
    {
        QStringList sets;
        for (const PictureSet& set : ListPictureSets({shipped(), own()}))
            sets.append(set.name + " in " + set.folder);
        return sets;
    }
};

TEST_F(PictureSetPlacesTest, usersSetsJoinAndASameNamedOneReplacesTheShippedOne)
{
    folder("own");
    folder("own/abeceda");
    folder("own/Moje fotky");
    folder("own/.skryta");
    folder("own/jen-cteni", QFile::ReadOwner | QFile::ExeOwner);
    file("own/soubor");
    // The two places are merged into one sorted list, so the user's "Moje fotky" comes ahead of
    // "abeceda". Hidden and read-only folders and plain files are skipped in the user's place as
    // well.
    EXPECT_EQ(listed(), QStringList({"Moje fotky in " + own() + "Moje fotky/", "abeceda in " + own() + "abeceda/",
                                     "cisla in " + shipped() + "cisla/"}));
}

TEST_F(PictureSetPlacesTest, missingOrUnreadableUserFolderListsTheShippedSets)
{
    const QStringList shippedOnly = {"abeceda in " + shipped() + "abeceda/", "cisla in " + shipped() + "cisla/"};
    EXPECT_EQ(listed(), shippedOnly) << "missing";
    file("own");
    EXPECT_EQ(listed(), shippedOnly) << "a file in its place";
    // The final slash is cut off because a path ending in one cannot name a plain file. The file
    // has to go before a folder of that name can be made.
    QFile::remove(own().chopped(1));
    folder("own");
    folder("own/abeceda");
    // With no permission bits left, the folder exists and holds a set but cannot be listed.
    ASSERT_TRUE(QFile::setPermissions(own(), {}));
    {
        // Root normally passes over permission bits, so the check is made within this guard's
        // scope; otherwise a run as root could list the folder.
        const WithoutWriteOverride permissionsBind;
        EXPECT_EQ(listed(), shippedOnly) << "unreadable";
    }
    // Access is given back so that the temporary directory can be emptied and removed.
    QFile::setPermissions(own(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// An entry passes when it has no attribute outside the mask, so having none at all passes too. The
// mask does not demand its bits: faArchive passes kPictureMask without faHidden, while adding
// faReadOnly fails it.
TEST(AttributeTest, acceptsOnlyBitsTheMaskNames)
{
    EXPECT_TRUE(PassesAttributeTest(faArchive, kPictureMask));
    EXPECT_TRUE(PassesAttributeTest(faArchive | faHidden, kPictureMask));
    EXPECT_TRUE(PassesAttributeTest(0, kPictureMask));
    EXPECT_FALSE(PassesAttributeTest(faArchive | faReadOnly, kPictureMask));
    EXPECT_FALSE(PassesAttributeTest(faDirectory, kPictureMask));
    EXPECT_TRUE(PassesAttributeTest(faDirectory, kSetFolderMask));
    EXPECT_FALSE(PassesAttributeTest(faDirectory | faArchive, kSetFolderMask));
    // Only the low byte is compared: 0x100 lies above it, which leaves faDirectory, a bit the mask
    // allows.
    EXPECT_TRUE(PassesAttributeTest(0x100u | faDirectory, kSetFolderMask)); // bits above the low byte are ignored
}

} // namespace
