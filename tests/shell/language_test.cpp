// The program speaks the desktop's language, Czech or English, in everything a person reads or hears.
#include "TImage.h"
#include "TLabel.h"
#include "shell/Language.h"
#include "shell/Unit1.h"
#include "support/GameFixture.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"

#include <QMenu>
#include <QMenuBar>

namespace {

// Checks first which language is picked from a list of preferred languages, then plays and reads
// the program once in each language. In the table the first entry the game speaks decides, so
// German before Czech gives Czech, and Slovak counts as Czech. A list with no such entry gives
// English, while an empty list, "C" or "POSIX" gives Czech. Each later test installs one
// language's translations, starts the game and compares its texts with that language's Wording.
TEST(InterfaceLanguage, followsThePreferredLanguagesAsFarAsTheGameSpeaksThem)
{
    const struct {
        const char* name;
        QStringList preferred; // as QLocale::uiLanguages() gives them
        Language expected;
    } cases[] = {
        {"noLanguageSet", {}, Language::Czech},
        {"cLocale", {"C"}, Language::Czech},
        {"posix", {"POSIX"}, Language::Czech},
        {"czech", {"cs-CZ", "cs-Latn-CZ", "cs"}, Language::Czech},
        {"czechAsTheEnvironmentSpellsIt", {"cs_CZ.UTF-8"}, Language::Czech},
        {"slovak", {"sk-SK", "sk-Latn-SK", "sk"}, Language::Czech},
        {"english", {"en-US", "en-Latn-US", "en"}, Language::English},
        {"britishEnglish", {"en-GB", "en-Latn-GB"}, Language::English},
        {"german", {"de-DE", "de-Latn-DE", "de"}, Language::English},
        {"germanThenCzech", {"de", "de-Latn-DE", "de-DE", "cs", "cs-Latn-CZ", "cs-CZ"}, Language::Czech},
        {"portugueseThenEnglish", {"pt-BR", "pt", "en", "en-US"}, Language::English},
        {"englishThenCzech", {"en", "cs"}, Language::English},
    };
    // The row's name is printed on failure, as every row shares this one check; a failed row does
    // not stop the rest.
    for (const auto& c : cases)
        EXPECT_EQ(InterfaceLanguage(c.preferred), c.expected) << c.name;
}

// What a person reads and hears in one language.
struct Wording {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    Language language;
    QStringList menuTree; // each title with its items
    QString tooFew;
    QString faceDownCard;
    QString resultsTitle;
    QString attempts;
};

class LanguageTest : public GameFixture, public testing::WithParamInterface<Wording> {
protected:
    QStringList menuTree() const
    {
        QStringList tree;
        // Titles and items are read in menu order, so a moved item fails the comparison as surely
        // as a mistranslated one.
        for (const QAction* title : form->findChild<QMenuBar*>()->actions()) {
            QStringList items;
            // A title that is a plain command has no menu, and stands in the tree by its text
            // alone.
            if (title->menu())
                for (const QAction* item : title->menu()->actions())
                    items.append(item->text());
            // A separator has an empty text and still takes its place in the join, hence the ", ,"
            // in the expected strings.
            tree.append(items.isEmpty() ? title->text() : title->text() + QStringLiteral(": ") + items.join(QStringLiteral(", ")));
        }
        return tree;
    }
};

// Six pictures: a game of 4 × 3, too few for the next level.
TEST_P(LanguageTest, menusMessagesCardsAndResultsAreInTheLanguage)
{
    const Wording& wording = GetParam();
    // Installed before start(), so that the window is built with the translations in place, and
    // held until the test ends.
    const Translations translations = InstallTranslations(wording.language);
    folder.addSet("abeceda", 6);
    folder.writeSettings("[Form1]\nCB=0\n");
    start();
    EXPECT_EQ(menuTree(), wording.menuTree);
    EXPECT_EQ(form->Caption(), "Zapamo - abeceda") << "a set's name is never translated";
    EXPECT_EQ(form->CardImage(2, 1)->accessibleName(), wording.faceDownCard);

    // Easy deals 16 cards, which need 8 pictures; the set has 6, so the level is refused with a
    // message.
    form->LevelItem(Easy)->trigger();
    EXPECT_EQ(dialogs.messages, QStringList({wording.tooFew}));

    form->LevelItem(VeryEasy)->trigger();
    findEveryPair();
    QStringList shown;
    // The captions are read while the dialog is open, so this must be set before the blink ends.
    dialogs.whileModal = [&](TForm&) { shown = QStringList({results->Caption(), results->Label1->Caption()}); };
    // Stops also when the blink ends without a dialog; shown is then empty and the check below
    // fails instead of the loop hanging.
    while (dialogs.modalForms.isEmpty() && form->Timer(GameTimer::Blink).Enabled())
        tick(form->Timer(GameTimer::Blink));
    EXPECT_EQ(shown, QStringList({wording.resultsTitle, wording.attempts}));
}

// Every line of the about dialog shows whole, however long its translation.
TEST_P(LanguageTest, aboutDialogsLinesShowWhole)
{
    const Translations translations = InstallTranslations(GetParam().language);
    folder.addSet("abeceda", 6);
    start();
    choose(form->CommandItem(MenuCommand::About));
    for (const TLabel* line : {about->StaticText1, about->StaticText2, about->StaticText4, about->StaticText3}) {
        EXPECT_LE(line->fontMetrics().horizontalAdvance(line->Caption()), line->width()) << line->Caption().toStdString();
        // right() is the last column inside the label: at left 10 and 90 wide it is 99, which just
        // fits a width of 100.
        EXPECT_LT(line->geometry().right(), about->width()) << line->Caption().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Languages, LanguageTest,
    testing::Values(
        Wording{"czech", Language::Czech,
                {"Hra: Nová, Přidat sadu…, Nejlepší výsledky, Konec",
                 "Nastavení: Velmi lehká, Lehká, Střední, Těžká, Velmi těžká, , Jeden hráč, Dva hráči, Tři hráči, Čtyři hráči, Proti počítači, Síla počítače, , Jedno tlačítko, Rychlost procházení",
                 "Výběr", "O programu"},
                "Je málo obrázků", "Karta 2 v řadě 1, rubem nahoru", "Výkon", "Počet pokusů:"},
        Wording{"english", Language::English,
                {"Game: New, Add a set…, Best results, Quit",
                 "Settings: Very easy, Easy, Medium, Hard, Very hard, , One player, Two players, Three players, Four players, Against the computer, Computer strength, , One switch, Scanning speed",
                 "Choose set", "About"},
                "Too few pictures", "Card 2 in row 1, face down", "Score", "Attempts:"}),
    [](const testing::TestParamInfo<Wording>& info) { return std::string(info.param.name); });

} // namespace
