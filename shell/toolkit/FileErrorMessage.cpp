// The sentence a person reads for what went wrong with a file, in the program's language.
#include "FileErrorMessage.h"

#include <QCoreApplication>

namespace {

// The translations' context for these sentences.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(FileErrorMessage)
};

constexpr qint64 kBytesInMiB = 1024 * 1024;
constexpr qint64 kPixelsInMegapixel = 1'000'000;

// A count for tr(), which picks the noun's form by it; the limits are far below int's range.
int count(qint64 limit)
{
    return static_cast<int>(limit);
}

QString pictureMessage(const FileError& error)
{
    switch (error.kind) {
    case FileError::Kind::CannotOpen:
        return Texts::tr("Obrázek „%1“ nelze otevřít: %2").arg(error.path, error.reason);
    case FileError::Kind::NotRegularFile:
        return Texts::tr("Obrázek „%1“ nelze načíst: není to obyčejný soubor.").arg(error.path);
    case FileError::Kind::FileTooLarge:
        return Texts::tr("Obrázek „%1“ nelze načíst: soubor je větší než %2 MiB.")
            .arg(error.path, QString::number(error.limit / kBytesInMiB));
    case FileError::Kind::NotAPicture:
        return Texts::tr("Obrázek „%1“ nelze načíst: není to obrázek JPEG, nebo je poškozený (%2).")
            .arg(error.path, error.reason);
    case FileError::Kind::PictureTooLarge:
        return Texts::tr("Obrázek „%1“ nelze načíst: má víc než %n megapixelů.", nullptr,
                         count(error.limit / kPixelsInMegapixel))
            .arg(error.path);
    case FileError::Kind::TooManyScans:
        return Texts::tr("Obrázek „%1“ nelze načíst: je uložen ve víc než %n průchodech.", nullptr, count(error.limit))
            .arg(error.path);
    case FileError::Kind::CannotWrite:
        break;
    }
    return Texts::tr("Obrázek „%1“ nelze načíst.").arg(error.path);
}

QString settingsMessage(const FileError& error)
{
    switch (error.kind) {
    case FileError::Kind::NotRegularFile:
        return Texts::tr("Do souboru „%1“ nelze zapisovat: není to obyčejný soubor.").arg(error.path);
    case FileError::Kind::FileTooLarge:
        return Texts::tr("Do souboru „%1“ nelze zapisovat: je větší než %2 MiB, na soubor nastavení příliš "
                         "velký, a zůstane, jak je.")
            .arg(error.path, QString::number(error.limit / kBytesInMiB));
    case FileError::Kind::CannotOpen:
    case FileError::Kind::CannotWrite:
    case FileError::Kind::NotAPicture:
    case FileError::Kind::PictureTooLarge:
    case FileError::Kind::TooManyScans:
        break;
    }
    if (error.reason.isEmpty())
        return Texts::tr("Do souboru „%1“ nelze zapisovat.").arg(error.path);
    return Texts::tr("Do souboru „%1“ nelze zapisovat: %2").arg(error.path, error.reason);
}

// A new set is made whole or not at all, so the one thing to say is where it could not be written.
QString newSetMessage(const FileError& error)
{
    return Texts::tr("Sadu nelze přidat: do „%1“ nelze zapisovat: %2").arg(error.path, error.reason);
}

} // namespace

QString FileErrorMessage(const FileError& error)
{
    switch (error.action) {
    case FileError::Action::LoadPicture:
        return pictureMessage(error);
    case FileError::Action::SaveSettings:
        break;
    case FileError::Action::AddSet:
        return newSetMessage(error);
    }
    return settingsMessage(error);
}
