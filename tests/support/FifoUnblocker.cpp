// Keeps a test that would wait for ever on a FIFO from hanging: once the time is up, any reader still
// waiting to open one of the FIFOs is let through (a writer opens and closes it at once).
#include "support/FifoUnblocker.h"

#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::chrono::milliseconds kRetry(50);

// Opening the writing end without blocking succeeds only while a reader waits on the other end.
bool releaseWaitingReaders(const QStringList& fifos)
{
    bool released = false;
    for (const QString& fifo : fifos) {
        const QByteArray path = QFile::encodeName(fifo);
        struct stat status {};
        if (::lstat(path.constData(), &status) != 0 || !S_ISFIFO(status.st_mode))
            continue;
        const int writer = ::open(path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (writer >= 0) {
            ::close(writer);
            released = true;
        }
    }
    return released;
}

} // namespace

FifoUnblocker::FifoUnblocker(QStringList fifos, std::chrono::seconds patience)
    : fifos(std::move(fifos))
    , watcher([this, patience] { watch(patience); })
{
}

FifoUnblocker::~FifoUnblocker()
{
    {
        const std::lock_guard lock(mutex);
        done = true;
    }
    finished.notify_all();
    watcher.join();
}

void FifoUnblocker::watch(std::chrono::seconds patience)
{
    std::unique_lock lock(mutex);
    if (finished.wait_for(lock, patience, [this] { return done; }))
        return;
    while (!finished.wait_for(lock, kRetry, [this] { return done; })) {
        if (releaseWaitingReaders(fifos))
            letThrough = true;
    }
}
