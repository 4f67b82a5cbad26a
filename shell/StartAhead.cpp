// Start-up work that needs no window, done on a thread of its own while the windows are made.
#include "shell/StartAhead.h"

#include "JpegDecoder.h"
#include "Settings.h"
#include "TComboBox.h"

#include <QFileInfo>
#include <QHash>

#include <exception>

namespace {

// The sets in the order the set list keeps them, so that it takes them as they come.
std::vector<PictureSet> inListOrder(const std::vector<PictureSet>& sets)
{
    QStringList names;
    QHash<QString, QString> folders;
    for (const PictureSet& set : sets) {
        names.append(set.name);
        folders.insert(set.name, set.folder);
    }
    std::vector<PictureSet> ordered;
    for (const QString& name : SortedAsListed(names))
        ordered.push_back({name, folders.value(name)});
    return ordered;
}

// The folder of the set the game will start with, chosen as the set list chooses it.
QString startingSetFolder(const ListedSets& listed)
{
    QStringList names;
    for (const PictureSet& set : listed.sets)
        names.append(set.name);
    const int index = RememberedSetIndex(names, listed.folders.settingsPath);
    if (index >= 0 && index < names.size())
        return listed.sets[static_cast<std::size_t>(index)].folder;
    for (const PictureSet& set : listed.sets) {
        if (set.name == QLatin1String(kDefaultSetName))
            return set.folder;
    }
    return listed.folders.programFolder + QLatin1String(kDefaultSetName) + u'/';
}

} // namespace

StartAhead::StartAhead(const QString& programFolder, QSize largestCard)
    : listedSets(listed.get_future())
    , decodedBack(back.get_future())
    , worker([this, programFolder, largestCard] { work(programFolder, largestCard); })
{
}

StartAhead::~StartAhead()
{
    worker.join();
}

ListedSets StartAhead::TakeSets()
{
    return listedSets.get();
}

void StartAhead::HandBackTo(PictureCache& cache)
{
    const DecodedBack decoded = decodedBack.get();
    if (!decoded.image.isNull())
        cache.Adopt(decoded.source, decoded.header, decoded.scaleEighths, decoded.image);
}

void StartAhead::work(const QString& programFolder, QSize largestCard)
{
    ListedSets sets;
    try {
        sets.folders = SetUpFolders(programFolder);
        sets.sets = inListOrder(ListPictureSets(sets.folders.SetPlaces()));
        listed.set_value(sets);
    } catch (...) {
        listed.set_exception(std::current_exception());
        back.set_value({});
        return;
    }
    DecodedBack decoded;
    try {
        // Only a back named exactly as the game names it: finding one in another case would mean listing
        // the whole set, which for a set of thousands of faces the deal does anyway.
        const QString backPath = startingSetFolder(sets) + QLatin1String(kBackPictureName);
        if (QFileInfo(backPath).isFile()) {
            decoded.source = PictureCache::Identify(backPath);
            decoded.header = ReadJpegFileHeader(decoded.source.path);
            decoded.scaleEighths = ScaleCovering(decoded.header.uprightSize(), largestCard);
            decoded.image = DecodeJpegFile(decoded.source.path, decoded.scaleEighths).image;
        }
    } catch (...) {
        // The deal reads the back again and says what is wrong with it.
        decoded = {};
    }
    back.set_value(decoded);
}
