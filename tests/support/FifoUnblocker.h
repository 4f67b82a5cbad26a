// Keeps a test that would wait for ever on a FIFO from hanging: once the time is up, any reader still
// waiting to open one of the FIFOs is let through (a writer opens and closes it at once). Paths that
// are no FIFO are passed over.
#pragma once

#include <QStringList>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

class FifoUnblocker {
public:
    explicit FifoUnblocker(QStringList fifos, std::chrono::seconds patience = std::chrono::seconds(20));
    ~FifoUnblocker();
    FifoUnblocker(const FifoUnblocker&) = delete;
    FifoUnblocker& operator=(const FifoUnblocker&) = delete;

    // Whether a reader had to be let through: the code under test waited on a FIFO.
    bool LetThrough() const { return letThrough; }

private:
    void watch(std::chrono::seconds patience);

    QStringList fifos;
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    std::atomic<bool> letThrough{false};
    std::thread watcher;
};
