// The picture sets the game offers, in the set list's order, and the one to start with.
#include "SetShelf.h"

#include "ListOrder.h"

#include <QFileInfo>
#include <QHash>

#include <utility>

// Order matters here: the sets are sorted into list order first, and only then is the remembered
// choice turned into a position among them.
SetShelf::SetShelf(GameFolders folders, const std::vector<PictureSet>& listed, const RememberedChoice& remembered)
    : folders(std::move(folders))
    , oneSwitch(remembered.oneSwitch)
{
    QStringList names;
    // Only names are sorted, so each folder is found again by its name; this relies on a name
    // being listed once, as ListPictureSets ensures.
    QHash<QString, QString> folderOfName;
    for (const PictureSet& set : listed) {
        names.append(set.name);
        folderOfName.insert(set.name, set.folder);
    }
    for (const QString& name : InListOrder(names))
        sets.push_back({name, folderOfName.value(name)});
    // Names() reads the sets, so they must be filled by now.
    startIndex = RememberedSetIndex(Names(), remembered);
}

SetShelf SetShelf::Listed(const GameFolders& folders, const RememberedChoice& remembered)
{
    return SetShelf(folders, ListPictureSets(folders.SetPlaces()), remembered);
}

QStringList SetShelf::Names() const
{
    QStringList names;
    for (const PictureSet& set : sets)
        names.append(set.name);
    return names;
}

QString SetShelf::ListedName(const QString& text) const
{
    const QStringList names = Names();
    // The exact spelling goes first: with "Abeceda" and "abeceda" both listed, "abeceda" must not
    // find "Abeceda".
    if (names.contains(text))
        return text;
    for (const QString& name : names) {
        if (name.compare(text, Qt::CaseInsensitive) == 0)
            return name;
    }
    return {};
}

QString SetShelf::FolderOf(const QString& name) const
{
    for (const PictureSet& set : sets) {
        if (set.name == name)
            return set.folder;
    }
    // Built from the name alone; the folder need not exist.
    return folders.programFolder + name + u'/';
}

QString SetShelf::StartName() const
{
    // The position may be -1 or past the end, so it is tested before the cast to an unsigned
    // index.
    if (startIndex >= 0 && startIndex < static_cast<int>(sets.size()))
        return sets[static_cast<std::size_t>(startIndex)].name;
    return QString::fromLatin1(kDefaultSetName);
}

QString SetShelf::StartFolder() const
{
    return FolderOf(StartName());
}

QString SetShelf::LikelyStartFolder(const GameFolders& folders, const RememberedChoice& remembered)
{
    QString name = remembered.name;
    if (name.isEmpty() && remembered.index < 0)
        name = QString::fromLatin1(kDefaultSetName);
    // An empty name here means only a position is remembered.
    if (name.isEmpty() || name.contains(u'/'))
        return {};
    const QStringList places = folders.SetPlaces();
    // Backwards, because in ListPictureSets a later place overrides an earlier one.
    for (auto place = places.crbegin(); place != places.crend(); ++place) {
        if (QFileInfo(*place + name).isDir())
            return *place + name + u'/';
    }
    return {};
}
