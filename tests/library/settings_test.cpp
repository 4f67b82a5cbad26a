// The settings file: reading the remembered set as the INI reader does, and saving without losing a byte.
#include "IniFile.h"
#include "Settings.h"

#include "support/WriteProtection.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <tuple>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Checks reading and saving of the settings file byte by byte. Each fixture test works on a
// zapamo.ini in a temporary folder of its own: write() lays down exact bytes, ReadRememberedChoice
// or WriteRememberedSet acts on that path, and read() returns the raw bytes to compare. Within one
// test the rows of a table share that file, so a row has to overwrite or remove it before it
// starts. The integer parser is tested last and needs no file.
class SettingsTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    QString path() const { return dir.filePath("zapamo.ini"); }

    // Opening for writing alone truncates the file, and without text mode "\r\n" reaches the disk
    // unchanged. The file is closed when the helper returns, so the content is on disk before the
    // code under test opens it. A failed ASSERT_TRUE leaves only this helper, not the test that
    // called it.
    void write(const QByteArray& content) const
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // "<missing>" keeps a file that cannot be opened apart from an empty one, which gives an empty
    // array.
    QByteArray read() const
    {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

    // Deletes the folder with its content when the test ends, which needs write permission on the
    // folder.
    QTemporaryDir dir;
};

TEST_F(SettingsTest, noFileRemembersNothing)
{
    EXPECT_EQ(ReadRememberedChoice(path()).index, -1);
}

TEST_F(SettingsTest, readsTheValueAsTheIniReaderDoes)
{
    // Section and key match in any case and with blanks around them, and quotes round the value
    // are dropped. The whole value must be a number in range: "$1F" is 1 * 16 + 15 = 31, while
    // "2x" counts as nothing remembered, -1. Of two equal keys the first wins, and a key before
    // any section belongs to none.
    const struct {
        QByteArray content;
        int expected;
    } cases[] = {
        {"[Form1]\nCB=2\n", 2},
        {"[form1]\ncb=3\n", 3},
        {"  [ FORM1 ]  \n  Cb = 4  \n", 4},
        {"[Form1]\r\nCB=5\r\n", 5},
        {"[Form1]\nCB=$1F\n", 31},
        {"[Form1]\nCB=0x10\n", 16},
        {"[Form1]\nCB=-1\n", -1},
        {"[Form1]\nCB=\"6\"\n", 6},
        {"[Form1]\nCB=abc\n", -1},
        {"[Form1]\nCB=2x\n", -1},
        {"[Form1]\nCB=\n", -1},
        {"[Form1]\nCB=99999999999\n", -1},
        {"[Form1]\nCB=7\nCB=8\n", 7},
        {"[Form1]\n;CB=9\n", -1},
        {"[Other]\nCB=2\n", -1},
        {"CB=2\n", -1},
        {"[Form1]\nCB=2", 2},
        {"[Other]\nCB=1\n[Form1]\nX=5\nCB=3\n", 3},
    };
    for (const auto& c : cases) {
        write(c.content);
        EXPECT_EQ(ReadRememberedChoice(path()).index, c.expected) << c.content.toStdString();
    }
}

TEST_F(SettingsTest, freshFileHoldsExactlyTheSectionAndTheKey)
{
    WriteRememberedSet(path(), 2);
    EXPECT_EQ(read(), "[Form1]\nCB=2\n");
    EXPECT_EQ(ReadRememberedChoice(path()).index, 2);
}

TEST_F(SettingsTest, theSetsNameIsKeptBesideItsPositionCaseAndAll)
{
    // Capitals are escaped as well as special characters, so "%41beceda" and "abeceda" differ even
    // to a reader that ignores case. Escapes stand for UTF-8 bytes, not characters: "ý" becomes
    // the two bytes %C3%BD.
    const struct {
        const char* name;
        QByteArray written;
    } cases[] = {
        {"abeceda", "[Form1]\nCB=2\nSetName=abeceda\n"},
        {"Abeceda", "[Form1]\nCB=2\nSetName=%41beceda\n"},
        {"Výlet do ZOO", "[Form1]\nCB=2\nSetName=%56%C3%BDlet%20do%20%5A%4F%4F\n"},
        {"a=b;c", "[Form1]\nCB=2\nSetName=a%3Db%3Bc\n"},
    };
    for (const auto& c : cases) {
        // The expected bytes are those of a file made from nothing, so the previous row's file has
        // to go first.
        QFile::remove(path());
        WriteRememberedSet(path(), 2, QString::fromUtf8(c.name));
        EXPECT_EQ(read(), c.written) << c.name;
        EXPECT_EQ(ReadRememberedChoice(path()).name, QString::fromUtf8(c.name)) << c.name;
        EXPECT_EQ(ReadRememberedChoice(path()).index, 2) << c.name;
    }
}

TEST_F(SettingsTest, aFileWithoutAReadableNameRemembersNone)
{
    // The names fail in different ways: absent, empty, "%zz" with no hex digits, "%FF" which
    // decodes to a byte that is not valid UTF-8, and a good name in another section.
    const QByteArray contents[] = {"[Form1]\nCB=2\n", "[Form1]\nSetName=\n", "[Form1]\nSetName=%zz\n",
                                   "[Form1]\nSetName=%FF\n", "[Jine]\nSetName=abeceda\n"};
    for (const QByteArray& content : contents) {
        write(content);
        EXPECT_EQ(ReadRememberedChoice(path()).name, QString()) << content.toStdString();
    }
}

// With nothing selected no name is kept, so the next start opens the default set, as the position says.
TEST_F(SettingsTest, savingNoSetForgetsTheNameRememberedBefore)
{
    // Every SetName line of the section goes, whatever its case, while the same key in another
    // section stays. In the second row the removed line was the last and had no ending, so the CB
    // line before it gives up its own CRLF and the file still ends without one.
    const struct {
        QByteArray before;
        QByteArray after;
    } cases[] = {
        {"[Form1]\nCB=1\nSetName=cisla\n", "[Form1]\nCB=-1\n"},
        {"[Form1]\r\nCB=1\r\nSetName=cisla", "[Form1]\r\nCB=-1"},
        {"[Form1]\nSetName=a\nCB=1\nsetname=b\n; moje\n", "[Form1]\nCB=-1\n; moje\n"},
        {"[Jine]\nSetName=x\n[Form1]\nCB=2\n", "[Jine]\nSetName=x\n[Form1]\nCB=-1\n"},
    };
    for (const auto& c : cases) {
        write(c.before);
        WriteRememberedSet(path(), -1);
        EXPECT_EQ(read(), c.after) << c.before.toStdString();
        EXPECT_EQ(ReadRememberedChoice(path()).name, QString()) << c.before.toStdString();
    }
}

// Play with one switch is kept only where it differs from its defaults, so a file of a game that never
// played so stays as it always was; a value that is not one the game writes reads as the default.
TEST_F(SettingsTest, oneSwitchIsKeptOnlyWhereItDiffersFromTheDefaults)
{
    const struct {
        const char* name;
        OneSwitchChoice choice;
        QByteArray written;
    } cases[] = {
        {"the defaults", {}, "[Form1]\nCB=2\n"},
        {"on", {true, OneSwitchChoice::kDefaultStepMs}, "[Form1]\nCB=2\nOneSwitch=1\n"},
        {"another step, off", {false, 2500}, "[Form1]\nCB=2\nScanStepMs=2500\n"},
        {"both", {true, 1000}, "[Form1]\nCB=2\nOneSwitch=1\nScanStepMs=1000\n"},
    };
    for (const auto& c : cases) {
        // Both keys are present before each save, so a value equal to its default must have its
        // line removed; merely not writing it would leave the old one behind.
        write("[Form1]\nCB=2\nOneSwitch=1\nScanStepMs=1000\n");
        WriteRememberedSet(path(), 2, {}, c.choice);
        EXPECT_EQ(read(), c.written) << c.name;
        EXPECT_EQ(ReadRememberedChoice(path()).oneSwitch, c.choice) << c.name;
    }
    write("[Form1]\nOneSwitch=ano\nScanStepMs=rychle\n");
    EXPECT_EQ(ReadRememberedChoice(path()).oneSwitch, OneSwitchChoice()) << "unreadable values";
}

TEST_F(SettingsTest, savingKeepsEverythingElseAsItWas)
{
    // A replaced line keeps the key as it was spelled but loses the blanks round "=": "cb = 0"
    // becomes "cb=4". The byte \xe8 is not valid UTF-8 here and must survive, so the content
    // cannot take a round trip through decoded text. A key that is added goes after the section's
    // last filled line, before the blank line that parts it from [B].
    const struct {
        QByteArray before;
        QByteArray after;
    } cases[] = {
        {"; made by hand\n[Okno]\nx=1\n\n[form1]\n; the set\ncb = 0\nOther=\xe8\n",
         "; made by hand\n[Okno]\nx=1\n\n[form1]\n; the set\ncb=4\nOther=\xe8\n"},
        {"[Form1]\r\nA=1\r\n\r\n[B]\r\nC=2\r\n", "[Form1]\r\nA=1\r\nCB=4\r\n\r\n[B]\r\nC=2\r\n"},
    };
    for (const auto& c : cases) {
        write(c.before);
        WriteRememberedSet(path(), 4);
        EXPECT_EQ(read(), c.after) << c.before.toStdString();
    }
}

// Each line keeps its own ending and the file keeps its end; a line the save adds takes the ending most
// lines have, LF when no line has one. A lone CR ends no line for the reader, so it is kept as any byte.
TEST_F(SettingsTest, savingKeepsEachLineEndingAndTheFileEnd)
{
    // In the second row three endings are CRLF and one is LF, so the added CB line gets CRLF
    // although the line above it ends in LF. When a line is added after a last line without an
    // ending, the old line gains one and the new last line has none. With lone CRs only, the whole
    // file is one line: the "\r\n" after "C=2" is the old CR followed by the added LF.
    const struct {
        const char* what;
        QByteArray before;
        QByteArray after;
    } cases[] = {
        {"mixed endings", "[Form1]\r\nCB=1\nX=2\r\n;c\n", "[Form1]\r\nCB=4\nX=2\r\n;c\n"},
        {"key added, mostly CRLF", "[Form1]\r\nA=1\r\nB=2\n\r\n", "[Form1]\r\nA=1\r\nB=2\nCB=4\r\n\r\n"},
        {"section added, mostly LF", "[B]\r\nx=1\ny=2\n", "[B]\r\nx=1\ny=2\n[Form1]\nCB=4\n"},
        {"no final newline", "[Form1]\nCB=1\nX=2", "[Form1]\nCB=4\nX=2"},
        {"CB last without newline", "[Form1]\r\nCB=1", "[Form1]\r\nCB=4"},
        {"key added at the end without newline", "[Form1]\r\nX=1", "[Form1]\r\nX=1\r\nCB=4"},
        {"section added at the end without newline", "[B]\nC=2", "[B]\nC=2\n[Form1]\nCB=4"},
        {"section added, CRLF, no final newline", "[B]\r\nC=2", "[B]\r\nC=2\r\n[Form1]\r\nCB=4"},
        {"no line ending at all", "[Form1]", "[Form1]\nCB=4"},
        {"lone CRs in a line", "[A]\rx=1\r\n[Form1]\r\nCB=1\r\r\n", "[A]\rx=1\r\n[Form1]\r\nCB=4\r\n"},
        {"lone CRs only", "[B]\rC=2\r", "[B]\rC=2\r\n[Form1]\nCB=4"},
    };
    for (const auto& c : cases) {
        write(c.before);
        WriteRememberedSet(path(), 4);
        EXPECT_EQ(read(), c.after) << c.what;
    }
}

TEST_F(SettingsTest, failedWriteKeepsTheOldFileAndSaysWhere)
{
    write("[Form1]\nCB=1\n");
    // Only the folder loses its write permission; the old file stays writable. The save must fail
    // all the same, because it puts its new content in a new file in that folder.
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner));
    {
        // Root is not held back by permission bits, so the save has to run while this guard is
        // alive. The block ends it before the permissions are given back.
        const WithoutWriteOverride permissionsBind;
        try {
            WriteRememberedSet(path(), 3);
            // Without this line a save that succeeded would skip the catch block and its checks
            // unnoticed.
            ADD_FAILURE() << "the write did not fail";
        } catch (const FileError& error) {
            EXPECT_EQ(error.action, FileError::Action::SaveSettings);
            EXPECT_EQ(error.kind, FileError::Kind::CannotWrite);
            EXPECT_EQ(error.path, path());
            EXPECT_FALSE(error.reason.isEmpty()) << "the system's reason is kept";
        }
    }
    // Given back so that the temporary folder can be emptied and removed.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(read(), "[Form1]\nCB=1\n");
}

// A file up to the limit is a settings file; a byte more and it is none, read as remembering nothing and
// never replaced by a save, which says why.
TEST_F(SettingsTest, fileOverTheSizeLimitRemembersNothingAndIsNotWritten)
{
    const QByteArray head = "[Form1]\nCB=2\n";
    // Blanks fill the file up to exactly the limit: the head takes 13 bytes, the padding the rest.
    // They form a last blank line, which leaves the value of CB alone.
    const QByteArray atLimit = head + QByteArray(kMaxIniFileBytes - head.size(), ' ');
    write(atLimit);
    EXPECT_EQ(ReadRememberedChoice(path()).index, 2);
    EXPECT_FALSE(IsOversizedSettingsFile(path()));

    write(atLimit + ' ');
    EXPECT_EQ(ReadRememberedChoice(path()).index, -1);
    ASSERT_TRUE(IsOversizedSettingsFile(path()));
    try {
        WriteRememberedSet(path(), 3);
        ADD_FAILURE() << "the write did not fail";
    } catch (const FileError& error) {
        // Built without saving, then compared field by field with the error the save threw; the
        // reason is not part of the comparison.
        const FileError shown = OversizedSettingsError(path());
        EXPECT_EQ(error.action, FileError::Action::SaveSettings);
        EXPECT_EQ(error.kind, FileError::Kind::FileTooLarge);
        EXPECT_EQ(error.path, path());
        EXPECT_EQ(error.limit, kMaxIniFileBytes);
        EXPECT_EQ(std::tie(shown.action, shown.kind, shown.path, shown.limit),
                  std::tie(error.action, error.kind, error.path, error.limit))
            << "the message shown without a save says what the save says";
    }
    EXPECT_EQ(read(), atLimit + ' ');
}

// A write that fails after the new content is already in a temporary file leaves the old file whole.
TEST_F(SettingsTest, failureAfterTheTemporaryFileLeavesTheOldFile)
{
    // Giving files to another user takes root's rights, so for anyone else the test is skipped,
    // not failed.
    if (geteuid() != 0)
        GTEST_SKIP() << "needs root to hand the folder to another user";
    write("[Form1]\nCB=1\n; mine\n");
    // In a sticky folder of another user, a new file may be made but not renamed over theirs.
    constexpr uid_t kNobody = 65534;
    // Both the folder and the file must change owner: in a sticky folder the owner of either one
    // may still replace the file, and the rename would succeed.
    ASSERT_EQ(::chown(QFile::encodeName(dir.path()).constData(), kNobody, kNobody), 0);
    ASSERT_EQ(::chown(QFile::encodeName(path()).constData(), kNobody, kNobody), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 01777), 0);
    {
        // Root may also rename over another user's file in a sticky folder, so the save needs the
        // guard here too.
        const WithoutWriteOverride permissionsBind;
        EXPECT_THROW(WriteRememberedSet(path(), 2), FileError);
    }
    EXPECT_EQ(read(), "[Form1]\nCB=1\n; mine\n");
    // Hidden files are listed as well, so a leftover whose name starts with a dot would be seen.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"zapamo.ini"}))
        << "no temporary file is left behind";
}

TEST(IniInteger, parsesDecimalAndBothHexForms)
{
    // Decimal numbers must fit a signed 32-bit int, so 2147483648 is refused. Hex digits may fill
    // all 32 bits and are taken as the bit pattern: $FFFFFFFF gives -1, while $100000000 needs a
    // 33rd bit and is refused. A sign comes before the prefix, so "-$10" is -16, and a prefix
    // without digits is no number.
    const struct {
        const char* text;
        bool valid;
        int value;
    } cases[] = {
        {"0", true, 0},          {"+12", true, 12},        {"-2147483648", true, -2147483648},
        {"2147483647", true, 2147483647}, {"2147483648", false, 0}, {"$ff", true, 255},
        {"0XFF", true, 255},     {"$FFFFFFFF", true, -1},  {"$100000000", false, 0},
        {"-$10", true, -16},     {"$", false, 0},          {"0x", false, 0},
        {"1 2", false, 0},       {"", false, 0},           {"12abc", false, 0},
    };
    for (const auto& c : cases) {
        int value = 0;
        EXPECT_EQ(ParseIniInteger(c.text, value), c.valid) << c.text;
        // What the output holds after a refusal is not checked, so the 0 in those rows is only a
        // filler.
        if (c.valid) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
}

} // namespace
