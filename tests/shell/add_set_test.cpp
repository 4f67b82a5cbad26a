// "Přidat sadu…": a folder of photos chosen through the menu becomes a set of the player's own, chosen, dealt
// and remembered; a name taken, a set too small and files left out are said, and the game never ends.
#include "NewSetQuestions.h"
#include "Settings.h"
#include "TApplication.h"
#include "TComboBox.h"
#include "shell/Unit1.h"

#include "support/GameFixture.h"
#include "support/JpegWriter.h"
#include "support/UserHome.h"
#include "support/WriteProtection.h"

#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QTemporaryDir>

namespace {

// Stands in for the desktop's folder chooser and name question: answers as told and records the questions.
class ScriptedQuestions final : public NewSetQuestions {
public:
    // Registers itself for as long as it lives. The destructor takes it out again, so that the
    // game is not left with a pointer to an object that is gone.
    ScriptedQuestions() { SetNewSetQuestions(this); }
    ~ScriptedQuestions() override { SetNewSetQuestions(nullptr); }

    QString chooseFolder(QWidget*, const QString&, const QString& start) override
    {
        // The start folder is noted before the answer is given, so a cancelled chooser is recorded
        // too. An empty folder stands for cancelling.
        starts.append(start);
        return folder;
    }
    QString askName(QWidget*, const QString&, const QString& question, const QString&) override
    {
        questions.append(question);
        // Answers are used up in order. When none is left the empty name cancels, which also keeps
        // takeFirst from being called on an empty list and ends the asking.
        return names.isEmpty() ? QString() : names.takeFirst();
    }

    QString folder;
    QStringList names;
    QStringList questions;
    QStringList starts;
};

class AddSetTest : public GameFixture {
protected:
    // A folder of photos as a phone leaves it, under a folder of its own name.
    QString photos(const QString& name, int pictures, const QStringList& others = {})
    {
        // The path ends in a slash, so file names can be added to it directly.
        const QString path = outside.path() + u'/' + name + u'/';
        QDir().mkpath(path);
        // Writes a back, _o.jpg, beside the given number of faces: 7 pictures make 8 files. The
        // back is written even for 0 pictures.
        WritePictureSet(path, pictures);
        for (const QString& other : others) {
            // The file is closed, and its text written out, as it goes out of scope at the end of
            // each turn of the loop.
            QFile file(path + other);
            file.open(QIODevice::WriteOnly);
            file.write("not a JPEG");
        }
        return path;
    }

    // Through the menu, as the player clicks it.
    void addSet(const QString& folderPath)
    {
        // Must be set before the menu item is chosen, as the game asks for the folder while the
        // command runs.
        questions.folder = folderPath;
        choose(form->CommandItem(MenuCommand::AddSet));
    }

    // Apart from the game's own folder, so a test can tell a set copied into the game from one
    // played where it was found.
    QTemporaryDir outside;
    ScriptedQuestions questions;
};

TEST_F(AddSetTest, addASetComesRightAfterNewAndEndStaysLast)
{
    folder.addSet("abeceda", 6);
    start();
    // value(0) gives a null pointer when the menu bar is empty, which the check below catches
    // before the menu is used.
    QAction* hra = form->findChild<QMenuBar*>()->actions().value(0);
    ASSERT_TRUE(hra && hra->menu());
    EXPECT_EQ(hra->menu()->actions().value(1), form->CommandItem(MenuCommand::AddSet));
    EXPECT_EQ(hra->menu()->actions().last(), form->CommandItem(MenuCommand::End));
    EXPECT_EQ(form->CommandItem(MenuCommand::AddSet)->text(), "Přidat sadu…");
}

TEST_F(AddSetTest, aChosenFolderBecomesTheChosenDealtAndRememberedSet)
{
    folder.addSet("abeceda", 6);
    folder.addSet("zvirata", 6);
    start();

    addSet(photos("Výlet do ZOO", 8));

    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(u'\n').toStdString();
    // The new set is sorted in between the two others. By plain character codes its capital V
    // would put it before abeceda.
    EXPECT_EQ(form->SetList()->Items(), QStringList({"abeceda", "Výlet do ZOO", "zvirata"}));
    EXPECT_EQ(form->SetList()->Text(), "Výlet do ZOO");
    EXPECT_EQ(form->Caption(), "Zapamo - Výlet do ZOO");
    // The cards are dealt from the copy in the game's folder, not from the folder that was chosen.
    // The 8 pictures do not count the back.
    EXPECT_EQ(form->board().SetDir, folder.path() + "Výlet do ZOO/");
    EXPECT_EQ(form->board().PictureCount, 8);
    EXPECT_EQ(ReadRememberedChoice(folder.settingsPath()).name, "Výlet do ZOO");
    // The position is stored beside the name; 1 is the set's place in the sorted list, counted
    // from 0.
    EXPECT_EQ(ReadRememberedChoice(folder.settingsPath()).index, 1);
}

// F10, down to the second item of "Hra", Enter, with the keys going where the window system sends them.
TEST_F(AddSetTest, theCommandIsReachedByKeys)
{
    folder.addSet("abeceda", 6);
    start();
    questions.folder = photos("fotky", 6);
    // The first Down opens the menu on its first item and the second moves to the command, so this
    // depends on the order checked in the first test.
    for (const Qt::Key key : {Qt::Key_F10, Qt::Key_Down, Qt::Key_Down, Qt::Key_Return})
        press(key);
    EXPECT_EQ(form->Caption(), "Zapamo - fotky");
    EXPECT_EQ(keyboardTarget(), form->ClientArea()) << "the board has the keyboard again";
}

TEST_F(AddSetTest, anInstalledGameAddsTheSetToTheUsersOwnFolder)
{
    // Made before the game starts, so that the game finds this home when it looks for a place for
    // the user's sets.
    const UserHome home;
    folder.addSet("abeceda", 6);
    // Write permission goes only after abeceda is in the folder, and before the start, so the game
    // meets a folder it can read but not change.
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner);
    {
        // A privileged user may write in spite of the permission bits. The guard covers both the
        // start and the adding, and ends before the permissions are put back.
        const WithoutWriteOverride permissionsBind;
        start();
        addSet(photos("fotky", 7));
    }
    // Without write permission on the folder, nothing in it could be removed afterwards.
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    EXPECT_TRUE(dialogs.messages.isEmpty()) << dialogs.messages.join(u'\n').toStdString();
    EXPECT_EQ(form->board().SetDir, home.setFolder() + "fotky/");
    EXPECT_EQ(QDir(home.setFolder() + "fotky").entryList(QDir::Files).size(), 8); // the back and 7 faces
    EXPECT_EQ(ReadRememberedChoice(home.settingsPath()).name, "fotky");
}

// One name conflict: the chosen folder's name is tried first, then the answers in turn. The field
// name becomes part of the test's name, so it may hold only letters, digits and underscores.
struct NameCase {
    const char* name;
    const char* folderName;
    QStringList answers;
    const char* setMade; // nullptr: none
    // How many times a name is asked for: once for each name refused, the folder's own included.
    int questions;
};

// AddSetTest is already a test fixture, so only the parameter interface is added to it.
class AddSetNameTest : public AddSetTest, public testing::WithParamInterface<NameCase> {};

TEST_P(AddSetNameTest, anExistingSetIsNeverReplaced)
{
    const NameCase& c = GetParam();
    folder.addSet("abeceda", 6);
    folder.addSet("cisla", 6);
    // An empty folder is no set and is not listed, yet its name is taken all the same.
    QDir(folder.path()).mkdir("soubor-ne-sada");
    start();
    const QStringList before = form->SetList()->Items();
    questions.names = c.answers;

    addSet(photos(QString::fromUtf8(c.folderName), 6));

    EXPECT_EQ(questions.questions.size(), c.questions) << questions.questions.join(u'\n').toStdString();
    // The back and 6 faces.
    EXPECT_EQ(QDir(folder.path() + "cisla").entryList(QDir::Files).size(), 7U) << "the set was written over";
    if (c.setMade) {
        EXPECT_EQ(form->Caption(), QStringLiteral("Zapamo - ") + QString::fromUtf8(c.setMade));
        // Exactly one set more, so neither a refused name nor the old set's place was used for it.
        EXPECT_EQ(form->SetList()->Items().size(), before.size() + 1);
    } else {
        // Cancelling leaves the list as it was and the cards dealt from the first set.
        EXPECT_EQ(form->SetList()->Items(), before);
        EXPECT_EQ(form->board().SetDir, folder.path() + "abeceda/");
    }
    EXPECT_FALSE(Application.Terminated());
}

// In takenTwice, cisla and abeceda are refused and čísla is free, as accents count: two questions.
// In cancelled, cisla is refused and the empty answer ends it after one. Cisla beside cisla needs
// a file system that tells capitals apart.
INSTANTIATE_TEST_SUITE_P(
    Names, AddSetNameTest,
    testing::Values(NameCase{"free", "nova", {}, "nova", 0},
                    NameCase{"listedAskedAgain", "cisla", {"cisla 2"}, "cisla 2", 1},
                    NameCase{"caseAlonePlaysApart", "Cisla", {}, "Cisla", 0},
                    NameCase{"takenTwice", "cisla", {"abeceda", "čísla"}, "čísla", 2},
                    NameCase{"folderThatIsNoSet", "soubor-ne-sada", {"sada"}, "sada", 1},
                    NameCase{"hiddenName", "cisla", {".skryta", "viditelna"}, "viditelna", 2},
                    NameCase{"cancelled", "cisla", {}, nullptr, 1}),
    [](const testing::TestParamInfo<NameCase>& info) { return info.param.name; });

// Each name refused says what is wrong with it.
TEST_F(AddSetTest, aRefusedNameSaysWhy)
{
    folder.addSet("abeceda", 6);
    folder.addSet("cisla", 6);
    // A plain file takes a name in the set folder just as a folder does.
    QFile stray(folder.path() + "poznamky");
    ASSERT_TRUE(stray.open(QIODevice::WriteOnly));
    start();
    // Three bad names and a good one. With the folder's own name refused first, that makes four
    // questions, each giving the reason for the name before it.
    questions.names = {".skryta", "a/b", "poznamky", "nova"};

    addSet(photos("cisla", 6));

    EXPECT_EQ(questions.questions,
              QStringList({"Sada „cisla“ už je. Napište jiné jméno nové sady:",
                           "Jméno „.skryta“ začíná tečkou, a sada s ním by byla skrytá. Napište jiné jméno nové sady:",
                           "Jméno „a/b“ obsahuje lomítko, které jméno sady mít nemůže. Napište jiné jméno nové sady:",
                           "Ve složce sad už něco jméno „poznamky“ má. Napište jiné jméno nové sady:"}));
    EXPECT_EQ(form->Caption(), "Zapamo - nova");
}

// The chooser opens in the home folder first, then where the last folder was chosen.
TEST_F(AddSetTest, theChooserOpensWhereTheLastFolderWasChosen)
{
    folder.addSet("abeceda", 6);
    start();
    addSet(photos("fotky", 6));
    addSet(photos("vylet", 6));
    // The second start is the folder that holds fotky, not fotky itself, so the next album beside
    // it is in sight at once.
    EXPECT_EQ(questions.starts, QStringList({QString(), QDir::cleanPath(outside.path())}));
}

// Velmi těžká needs 15 pictures: a set of 10 plays up to Střední, and is dealt there.
TEST_F(AddSetTest, aSetTooSmallForTheLevelIsAddedAndDealtAtTheHardestLevelItFills)
{
    // Enough pictures for the hardest level, so that level can be dealt before the small set
    // comes.
    folder.addSet("abeceda", 15);
    start();
    choose(form->LevelItem(VeryHard));

    addSet(photos("fotky", 10));

    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0], "Sada „fotky“ má 10 obrázků: hraje se s ní do obtížnosti „Střední“.");
    EXPECT_FALSE(Application.Terminated());
    // The level itself goes down, not just the grid: 5 by 4 is 20 cells, which the 10 pictures
    // fill exactly as pairs.
    EXPECT_TRUE(form->LevelItem(Medium)->isChecked());
    EXPECT_EQ(form->board().Cols, 5);
    EXPECT_EQ(form->board().Rows, 4);
    EXPECT_EQ(form->Caption(), "Zapamo - fotky");
}

TEST_F(AddSetTest, aSetTooSmallForAnyLevelIsAddedButTheGameGoesOn)
{
    folder.addSet("abeceda", 6);
    start();

    // The easiest level needs 6 pictures, so no level can be dealt with 4.
    addSet(photos("fotky", 4));

    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].startsWith("Sada „fotky“ je přidána, ale má jen 4 ")) << dialogs.messages[0].toStdString();
    EXPECT_TRUE(dialogs.messages[0].contains("aspoň 6")) << dialogs.messages[0].toStdString();
    EXPECT_FALSE(Application.Terminated());
    EXPECT_EQ(form->SetList()->Items(), QStringList({"abeceda", "fotky"}));
    // The set is kept and listed, but the cards on the board are still those of abeceda, and the
    // title names no set.
    EXPECT_EQ(form->board().SetDir, folder.path() + "abeceda/");
    EXPECT_EQ(form->Caption(), "Zapamo - ");
}

TEST_F(AddSetTest, filesLeftOutAreCountedWithTheirReason)
{
    folder.addSet("abeceda", 6);
    start();

    // The 6 JPEG pictures still make a set; only the 5 other files are left out, whatever the case
    // of their extension.
    addSet(photos("fotky", 6, {"a.png", "b.heic", "c.HEIC", "d.gif", "poznamky.txt"}));

    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_EQ(dialogs.messages[0], "Vynecháno 5 souborů, které nejsou obrázky JPEG: hrát se dá jen s obrázky JPEG.");
    // The details repeat the message as their first line, then give one file name a line.
    EXPECT_EQ(dialogs.details, QStringList({"Vynecháno 5 souborů, které nejsou obrázky JPEG: hrát se dá jen s obrázky "
                                            "JPEG.\na.png\nb.heic\nc.HEIC\nd.gif\npoznamky.txt"}))
        << "the details do not name the files left out";
    EXPECT_EQ(form->Caption(), "Zapamo - fotky");
}

TEST_F(AddSetTest, aFolderWithoutJpegPicturesAddsNoSet)
{
    folder.addSet("abeceda", 6);
    start();
    const QString empty = photos("prazdna", 0, {"a.png"});
    // photos writes a back even when asked for no pictures. With it gone, only a.png is left and
    // the folder holds no JPEG at all.
    QFile::remove(empty + "_o.jpg");

    addSet(empty);

    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].startsWith("Ve složce „")) << dialogs.messages[0].toStdString();
    EXPECT_EQ(form->SetList()->Items(), QStringList({"abeceda"}));
    // The refusal leaves no empty folder behind that would take the name.
    EXPECT_FALSE(QFileInfo::exists(folder.path() + "prazdna"));
}

TEST_F(AddSetTest, aCancelledChooserChangesNothing)
{
    folder.addSet("abeceda", 6);
    start();

    addSet(QString());

    EXPECT_TRUE(dialogs.messages.isEmpty());
    EXPECT_EQ(form->SetList()->Items(), QStringList({"abeceda"}));
    // Neither the start nor the cancelled command writes the settings.
    EXPECT_FALSE(QFileInfo::exists(folder.settingsPath()));
}

TEST_F(AddSetTest, aPlaceThatCannotBeWrittenIsSaid)
{
    folder.addSet("abeceda", 6);
    start();
    // The game starts while its folder can still be written and loses the permission afterwards,
    // so the adding itself has to fail and say so.
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner);
    {
        const WithoutWriteOverride permissionsBind;
        addSet(photos("fotky", 6));
    }
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    ASSERT_EQ(dialogs.messages.size(), 1);
    EXPECT_TRUE(dialogs.messages[0].startsWith("Sadu nelze přidat: do „" + folder.path())) << dialogs.messages[0].toStdString();
    EXPECT_EQ(form->board().SetDir, folder.path() + "abeceda/");
}

// Adding a folder shifts the positions; the name keeps the choice.
TEST_F(AddSetTest, theRememberedNameWinsOverAShiftedPosition)
{
    // The sets are listed as Abeceda, abeceda, cisla. In the first case position 0 would be
    // Abeceda, but the name gives cisla. In the second %41 stands for A, and the name wins over
    // abeceda at position 1. A name that is gone leaves position 2, cisla.
    const struct {
        const char* name;
        QByteArray settings;
        const char* dealt;
    } cases[] = {
        {"name wins", "[Form1]\nCB=0\nSetName=cisla\n", "cisla"},
        {"case counts", "[Form1]\nCB=1\nSetName=%41beceda\n", "Abeceda"},
        {"a name gone falls back to the position", "[Form1]\nCB=2\nSetName=zmizela\n", "cisla"},
        {"an old file has the position alone", "[Form1]\nCB=1\n", "abeceda"},
    };
    folder.addSet("abeceda", 6);
    folder.addSet("Abeceda", 6);
    folder.addSet("cisla", 6);
    for (const auto& c : cases) {
        // Written before each start, as the remembered choice is read when the game starts.
        folder.writeSettings(c.settings);
        start();
        EXPECT_EQ(form->board().SetDir, folder.path() + c.dealt + u'/') << c.name;
        EXPECT_EQ(form->Caption(), QStringLiteral("Zapamo - ") + c.dealt) << c.name;
    }
}

} // namespace
