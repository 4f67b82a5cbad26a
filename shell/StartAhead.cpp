// Start-up work that needs no window, done on a thread of its own while the application connects to the
// display and the windows are made.
#include "shell/StartAhead.h"

#include "Game.h"
#include "JpegDecoder.h"
#include "Levels.h"
#include "Settings.h"
#include "TComboBox.h"

#include <QFileInfo>
#include <QHash>

#include <chrono>
#include <exception>

#include <sys/resource.h>
#include <unistd.h>

namespace {

// A full HD screen, the most common desktop one: the back's decoding starts for a card on it, since the
// real screen is known only once the application has connected to the display.
const QSize kCommonScreen(1920, 1080);
constexpr int kLowerPriority = 10; // a nice value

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

// The folder of the set the settings name, found without listing the sets: the last place that has it,
// as in the list. Empty when the settings remember only a position, which takes the whole list to resolve.
QString likelyStartFolder(const GameFolders& folders)
{
    QString name = ReadRememberedSetName(folders.settingsPath);
    if (name.isEmpty() && ReadRememberedSet(folders.settingsPath) < 0)
        name = QLatin1String(kDefaultSetName);
    if (name.isEmpty() || name.contains(u'/'))
        return {};
    const QStringList places = folders.SetPlaces();
    for (auto place = places.crbegin(); place != places.crend(); ++place) {
        if (QFileInfo(*place + name).isDir())
            return *place + name + u'/';
    }
    return {};
}

} // namespace

StartAhead::StartAhead(const QString& programFolder)
    : largestCardKnown(largestCard.get_future().share())
    , listedSets(listed.get_future())
    , decodedBack(back.get_future())
    , worker([this, programFolder] { work(programFolder); })
{
}

// A start that failed before the screens were known lets the thread finish without them.
StartAhead::~StartAhead()
{
    if (!largestCardSet)
        SetLargestCard(QSize());
    worker.join();
}

void StartAhead::SetLargestCard(QSize largestCard)
{
    this->largestCard.set_value(largestCard);
    largestCardSet = true;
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

void StartAhead::work(const QString& programFolder)
{
    // The window's own start-up goes first: this thread takes what a busy processor leaves.
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), kLowerPriority);
    ListedSets sets;
    QString likely;
    DecodedBack decoded;
    try {
        sets.folders = SetUpFolders(programFolder);
        // The back of the set the settings name is decoded first, while the application connects to the
        // display.
        likely = likelyStartFolder(sets.folders);
        decoded = backIn(likely);
        sets.sets = inListOrder(ListPictureSets(sets.folders.SetPlaces()));
        listed.set_value(sets);
    } catch (...) {
        listed.set_exception(std::current_exception());
        back.set_value({});
        return;
    }
    try {
        const QString start = startingSetFolder(sets);
        if (start != likely)
            decoded = backIn(start);
        coverLargestCard(decoded);
    } catch (...) {
        // The deal reads the back again and says what is wrong with it.
        decoded = {};
    }
    back.set_value(decoded);
}

// Nothing when there is none or it cannot be read: the deal reads it again and says what is wrong. Only a
// back named exactly as the game names it: finding one in another case would mean listing the whole set,
// which for a set of thousands of faces the deal does anyway.
StartAhead::DecodedBack StartAhead::backIn(const QString& setFolder)
{
    const QString path = setFolder + QLatin1String(kBackPictureName);
    if (setFolder.isEmpty() || !QFileInfo(path).isFile())
        return {};
    try {
        return decodeBack(path);
    } catch (...) {
        return {};
    }
}

// Decoded for the largest card, once known; until then for a card on a common screen.
StartAhead::DecodedBack StartAhead::decodeBack(const QString& path)
{
    DecodedBack decoded;
    decoded.source = PictureCache::Identify(path);
    decoded.header = ReadJpegFileHeader(decoded.source.path);
    const Level& level = kLevels[kStartLevel];
    const bool screenKnown = largestCardKnown.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
    const QSize card = screenKnown ? largestCardKnown.get() : CardSize(kCommonScreen, level.cols, level.rows);
    decoded.scaleEighths = ScaleCovering(decoded.header.uprightSize(), card);
    decoded.image = DecodeJpegFile(decoded.source.path, decoded.scaleEighths).image;
    return decoded;
}

// Waits for the screens; a card larger than the guess gets the back decoded again.
void StartAhead::coverLargestCard(DecodedBack& decoded)
{
    if (decoded.image.isNull())
        return;
    const int needed = ScaleCovering(decoded.header.uprightSize(), largestCardKnown.get());
    if (needed > decoded.scaleEighths) {
        decoded.image = DecodeJpegFile(decoded.source.path, needed).image;
        decoded.scaleEighths = needed;
    }
}
