// When the process dies of a fatal signal, says which sequence was being played.
#include "sequence/CrashReport.h"

#include <QByteArray>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <iterator>
#include <unistd.h>

namespace {

// Filled outside the handler, only read inside it: the handler may call nothing that allocates.
constexpr std::size_t kRecordSize = 1 << 16;
char record[kRecordSize];
std::size_t recordLength = 0;
char reportPath[4096];

constexpr int kFatalSignals[] = {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL};
// What handled each signal before, such as a sanitizer's report, which then has its say.
struct sigaction previousActions[std::size(kFatalSignals)];

void writeAll(int fd, const char* data, std::size_t length)
{
    while (length > 0) {
        const ssize_t written = ::write(fd, data, length);
        if (written <= 0)
            return;
        data += written;
        length -= static_cast<std::size_t>(written);
    }
}

void report()
{
    constexpr char kHeading[] = "\nsequences: the process died while playing this row:\n";
    constexpr char kBetween[] = "\nsequences: the process died between sequences\n";
    if (recordLength == 0) {
        writeAll(STDERR_FILENO, kBetween, sizeof kBetween - 1);
        return;
    }
    writeAll(STDERR_FILENO, kHeading, sizeof kHeading - 1);
    writeAll(STDERR_FILENO, record, recordLength);
    writeAll(STDERR_FILENO, "\n", 1);
    if (reportPath[0] != '\0') {
        const int fd = ::open(reportPath, O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd >= 0) {
            writeAll(fd, record, recordLength);
            ::close(fd);
        }
    }
}

void onFatalSignal(int signal)
{
    report();
    for (std::size_t i = 0; i < std::size(kFatalSignals); ++i) {
        if (kFatalSignals[i] == signal)
            ::sigaction(signal, &previousActions[i], nullptr);
    }
    // A signal sent ends here; a fault comes back when the faulting instruction runs again.
    std::raise(signal);
}

} // namespace

#if defined(__SANITIZE_ADDRESS__)
// A sanitizer that finds a fault ends the process by aborting, not by exiting, so that the handler tells
// which row was playing; options given in the environment still count.
extern "C" const char* __asan_default_options()
{
    return "abort_on_error=1";
}

extern "C" const char* __ubsan_default_options()
{
    return "abort_on_error=1";
}
#endif

void InstallCrashReport(const QString& path)
{
    const QByteArray encoded = path.toLocal8Bit();
    std::strncpy(reportPath, encoded.constData(), sizeof reportPath - 1);
    struct sigaction action {};
    action.sa_handler = onFatalSignal;
    sigemptyset(&action.sa_mask);
    for (std::size_t i = 0; i < std::size(kFatalSignals); ++i)
        ::sigaction(kFatalSignals[i], &action, &previousActions[i]);
}

// The world and the steps go with a tab between them, as in the search's findings file.
void RecordPlaying(const World& world, const Steps& played)
{
    const QByteArray text = (world.Text() + u'\t' + StepsText(played)).toUtf8();
    recordLength = std::min(static_cast<std::size_t>(text.size()), kRecordSize);
    std::memcpy(record, text.constData(), recordLength);
}

void RecordNothingPlaying()
{
    recordLength = 0;
}
