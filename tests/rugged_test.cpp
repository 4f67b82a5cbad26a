// What players drop beside the game: broken pictures, odd settings files and odd folders. Each gets a
// clear message, and the game stays playable.
#include "library/Settings.h"
#include "shell/TImage.h"
#include "shell/Unit1.h"

#include "support/GameFixture.h"
#include "support/JpegWriter.h"
#include "support/WriteProtection.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kTestData = QStringLiteral(ZAPAMO_TESTDATA_DIR "/");

QByteArray fileContent(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as empty, so a missing file and an empty one look the
    // same to the caller.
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
    // The second byte of the frame marker names the coding process: C0 is baseline, C3 lossless.
    // Nothing else in the file changes.
    jpeg[jpeg.indexOf("\xFF\xC0") + 1] = '\xC3';
    return jpeg;
}

// A 600-byte file may claim a 49157 x 27397 picture.
QByteArray gigantic()
{
    QByteArray jpeg = smallJpeg();
    const qsizetype sof = jpeg.indexOf("\xFF\xC0");
    // Height comes before width, high byte first: 6B 05 is 27397 and C0 05 is 49157. The marker,
    // the length and the precision take the five bytes before them.
    jpeg.replace(sof + 5, 4, QByteArray("\x6B\x05\xC0\x05", 4));
    return jpeg;
}

// A progressive file whose last scan is repeated thousands of times; each repeat is a pass over the picture.
QByteArray thousandsOfScans()
{
    const QByteArray jpeg = fileContent(kTestData + "go/video-001.separate.dc.progression.progressive.jpeg");
    // Within coded picture data a byte FF is followed by 00 or a restart marker, so the last FF DA
    // starts a real scan. The copies go in front of the end marker FF D9, where a decoder stops,
    // and a new one closes the file. 5000 repeats are far above the 500 in the expected message.
    const qsizetype lastScan = jpeg.lastIndexOf("\xFF\xDA");
    const qsizetype end = jpeg.lastIndexOf("\xFF\xD9");
    const QByteArray scan = jpeg.mid(lastScan, end - lastScan);
    return jpeg.left(end) + scan.repeated(5000) + QByteArray("\xFF\xD9", 2);
}

struct BadPicture {
    const char* name;
    // A function and not the bytes themselves, so the files are read and written when the test
    // runs, not while the table is built.
    QByteArray (*content)();
    const char* reason;
};

class BadFaceTest : public GameFixture, public testing::WithParamInterface<BadPicture> {};

TEST_P(BadFaceTest, turningItSaysWhyAndPlayGoesOn)
{
    const BadPicture& bad = GetParam();
    const QString set = folder.addSet("abeceda", 6);
    // All six faces are spoilt, so whichever is dealt to the clicked card fails. The number is
    // padded to two digits: face01.jpg to face06.jpg.
    for (int n = 1; n <= 6; ++n)
        writeFile(set + QStringLiteral("face%1.jpg").arg(n, 2, 10, QLatin1Char('0')), bad.content());
    start();
    click(1, 1);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].contains(form->Cards[1][1].FileName)) << dialogs.messages[0].toStdString();
    EXPECT_TRUE(dialogs.messages[0].contains(QLatin1String(bad.reason))) << dialogs.messages[0].toStdString();

    // The same paths now hold good pictures. The next deal must read them afresh, so an earlier
    // failure may not stick to a path; the message count stays at the one from before.
    for (int n = 1; n <= 6; ++n)
        WriteJpeg(set + QStringLiteral("face%1.jpg").arg(n, 2, 10, QLatin1Char('0')), 32, 32, ProgramFolder::faceColour(n));
    form->Nov1->trigger();
    click(2, 2);
    EXPECT_TRUE(faceUp(2, 2));
    EXPECT_EQ(dialogs.messages.size(), 1);
}

// The first five reasons are libjpeg's own messages; the last two are not, as those files are
// refused for their claimed size and their number of scans.
INSTANTIATE_TEST_SUITE_P(
    Pictures, BadFaceTest,
    testing::Values(BadPicture{"empty", [] { return QByteArray(); }, "Empty input file"},
                    BadPicture{"notAJpeg", [] { return QByteArray("GIF89a, not what it says"); }, "Not a JPEG file"},
                    BadPicture{"cutInTheHeader", [] { return smallJpeg().left(150); }, "JPEG datastream contains no image"},
                    BadPicture{"twelveBit", [] { return fileContent(kTestData + "libjpeg-turbo/monkey12.jpg"); },
                               "Unsupported JPEG data precision 12"},
                    BadPicture{"lossless", lossless, "Unsupported JPEG process"},
                    BadPicture{"gigantic", gigantic, "too large"},
                    BadPicture{"thousandsOfScans", thousandsOfScans, "more than 500 scans"}),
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
    EXPECT_EQ(form->Cards[1][1].Image->Picture.Width(), 100);
}

TEST_F(RuggedGameTest, missingOrBrokenBackStopsTheDealWithAMessage)
{
    // The first value is a signal to delete the back; it is not written to a file.
    for (const QByteArray& back : {QByteArray("<missing>"), QByteArray("not a picture")}) {
        // The round before chose the second set, and a remembered choice would open that one at
        // the start instead of the set with the bad back.
        QFile::remove(folder.settingsPath());
        const QString set = folder.addSet("abeceda", 6);
        folder.addSet("cisla", 6);
        if (back == "<missing>")
            QFile::remove(set + "_o.jpg");
        else
            writeFile(set + "_o.jpg", back);
        start();
        ASSERT_EQ(dialogs.messages.size(), 1) << back.toStdString();
        EXPECT_TRUE(dialogs.messages[0].contains(set + "_o.jpg")) << dialogs.messages[0].toStdString();

        form->cb->setCurrentIndex(1);
        // Qt emits activated when the user chooses an entry, not for setCurrentIndex, so the test
        // sends it itself.
        emit form->cb->activated(1);
        EXPECT_EQ(dialogs.messages.size(), 1);
        EXPECT_EQ(form->Caption(), "Zapamo - cisla");
        click(1, 1);
        EXPECT_TRUE(faceUp(1, 1));
        dialogs.messages.clear();
    }
}

TEST_F(RuggedGameTest, setThatDisappearsDuringTheGame)
{
    const QString set = folder.addSet("abeceda", 6);
    folder.addSet("cisla", 6);
    start();
    // The set is already dealt here; a face is read only when its card is turned, so the loss
    // shows at the click.
    QDir(set).removeRecursively();
    click(1, 1);
    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].contains(set)) << dialogs.messages[0].toStdString();
    form->Nov1->trigger();
    // The count runs on through the whole test: one message for the face, one for the back, and
    // none after the change of set.
    EXPECT_EQ(dialogs.messages.size(), 2) << "the deal cannot find the back either";

    form->cb->setCurrentIndex(1);
    emit form->cb->activated(1);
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
    ASSERT_EQ(form->cb->Items().size(), 3);
    for (int index = 1; index <= 2; ++index) {
        form->cb->setCurrentIndex(index);
        emit form->cb->activated(index);
        EXPECT_EQ(form->Caption(), "Zapamo - " + form->cb->Items()[index]);
        click(1, 1);
        EXPECT_TRUE(faceUp(1, 1));
        // The choice is in the settings file as soon as it is made, not only once the game closes.
        EXPECT_EQ(ReadRememberedSet(folder.settingsPath()), index);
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
    // The values run through 0 to 250 in a scattered but repeatable order, zero bytes and line
    // ends among them.
    for (int i = 0; i < binary.size(); ++i)
        binary[i] = static_cast<char>((i * 7919) % 251);
    // -1 stands for no remembered set, as when the key is outside [Form1]. Of two equal keys the
    // first counts. The windows1250 bytes are not valid UTF-8 and must not keep the choice after
    // them from being read.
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
        EXPECT_EQ(form->cb->ItemIndex(), c.remembered) << c.name;
        form->KOnec1->trigger();
        const QByteArray saved = folder.readSettings();
        EXPECT_EQ(ReadRememberedSet(folder.settingsPath()), c.remembered) << c.name;
        // Everything but the remembered choice is still there, byte for byte.
        EXPECT_TRUE(saved.startsWith(c.content.left(c.content.indexOf("CB=")))) << c.name;
        EXPECT_GE(saved.size(), c.content.size()) << c.name;
        EXPECT_TRUE(dialogs.messages.isEmpty()) << c.name;
    }
}

// A write that fails after the new content is already in a temporary file leaves the old file whole.
TEST(SettingsWrite, failureAfterTheTemporaryFileLeavesTheOldFile)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to hand the folder to another user";
    QTemporaryDir dir;
    const QString path = dir.filePath("zapamo.ini");
    writeFile(path, "[Form1]\nCB=1\n; mine\n");
    // In a sticky folder of another user, a new file may be made but not renamed over theirs.
    constexpr uid_t kNobody = 65534;
    ASSERT_EQ(::chown(QFile::encodeName(dir.path()).constData(), kNobody, kNobody), 0);
    ASSERT_EQ(::chown(QFile::encodeName(path).constData(), kNobody, kNobody), 0);
    // Mode 01777 is open to all but has the sticky bit, under which only the owner of the file or
    // of the folder may replace a file; that is why both are handed over above.
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 01777), 0);
    {
        // Root is exempt from the sticky rule, so the exemption has to be given up for the write.
        // The block ends before the checks below and the removal of the folder, which belongs to
        // another user by now.
        const WithoutWriteOverride permissionsBind;
        EXPECT_THROW(WriteRememberedSet(path, 2), std::runtime_error);
    }
    EXPECT_EQ(fileContent(path), "[Form1]\nCB=1\n; mine\n");
    // Hidden files are listed too, as a temporary file may have a name starting with a dot.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"zapamo.ini"}))
        << "no temporary file is left behind";
}

} // namespace
