// What players drop beside the game: broken pictures, odd settings files and odd folders. Each gets a
// clear message, and the game stays playable.
#include "Settings.h"
#include "TImage.h"
#include "shell/Unit1.h"

#include "support/FifoUnblocker.h"
#include "support/GameFixture.h"
#include "support/JpegWriter.h"
#include "support/ProcessMemory.h"
#include "support/WriteProtection.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstring>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

const QString kTestData = QStringLiteral(ZAPAMO_TESTDATA_DIR "/");
// What reading one small file may add to the process at most; reading a device or a padded file
// whole would add hundreds of megabytes.
constexpr long kBoundedGrowthKb = 64 * 1024;
constexpr qint64 kGiB = 1024LL * 1024 * 1024;

QByteArray fileContent(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

QByteArray smallJpeg()
{
    QTemporaryDir dir;
    WriteJpeg(dir.filePath("x.jpg"), 48, 32);
    return fileContent(dir.filePath("x.jpg"));
}

// The same picture, claiming to be lossless, which libjpeg does not decode.
QByteArray lossless()
{
    QByteArray jpeg = smallJpeg();
    jpeg[jpeg.indexOf("\xFF\xC0") + 1] = '\xC3';
    return jpeg;
}

// A 600-byte file may claim a 49157 x 27397 picture.
QByteArray gigantic()
{
    QByteArray jpeg = smallJpeg();
    const qsizetype sof = jpeg.indexOf("\xFF\xC0");
    jpeg.replace(sof + 5, 4, QByteArray("\x6B\x05\xC0\x05", 4));
    return jpeg;
}

// A progressive file whose last scan is repeated thousands of times; each repeat is a pass over the picture.
QByteArray thousandsOfScans()
{
    const QByteArray jpeg = fileContent(kTestData + "go/video-001.separate.dc.progression.progressive.jpeg");
    const qsizetype lastScan = jpeg.lastIndexOf("\xFF\xDA");
    const qsizetype end = jpeg.lastIndexOf("\xFF\xD9");
    const QByteArray scan = jpeg.mid(lastScan, end - lastScan);
    return jpeg.left(end) + scan.repeated(5000) + QByteArray("\xFF\xD9", 2);
}

void makeFifo(const QString& path)
{
    if (::mkfifo(QFile::encodeName(path).constData(), 0644) != 0)
        throw std::runtime_error("cannot make the FIFO " + path.toStdString());
}

template <const char* target>
void linkTo(const QString& path)
{
    if (!QFile::link(QLatin1String(target), path))
        throw std::runtime_error("cannot link " + path.toStdString());
}

// A socket stays in the folder as a file of its own kind after the program that made it is gone.
void makeSocket(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (static_cast<std::size_t>(name.size()) >= sizeof address.sun_path)
        throw std::runtime_error("socket path too long: " + path.toStdString());
    std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const bool bound = socket >= 0 && ::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    if (socket >= 0)
        ::close(socket);
    if (!bound)
        throw std::runtime_error("cannot make the socket " + path.toStdString());
}

constexpr char kDevZero[] = "/dev/zero";
constexpr char kDevUrandom[] = "/dev/urandom";

// A small picture followed by a sparse hole: the file is that long, yet takes no room on the disk.
template <qint64 length>
void paddedPicture(const QString& path)
{
    WriteJpeg(path, 16, 16, Qt::red);
    if (!QFile::resize(path, length))
        throw std::runtime_error("cannot pad " + path.toStdString());
}

// What a face file is replaced with, in place of a regular file (a FIFO, a link), or else its content.
struct BadPicture {
    const char* name;
    QByteArray (*content)();
    const char* reason;
    void (*place)(const QString& path) = nullptr;
};

class BadFaceTest : public GameFixture, public testing::WithParamInterface<BadPicture> {};

// The faces are swapped after the deal, as anyone may do with files beside the game; the listing
// would leave out a FIFO or a device, but turning a card opens whatever has taken its face's name.
TEST_P(BadFaceTest, turningItSaysWhyWithBoundedMemoryAndPlayGoesOn)
{
    const BadPicture& bad = GetParam();
    const QString set = folder.addSet("abeceda", 6);
    QStringList faces;
    for (int n = 1; n <= 6; ++n)
        faces << set + QStringLiteral("face%1.jpg").arg(n, 2, 10, QLatin1Char('0'));
    start();
    for (const QString& face : faces) {
        QFile::remove(face);
        if (bad.place)
            bad.place(face);
        else
            writeFile(face, bad.content());
    }
    {
        const FifoUnblocker unblocker(faces);
        ResetPeakResident();
        const long before = ResidentKb();
        click(1, 1);
        EXPECT_FALSE(unblocker.LetThrough()) << "turning the card waited for a writer of the FIFO";
        EXPECT_LT(PeakResidentKb() - before, kBoundedGrowthKb);
    }
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].contains(form->board().Cards[1][1].FileName)) << dialogs.messages[0].toStdString();
    EXPECT_TRUE(dialogs.messages[0].contains(QString::fromUtf8(bad.reason))) << dialogs.messages[0].toStdString();

    for (int n = 1; n <= 6; ++n) {
        QFile::remove(faces[n - 1]);
        WriteJpeg(faces[n - 1], 32, 32, ProgramFolder::faceColour(n));
    }
    form->CommandItem(MenuCommand::NewGame)->trigger();
    click(2, 2);
    EXPECT_TRUE(faceUp(2, 2));
    EXPECT_EQ(dialogs.messages.size(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, BadFaceTest,
    testing::Values(BadPicture{"empty", [] { return QByteArray(); }, "Empty input file"},
                    BadPicture{"notAJpeg", [] { return QByteArray("GIF89a, not what it says"); }, "Not a JPEG file"},
                    BadPicture{"cutInTheHeader", [] { return smallJpeg().left(150); }, "JPEG datastream contains no image"},
                    BadPicture{"twelveBit", [] { return fileContent(kTestData + "libjpeg-turbo/monkey12.jpg"); },
                               "Unsupported JPEG data precision 12"},
                    BadPicture{"lossless", lossless, "Unsupported JPEG process"},
                    BadPicture{"gigantic", gigantic, "víc než 120 megapixelů"},
                    BadPicture{"thousandsOfScans", thousandsOfScans, "víc než 500 průchodech"},
                    BadPicture{"fifo", nullptr, "není to obyčejný soubor", makeFifo},
                    BadPicture{"socket", nullptr, "není to obyčejný soubor", makeSocket},
                    BadPicture{"linkToDevZero", nullptr, "není to obyčejný soubor", linkTo<kDevZero>},
                    BadPicture{"linkToDevUrandom", nullptr, "není to obyčejný soubor", linkTo<kDevUrandom>},
                    BadPicture{"paddedTo20GiB", nullptr, "větší než 1024 MiB", paddedPicture<20 * kGiB>}),
    [](const testing::TestParamInfo<BadPicture>& info) { return std::string(info.param.name); });

class RuggedGameTest : public GameFixture {};

// Damaged data that still decodes is shown as libjpeg rebuilds it, grey where data is missing.
TEST_F(RuggedGameTest, damagedPictureThatDecodesIsShown)
{
    const QString set = folder.addSet("abeceda", 6);
    for (int n = 1; n <= 6; ++n)
        writeFile(set + QStringLiteral("face%1.jpg").arg(n, 2, 10, QLatin1Char('0')),
                  fileContent(kTestData + "wuffs/peacock.default.truncated.jpeg"));
    start();
    click(1, 1);
    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_EQ(form->CardImage(1, 1)->Picture.Width(), 100);
}

// A picture followed by padding is read only as far as the picture goes.
TEST_F(RuggedGameTest, paddedPictureIsShownWithoutReadingThePadding)
{
    const QString set = folder.addSet("abeceda", 6);
    start();
    for (int n = 1; n <= 6; ++n)
        paddedPicture<kGiB - 1>(set + QStringLiteral("face%1.jpg").arg(n, 2, 10, QLatin1Char('0')));
    ResetPeakResident();
    const long before = ResidentKb();
    click(1, 1);
    EXPECT_LT(PeakResidentKb() - before, kBoundedGrowthKb);
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(u' ').toStdString();
    EXPECT_TRUE(faceUp(1, 1));
    EXPECT_EQ(form->CardImage(1, 1)->Picture.Width(), 16);
}

// The back is read by the deal, at start-up too; a FIFO there must not keep the window from appearing. A
// link to a back that is gone is a back that cannot be read; a set with no back at all gets the game's own.
TEST_F(RuggedGameTest, brokenBackStopsTheDealWithAMessage)
{
    const struct {
        const char* name;
        void (*place)(const QString& path);
        const char* reason;
    } cases[] = {
        {"danglingLink", [](const QString& path) { QFile::link(path + ".gone", path); }, "No such file or directory"},
        {"notAPicture", [](const QString& path) { writeFile(path, "not a picture"); }, "Not a JPEG file"},
        {"fifo", makeFifo, "není to obyčejný soubor"},
        {"linkToDevZero", linkTo<kDevZero>, "není to obyčejný soubor"},
    };
    for (const auto& c : cases) {
        QFile::remove(folder.settingsPath());
        const QString back = folder.path() + "abeceda/_o.jpg";
        QFile::remove(back);
        folder.addSet("abeceda", 6);
        folder.addSet("cisla", 6);
        QFile::remove(back);
        c.place(back);
        {
            const FifoUnblocker unblocker({back});
            ResetPeakResident();
            const long before = ResidentKb();
            start();
            EXPECT_FALSE(unblocker.LetThrough()) << c.name << ": the deal waited for a writer of the FIFO";
            EXPECT_LT(PeakResidentKb() - before, kBoundedGrowthKb) << c.name;
        }
        ASSERT_EQ(dialogs.messages.size(), 1) << c.name;
        EXPECT_TRUE(dialogs.messages[0].contains(back)) << dialogs.messages[0].toStdString();
        EXPECT_TRUE(dialogs.messages[0].contains(QString::fromUtf8(c.reason))) << dialogs.messages[0].toStdString();

        form->SetList()->setCurrentIndex(1);
        emit form->SetList()->activated(1);
        EXPECT_EQ(dialogs.messages.size(), 1);
        EXPECT_EQ(form->Caption(), "Zapamo - cisla");
        click(1, 1);
        EXPECT_TRUE(faceUp(1, 1));
        dialogs.messages.clear();
    }
}

// A set made on another system may spell its back in capitals; it is the back all the same, never a face.
TEST_F(RuggedGameTest, backSpelledInAnyCaseIsTheBack)
{
    for (const char* const back : {"_O.JPG", "_o.JPG", "_O.jpg"}) {
        const QString set = folder.addSet("abeceda", 6);
        ASSERT_TRUE(QFile::rename(set + "_o.jpg", set + back));
        start();
        EXPECT_TRUE(dialogs.messages.isEmpty()) << back << ": " << dialogs.messages.join(u' ').toStdString();
        EXPECT_EQ(form->board().BackFile, set + back);
        EXPECT_EQ(form->board().PictureCount, 6) << back;
        EXPECT_FALSE(faceUp(1, 1)) << back;
        click(1, 1);
        EXPECT_TRUE(faceUp(1, 1)) << back;
        dialogs.messages.clear();
        QDir(set).removeRecursively();
    }
    // Beside the exact name, another spelling is left alone.
    const QString set = folder.addSet("abeceda", 6);
    WriteJpeg(set + "_O.JPG", 16, 16, Qt::white);
    start();
    EXPECT_EQ(form->board().BackFile, set + "_o.jpg");
    EXPECT_EQ(form->board().PictureCount, 6);
}

TEST_F(RuggedGameTest, setThatDisappearsDuringTheGame)
{
    const QString set = folder.addSet("abeceda", 6);
    folder.addSet("cisla", 6);
    start();
    QDir(set).removeRecursively();
    click(1, 1);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].contains(set)) << dialogs.messages[0].toStdString();
    form->CommandItem(MenuCommand::NewGame)->trigger();
    EXPECT_EQ(dialogs.messages.size(), 2) << "the deal cannot find the back either";

    form->SetList()->setCurrentIndex(1);
    emit form->SetList()->activated(1);
    click(1, 1);
    EXPECT_TRUE(faceUp(1, 1));
    EXPECT_EQ(dialogs.messages.size(), 2);
}

TEST_F(RuggedGameTest, setFoldersWithSpacesCzechLettersAndLongNames)
{
    const QString longName = QStringLiteral("obrázky ").repeated(20).left(120); // 240 bytes in UTF-8
    const QStringList names = {"abeceda", "Zvířata a ptáci", longName};
    for (const QString& name : names)
        folder.addSet(name, 6);
    start();
    ASSERT_EQ(form->SetList()->Items().size(), 3);
    for (int index = 1; index <= 2; ++index) {
        form->SetList()->setCurrentIndex(index);
        emit form->SetList()->activated(index);
        EXPECT_EQ(form->Caption(), "Zapamo - " + form->SetList()->Items()[index]);
        click(1, 1);
        EXPECT_TRUE(faceUp(1, 1));
        EXPECT_EQ(ReadRememberedChoice(folder.settingsPath()).index, index);
        click(1, 1);
    }
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(u' ').toStdString();
}

TEST_F(RuggedGameTest, oddSettingsFilesReadAndKeepTheirContent)
{
    QByteArray huge;
    for (int i = 0; i < 100000; ++i)
        huge += "Radek" + QByteArray::number(i) + "=hodnota\n";
    QByteArray binary(4096, '\0');
    for (int i = 0; i < binary.size(); ++i)
        binary[i] = static_cast<char>((i * 7919) % 251);
    const struct {
        const char* name;
        QByteArray content;
        int remembered;
    } cases[] = {
        {"empty", QByteArray(), -1},
        {"binary", binary, -1},
        {"huge", "[Form1]\nCB=1\n" + huge, 1},
        {"withoutSection", "CB=1\n", -1},
        {"keyTwice", "[Form1]\nCB=1\nCB=0\n", 1},
        {"crlf", "[Form1]\r\nCB=1\r\n", 1},
        {"windows1250", "[Okno]\nN\xe1zev=\x9elu\x9dou\xe8k\xfd k\xf9\xf2\n[Form1]\nCB=1\n", 1},
    };
    folder.addSet("abeceda", 6);
    folder.addSet("cisla", 6);
    for (const auto& c : cases) {
        folder.writeSettings(c.content);
        start();
        EXPECT_EQ(form->SetList()->ItemIndex(), c.remembered) << c.name;
        form->CommandItem(MenuCommand::End)->trigger();
        const QByteArray saved = folder.readSettings();
        EXPECT_EQ(ReadRememberedChoice(folder.settingsPath()).index, c.remembered) << c.name;
        // Everything but the remembered choice is still there, byte for byte.
        EXPECT_TRUE(saved.startsWith(c.content.left(c.content.indexOf("CB=")))) << c.name;
        EXPECT_GE(saved.size(), c.content.size()) << c.name;
        EXPECT_TRUE(dialogs.messages.isEmpty()) << c.name;
    }
}

// A set chosen from the list rewrites the remembered lines alone: every other line keeps its own ending,
// and a file that ends without a line break still does.
TEST_F(RuggedGameTest, choosingASetKeepsEveryOtherByteOfTheSettingsFile)
{
    const struct {
        const char* name;
        QByteArray before;
        QByteArray after;
    } cases[] = {
        {"mixedEndings", "; mine\r\n[Form1]\nCB=0\r\nX=1\n", "; mine\r\n[Form1]\nCB=1\r\nX=1\nSetName=cisla\n"},
        {"noFinalNewline", "[Form1]\r\nCB=0\r\nX=1", "[Form1]\r\nCB=1\r\nX=1\r\nSetName=cisla"},
        {"rememberedLineLast", "[Form1]\nCB=0", "[Form1]\nCB=1\nSetName=cisla"},
        {"sectionAdded", "[Okno]\r\nx=1", "[Okno]\r\nx=1\r\n[Form1]\r\nCB=1\r\nSetName=cisla"},
    };
    folder.addSet("abeceda", 6);
    folder.addSet("cisla", 6);
    for (const auto& c : cases) {
        folder.writeSettings(c.before);
        start();
        choose(form->CommandItem(MenuCommand::ChooseSet));
        type("c");
        EXPECT_EQ(form->board().SetDir, folder.path() + "cisla/") << c.name;
        EXPECT_EQ(folder.readSettings(), c.after) << c.name;
        EXPECT_TRUE(dialogs.messages.isEmpty()) << c.name;
    }
}

// A file far larger than any settings file (64 GiB, sparse, so it takes no room) remembers nothing: the
// game starts and plays as with none, and "Konec" ends it, saying that the choice is not kept, without
// reading or writing the file.
TEST_F(RuggedGameTest, hugeSettingsFileRemembersNothingAndKonecStillEnds)
{
    folder.addSet("abeceda", 6);
    folder.addSet("cisla", 6);
    const QString settings = folder.settingsPath();
    folder.writeSettings("[Form1]\nCB=1\n");
    ASSERT_TRUE(QFile::resize(settings, 64 * kGiB));
    struct stat before {};
    ASSERT_EQ(::stat(QFile::encodeName(settings).constData(), &before), 0);
    ResetPeakResident();
    const long residentBefore = ResidentKb();
    start();
    EXPECT_EQ(form->SetList()->ItemIndex(), -1);
    EXPECT_EQ(form->Caption(), "Zapamo - ");
    EXPECT_EQ(form->board().SetDir, folder.path() + "abeceda/");
    form->SetClientWidth(form->ClientWidth() + 40);
    choose(form->CommandItem(MenuCommand::NewGame));
    click(1, 1);
    EXPECT_TRUE(faceUp(1, 1));
    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(u' ').toStdString();

    choose(form->CommandItem(MenuCommand::End));
    EXPECT_LT(PeakResidentKb() - residentBefore, kBoundedGrowthKb);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].startsWith("Do souboru „" + settings + "“ nelze zapisovat")) << dialogs.messages[0].toStdString();
    EXPECT_TRUE(dialogs.messages[0].contains("větší než 16 MiB")) << dialogs.messages[0].toStdString();
    EXPECT_FALSE(form->isVisible()) << "Konec did not end the game";
    struct stat after {};
    ASSERT_EQ(::stat(QFile::encodeName(settings).constData(), &after), 0);
    EXPECT_EQ(after.st_size, before.st_size);
    EXPECT_EQ(after.st_blocks, before.st_blocks) << "the file was filled in on the disk";
}

// A link to a device. As root, the link points to a node of the test's own for the same device: a save
// that wrongly replaced the link's target then replaces that node, never the system's.
QString deviceLinkedFrom(const QString& path, const char* device, const QTemporaryDir& nodes)
{
    QString target = QLatin1String(device);
    if (geteuid() == 0) {
        struct stat status {};
        target = nodes.filePath(QFileInfo(target).fileName());
        if (::stat(device, &status) != 0
            || ::mknod(QFile::encodeName(target).constData(), S_IFCHR | 0666, status.st_rdev) != 0)
            throw std::runtime_error("cannot make a node for " + std::string(device));
    }
    if (!QFile::link(target, path))
        throw std::runtime_error("cannot link " + path.toStdString());
    return target;
}

// A settings file that is no file at all reads as none, and a save never replaces it: the window
// stays open with the message, as when the folder cannot be written.
TEST_F(RuggedGameTest, settingsFileThatIsNotARegularFileIsReadAsNoneAndLeftAlone)
{
    const char* const cases[] = {nullptr, kDevZero, kDevUrandom}; // a FIFO, then links to devices
    folder.addSet("abeceda", 6);
    folder.addSet("cisla", 6);
    const QString settings = folder.settingsPath();
    for (const char* device : cases) {
        const std::string name = device ? std::string("link to ") + device : "FIFO";
        const QTemporaryDir nodes;
        QFile::remove(settings);
        QString linkTarget;
        if (device)
            linkTarget = deviceLinkedFrom(settings, device, nodes);
        else
            makeFifo(settings);
        {
            const FifoUnblocker unblocker({settings});
            ResetPeakResident();
            const long before = ResidentKb();
            start();
            EXPECT_FALSE(unblocker.LetThrough()) << name << ": start-up waited for a writer of the FIFO";
            EXPECT_LT(PeakResidentKb() - before, kBoundedGrowthKb) << name;
            EXPECT_EQ(form->SetList()->ItemIndex(), -1) << name;
            form->CommandItem(MenuCommand::End)->trigger();
        }
        EXPECT_EQ(dialogs.messages, QStringList({"Do souboru „" + settings + "“ nelze zapisovat: není to obyčejný soubor."})) << name;
        EXPECT_TRUE(form->isVisible()) << name;
        const QFileInfo left(settings);
        EXPECT_TRUE(left.exists() && !left.isFile()) << name << " was replaced";
        EXPECT_EQ(left.symLinkTarget(), linkTarget) << name;
        click(1, 1);
        EXPECT_TRUE(faceUp(1, 1)) << name;
        dialogs.messages.clear();
    }
}

// A settings file linked from elsewhere is written through the link, which stays; the file it points
// to keeps its mode, and its owner and group where the system lets us (root may give them away).
TEST_F(RuggedGameTest, linkedSettingsFileIsWrittenThroughKeepingOwnerAndMode)
{
    folder.addSet("abeceda", 6);
    folder.addSet("cisla", 6);
    QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath("nastaveni.ini");
    writeFile(target, "[Form1]\nCB=1\n; mine\n");
    const QByteArray encoded = QFile::encodeName(target);
    ASSERT_EQ(::chmod(encoded.constData(), 0640), 0);
    constexpr uid_t kNobody = 65534;
    const bool root = geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chown(encoded.constData(), kNobody, kNobody), 0);
    }
    struct stat before {};
    ASSERT_EQ(::stat(encoded.constData(), &before), 0);
    ASSERT_TRUE(QFile::link(target, folder.settingsPath()));

    start();
    EXPECT_EQ(form->SetList()->ItemIndex(), 1);
    form->SetList()->setCurrentIndex(0);
    emit form->SetList()->activated(0);
    form->CommandItem(MenuCommand::End)->trigger();

    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(u' ').toStdString();
    EXPECT_EQ(QFileInfo(folder.settingsPath()).symLinkTarget(), target);
    EXPECT_EQ(fileContent(target), "[Form1]\nCB=0\n; mine\nSetName=abeceda\n");
    struct stat after {};
    ASSERT_EQ(::stat(encoded.constData(), &after), 0);
    EXPECT_EQ(after.st_mode & 07777, 0640u);
    EXPECT_EQ(after.st_gid, before.st_gid);
    EXPECT_EQ(after.st_uid, root ? kNobody : before.st_uid);
    EXPECT_EQ(QDir(elsewhere.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"nastaveni.ini"}))
        << "no temporary file is left behind";
}

} // namespace
