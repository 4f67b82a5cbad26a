// Start-up work that needs no window, done on a thread of its own while the application connects to the
// display and the windows are made.
#include "shell/StartAhead.h"

#include "Game.h"
#include "JpegDecoder.h"
#include "Settings.h"

#include <QFileInfo>

#include <chrono>
#include <exception>

#include <sys/resource.h>
#include <unistd.h>

namespace {

// A full HD screen, the most common desktop one: the back's decoding starts for a card on it, since the
// real screen is known only once the application has connected to the display.
const QSize kCommonScreen(1920, 1080);
constexpr int kLowerPriority = 10; // a nice value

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

SetShelf StartAhead::TakeShelf()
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
    SetShelf shelf;
    QString likely;
    DecodedBack decoded;
    try {
        const GameFolders folders = SetUpFolders(programFolder);
        const RememberedChoice remembered = ReadRememberedChoice(folders.settingsPath);
        // The back of the set the settings name is decoded first, while the application connects to the
        // display.
        likely = SetShelf::LikelyStartFolder(folders, remembered);
        decoded = backIn(likely);
        shelf = SetShelf::Listed(folders, remembered);
        listed.set_value(shelf);
    } catch (...) {
        listed.set_exception(std::current_exception());
        back.set_value({});
        return;
    }
    try {
        const QString start = shelf.StartFolder();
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
