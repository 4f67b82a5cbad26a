// The best results in their own file: kept by the set's exact name and the level, read as empty when the
// section is damaged or too large, never written into the settings file, and read from there while the
// results file keeps none, as versions before it kept them there.
#include "BestResults.h"
#include "IniFile.h"
#include "Settings.h"

#include "FileError.h"
#include "support/WriteProtection.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

namespace {

class BestResultsTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    QString settingsPath() const { return dir.filePath("zapamo.ini"); }
    QString path() const { return dir.filePath("vysledky.ini"); }
    GameFolders folders() const { return {dir.path() + '/', QString(), settingsPath(), path()}; }

    static void write(const QString& path, const QByteArray& content)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    void write(const QByteArray& content) const { write(path(), content); }

    static QByteArray read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    QByteArray read() const { return read(path()); }

    QTemporaryDir dir;
};

struct BeatsRow {
    const char* name;
    BestResult result;
    std::optional<BestResult> best;
    bool beats;
};

void PrintTo(const BeatsRow& row, std::ostream* out)
{
    *out << row.name;
}

class BeatsTheBest : public testing::TestWithParam<BeatsRow> {};

TEST_P(BeatsTheBest, fewerAttemptsFirstThenTheShorterTime)
{
    EXPECT_EQ(Beats(GetParam().result, GetParam().best), GetParam().beats);
}

INSTANTIATE_TEST_SUITE_P(
    Results, BeatsTheBest,
    testing::Values(BeatsRow{"anyResultBeatsNone", {40, 600}, std::nullopt, true},
                    BeatsRow{"fewerAttemptsBeatAFasterGame", {8, 90}, BestResult{9, 30}, true},
                    BeatsRow{"moreAttemptsNeverBeatEvenWhenFaster", {10, 5}, BestResult{9, 30}, false},
                    BeatsRow{"equalAttemptsAndShorterTimeBeat", {9, 29}, BestResult{9, 30}, true},
                    BeatsRow{"equalAttemptsAndEqualTimeDoNot", {9, 30}, BestResult{9, 30}, false},
                    BeatsRow{"equalAttemptsAndLongerTimeDoNot", {9, 31}, BestResult{9, 30}, false}),
    [](const testing::TestParamInfo<BeatsRow>& info) { return std::string(info.param.name); });

TEST_F(BestResultsTest, fileWithoutTheSectionHasNoResults)
{
    EXPECT_TRUE(ReadBestResults(folders()).empty()) << "no file";
    write(settingsPath(), "[Form1]\nCB=2\n");
    write("; nic\n");
    EXPECT_TRUE(ReadBestResults(folders()).empty()) << "files without results";
}

// Every set's results at every level come back as they were saved; the settings file is never written.
TEST_F(BestResultsTest, resultsRoundTripInTheirOwnFile)
{
    write(settingsPath(), "[Form1]\nCB=2\n");
    const BestResultTable saved = {{{"abeceda", 0}, {6, 41}}, {{"abeceda", 4}, {23, 3725}}, {{"cisla", 2}, {14, 0}}};
    for (const auto& [key, result] : saved)
        SaveBestResult(folders(), key, result);
    EXPECT_EQ(ReadBestResults(folders()), saved);
    EXPECT_EQ(read(), "[BestResults]\nabeceda/0=6,41\nabeceda/4=23,3725\ncisla/2=14,0\n");
    EXPECT_EQ(read(settingsPath()), "[Form1]\nCB=2\n");

    WriteRememberedSet(settingsPath(), 1);
    EXPECT_EQ(ReadBestResults(folders()), saved) << "saving the set choice lost the results";
}

// An earlier version kept the results in the settings file: they count until the results file keeps
// some, the first new best carries them over, and the settings file stays as it was.
TEST_F(BestResultsTest, resultsTheSettingsFileKeptCountUntilTheirOwnFileHasSome)
{
    const QByteArray settings = "[Form1]\r\nCB=0\r\n[BestResults]\r\nabeceda/0=9,83\r\ncisla/1=12,95\r\n";
    write(settingsPath(), settings);
    const BestResultTable earlier = {{{"abeceda", 0}, {9, 83}}, {{"cisla", 1}, {12, 95}}};
    EXPECT_EQ(ReadBestResults(folders()), earlier);

    SaveBestResult(folders(), {"abeceda", 0}, {7, 60});
    EXPECT_EQ(ReadBestResults(folders()), (BestResultTable{{{"abeceda", 0}, {7, 60}}, {{"cisla", 1}, {12, 95}}}));
    EXPECT_EQ(read(), "[BestResults]\nabeceda/0=7,60\ncisla/1=12,95\n");
    EXPECT_EQ(read(settingsPath()), settings);

    write("[BestResults]\nrozbito\n");
    EXPECT_TRUE(ReadBestResults(folders()).empty()) << "a damaged results file brought the earlier results back";
}

TEST_F(BestResultsTest, aBetterResultReplacesTheOldOne)
{
    SaveBestResult(folders(), {"abeceda", 1}, {12, 90});
    SaveBestResult(folders(), {"abeceda", 1}, {10, 120});
    EXPECT_EQ(ReadBestResults(path()), (BestResultTable{{{"abeceda", 1}, {10, 120}}}));
}

// Names that differ only in case, and names with the characters an INI file gives a meaning to, or that
// are not ASCII, are kept apart and come back whole.
TEST_F(BestResultsTest, everySetNameIsKeptAsItself)
{
    const QStringList names = {"abeceda", "Abeceda", "ABECEDA", "a=b", "[sekce]", "; poznámka", "a/b/0", "50 %",
                               "%41beceda", "čísla", "Čísla", " mezery ", "uvozovky \"\"", "tečka.", "#1", "a\\b"};
    BestResultTable saved;
    for (int i = 0; i < names.size(); ++i) {
        saved[{names[i], i % 5}] = {i + 1, 10 * i};
        SaveBestResult(folders(), {names[i], i % 5}, {i + 1, 10 * i});
    }
    EXPECT_EQ(ReadBestResults(path()), saved) << read().toStdString();
    IniFile file(path());
    EXPECT_EQ(file.SectionLines("BestResults").size(), static_cast<size_t>(names.size()));
}

struct DamagedRow {
    const char* name;
    QByteArray line;
};

void PrintTo(const DamagedRow& row, std::ostream* out)
{
    *out << row.name;
}

class DamagedSection : public BestResultsTest, public testing::WithParamInterface<DamagedRow> {};

// One line that is not a result of ours makes the whole section read as empty; saving then writes the
// section afresh, and the file's other lines stay.
TEST_P(DamagedSection, readsAsEmptyAndIsWrittenAfresh)
{
    write("[Form1]\r\nCB=1\r\n[BestResults]\r\nabeceda/0=6,40\r\n" + GetParam().line + "\r\ncisla/1=9,70\r\n\r\n[Jine]\r\nx=1");
    EXPECT_TRUE(ReadBestResults(path()).empty());

    SaveBestResult(folders(), {"tvary", 2}, {11, 52});
    EXPECT_EQ(read(), "[Form1]\r\nCB=1\r\n[BestResults]\r\ntvary/2=11,52\r\n\r\n[Jine]\r\nx=1");
}

INSTANTIATE_TEST_SUITE_P(
    Lines, DamagedSection,
    testing::Values(DamagedRow{"noEquals", "abeceda/0"}, DamagedRow{"noLevel", "abeceda=6,40"},
                    DamagedRow{"noTime", "abeceda/0=6"}, DamagedRow{"wordsForNumbers", "abeceda/0=six,40"},
                    DamagedRow{"negativeAttempts", "abeceda/2=-6,40"}, DamagedRow{"hexadecimal", "abeceda/2=$6,40"},
                    DamagedRow{"threeNumbers", "abeceda/2=6,40,1"}, DamagedRow{"hugeNumber", "abeceda/2=6,99999999999"},
                    DamagedRow{"negativeLevel", "abeceda/-1=6,40"}, DamagedRow{"upperCaseLetter", "Abeceda/2=6,40"},
                    DamagedRow{"brokenEscape", "%4/2=6,40"}, DamagedRow{"escapeOfNoHexDigits", "%G1/2=6,40"},
                    DamagedRow{"notUtf8", "%FF/2=6,40"}, DamagedRow{"emptyName", "/2=6,40"},
                    DamagedRow{"binary", QByteArray("\x01\xfe\x00zz", 5)}),
    [](const testing::TestParamInfo<DamagedRow>& info) { return std::string(info.param.name); });

TEST_F(BestResultsTest, commentsAndBlankLinesAreNoDamage)
{
    write("[BestResults]\n; moje nejlepší\n\n  abeceda/0 = 7,50  \n");
    EXPECT_EQ(ReadBestResults(path()), (BestResultTable{{{"abeceda", 0}, {7, 50}}}));
}

TEST_F(BestResultsTest, oversizedSectionReadsAsEmpty)
{
    QByteArray content = "[Form1]\nCB=0\n[BestResults]\n";
    const QByteArray line = "abeceda-s-velmi-dlouhym-jmenem-ktere-se-opakuje/0=6,40\n";
    while (content.size() < kMaxBestResultsBytes + 100)
        content += line;
    write(content);
    EXPECT_TRUE(ReadBestResults(path()).empty());

    SaveBestResult(folders(), {"abeceda", 0}, {6, 30});
    EXPECT_EQ(read(), "[Form1]\nCB=0\n[BestResults]\nabeceda/0=6,30\n");
}

TEST_F(BestResultsTest, writeThatFailsThrowsAndLeavesTheFile)
{
    write("[Form1]\nCB=1\n");
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
    {
        const WithoutWriteOverride permissionsBind;
        EXPECT_THROW(SaveBestResult(folders(), {"abeceda", 0}, {6, 30}), FileError);
    }
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(read(), "[Form1]\nCB=1\n");
}

// The section is replaced as a whole, so the lines after it and a last line without an ending stay.
TEST(IniSection, replacedSectionKeepsTheRestOfTheFile)
{
    const struct {
        QByteArray before;
        std::vector<QByteArray> lines;
        QByteArray after;
    } cases[] = {
        {"", {"a=1"}, "[S]\na=1\n"},
        {"[Form1]\r\nCB=2", {"a=1", "b=2"}, "[Form1]\r\nCB=2\r\n[S]\r\na=1\r\nb=2"},
        {"[S]\nold=1\n\n[T]\nx=1\n", {"a=1"}, "[S]\na=1\n\n[T]\nx=1\n"},
        {"[s]\nold=1", {"a=1"}, "[s]\na=1"},
        {"[S]\nold=1\n", {}, "[S]\n"},
        {"[S]\nold=1", {}, "[S]"},
    };
    for (const auto& c : cases) {
        IniFile file(QString(), c.before);
        file.ReplaceSection("S", c.lines);
        EXPECT_EQ(file.Content(), c.after) << c.before.toStdString();
    }
}

} // namespace
