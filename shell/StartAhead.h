// Start-up work that needs no window, done on a thread of its own while the application connects to the
// display and the windows are made: listing the picture sets, and decoding the back picture of the set the
// game will deal at a scale that serves its cards on the whole screen. The deal then finds the back in the
// picture cache, as if it had decoded it itself; a back that cannot be read is left for the deal to report.
#pragma once

#include "PictureCache.h"
#include "SetShelf.h"

#include <QImage>
#include <QSize>
#include <QString>

#include <future>
#include <thread>

class StartAhead {
public:
    // Needs no application object: it may start before there is one.
    explicit StartAhead(const QString& programFolder);
    ~StartAhead();
    StartAhead(const StartAhead&) = delete;
    StartAhead& operator=(const StartAhead&) = delete;

    // The most device pixels a card can take at the start, once the screens are known. Until then the
    // back is decoded for a card on a common screen, and decoded again should that not cover this one.
    void SetLargestCard(QSize largestCard);
    // Waits for the listing; throws what listing threw.
    SetShelf TakeShelf();
    // Waits for the back picture and gives it to the cache, if there was one to decode.
    void HandBackTo(PictureCache& cache);

private:
    struct DecodedBack {
        PictureCache::Source source;
        JpegHeader header;
        int scaleEighths = 0;
        QImage image;
    };

    void work(const QString& programFolder);
    DecodedBack backIn(const QString& setFolder);
    DecodedBack decodeBack(const QString& path);
    void coverLargestCard(DecodedBack& decoded);

    std::promise<QSize> largestCard;
    std::shared_future<QSize> largestCardKnown;
    bool largestCardSet = false;
    std::promise<SetShelf> listed;
    std::promise<DecodedBack> back;
    std::future<SetShelf> listedSets;
    std::future<DecodedBack> decodedBack;
    std::thread worker;
};
