// What a person reads when a file fails: the file, what went wrong, and the limit in the units people use.
#include "FileErrorMessage.h"
#include "shell/Language.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace {

using Action = FileError::Action;
using Kind = FileError::Kind;

// Letters beyond ASCII in folder and file names show that a path reaches the message undamaged.
const QString kPicture = QStringLiteral("/home/učitel/sady/zvířata/kočka.jpg");
const QString kSettings = QStringLiteral("/home/učitel/.config/zapamo/zapamo.ini");

TEST(FileErrorMessage, namesTheFileAndSaysWhatWentWrong)
{
    // Each row gives the error and the pieces its sentence must hold, not the whole sentence, so
    // wording around them can change freely. Limits go in as raw counts and come out in larger
    // units: 16 * 1024 * 1024 bytes must read as 16 MiB, 120'000'000 pixels as 120 megapixels. The
    // row without a reason expects "nelze zapisovat." with its full stop, so nothing may trail
    // where the reason would stand.
    const struct {
        const char* name;
        FileError error;
        QStringList said; // parts the sentence must hold besides the quoted path
    } cases[] = {
        {"missingPicture", {Action::LoadPicture, Kind::CannotOpen, kPicture, "No such file or directory"},
         {"nelze otevřít", "No such file or directory"}},
        {"pictureNotARegularFile", {Action::LoadPicture, Kind::NotRegularFile, kPicture}, {"není to obyčejný soubor"}},
        {"pictureFileOver1GiB", {Action::LoadPicture, Kind::FileTooLarge, kPicture, {}, 1024LL * 1024 * 1024},
         {"větší než 1024 MiB"}},
        {"notAJpeg", {Action::LoadPicture, Kind::NotAPicture, kPicture, "Not a JPEG file: starts with 0x47 0x49"},
         {"není to obrázek JPEG", "Not a JPEG file: starts with 0x47 0x49"}},
        {"over120Megapixels", {Action::LoadPicture, Kind::PictureTooLarge, kPicture, {}, 120'000'000},
         {"víc než 120 megapixelů"}},
        {"over500Scans", {Action::LoadPicture, Kind::TooManyScans, kPicture, {}, 500}, {"víc než 500 průchodech"}},
        {"settingsUnwritable", {Action::SaveSettings, Kind::CannotWrite, kSettings, "Permission denied"},
         {"nelze zapisovat", "Permission denied"}},
        {"settingsUnwritableWithoutReason", {Action::SaveSettings, Kind::CannotWrite, kSettings},
         {"nelze zapisovat."}},
        {"settingsNotARegularFile", {Action::SaveSettings, Kind::NotRegularFile, kSettings},
         {"nelze zapisovat", "není to obyčejný soubor"}},
        {"settingsOver16MiB", {Action::SaveSettings, Kind::FileTooLarge, kSettings, {}, 16 * 1024 * 1024},
         {"nelze zapisovat", "větší než 16 MiB", "zůstane, jak je"}},
    };
    // No translations are installed in this test, so the Czech wording is expected without them.
    for (const auto& c : cases) {
        const QString message = FileErrorMessage(c.error);
        // The path must stand between Czech quotation marks, whole and unshortened. The row's name
        // is printed on failure, since all rows share these two checks.
        EXPECT_TRUE(message.contains(QStringLiteral("„%1“").arg(c.error.path))) << c.name << ": " << message.toStdString();
        for (const QString& part : c.said)
            EXPECT_TRUE(message.contains(part)) << c.name << ": " << message.toStdString();
    }
}

// A path is the person's own; markers in it are not filled in.
TEST(FileErrorMessage, pathWithPlaceholdersStaysAsItIs)
{
    // If the path were filled in first and the limit by a later arg call, the %1 inside the path
    // would be replaced by 500 and the file named wrongly. TooManyScans is used because its
    // sentence has a limit to fill in as well as a path.
    const QString path = QStringLiteral("/sady/%1 %2/kočka.jpg");
    const QString message = FileErrorMessage({Action::LoadPicture, Kind::TooManyScans, path, {}, 500});
    EXPECT_TRUE(message.contains(QStringLiteral("„%1“").arg(path))) << message.toStdString();
}

// A limit's noun takes the form its count asks for in the program's language, and the whole sentence is
// in that language.
TEST(FileErrorMessage, limitsTakeTheFormTheirCountAsks)
{
    // Czech has separate forms for one, for two to four and for more, hence the counts 1, 3 and
    // 120 for megapixels and 1, 4 and 500 for scans. After "ve víc než" the few and many forms of
    // scans look alike, "průchodech". English needs only one and many.
    const struct {
        const char* name;
        Language language;
        Kind kind;
        // In the unit the error carries, not the one shown: pixels for PictureTooLarge, so
        // 3'000'000 must read as 3, and plain scans for TooManyScans.
        qint64 limit;
        // Most pieces end with the full stop, so a noun with a wrong ending cannot pass as the
        // start of a longer word.
        const char* said;
    } cases[] = {
        {"czechOneMegapixel", Language::Czech, Kind::PictureTooLarge, 1'000'000, "nelze načíst: má víc než 1 megapixel."},
        {"czechFewMegapixels", Language::Czech, Kind::PictureTooLarge, 3'000'000, "má víc než 3 megapixely."},
        {"czechManyMegapixels", Language::Czech, Kind::PictureTooLarge, 120'000'000, "má víc než 120 megapixelů."},
        {"czechOneScan", Language::Czech, Kind::TooManyScans, 1, "je uložen ve víc než 1 průchodu."},
        {"czechFewScans", Language::Czech, Kind::TooManyScans, 4, "je uložen ve víc než 4 průchodech."},
        {"czechManyScans", Language::Czech, Kind::TooManyScans, 500, "je uložen ve víc než 500 průchodech."},
        {"englishOneMegapixel", Language::English, Kind::PictureTooLarge, 1'000'000,
         "cannot be loaded: it has more than 1 megapixel."},
        {"englishManyMegapixels", Language::English, Kind::PictureTooLarge, 120'000'000, "more than 120 megapixels."},
        {"englishOneScan", Language::English, Kind::TooManyScans, 1, "it is stored in more than 1 scan."},
        {"englishManyScans", Language::English, Kind::TooManyScans, 500, "it is stored in more than 500 scans."},
    };
    for (const auto& c : cases) {
        // Held in a variable so that it lives until the message has been made. It is destroyed at
        // the end of each pass, before the next row installs its language.
        const Translations translations = InstallTranslations(c.language);
        const QString message = FileErrorMessage({Action::LoadPicture, c.kind, kPicture, {}, c.limit});
        EXPECT_TRUE(message.contains(QString::fromUtf8(c.said))) << c.name << ": " << message.toStdString();
    }
}

} // namespace
