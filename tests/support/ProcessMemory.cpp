// This process's memory as the kernel counts it, for checks and figures that memory stays bounded.
#include "support/ProcessMemory.h"

#include <QFile>

// The sanitizer runtime's own call; GCC does not install the header that declares it.
#if defined(__SANITIZE_ADDRESS__)
extern "C" void __sanitizer_purge_allocator();
#endif

namespace {

long statusFieldKb(const QByteArray& field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(field.size()).trimmed().split(' ').front().toLong();
    }
    return -1;
}

} // namespace

long ResidentKb()
{
    return statusFieldKb("VmRSS:");
}

long PeakResidentKb()
{
    return statusFieldKb("VmHWM:");
}

void ResetPeakResident()
{
    // "5" resets the peak to the current size (Linux 4.0 and later).
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

void ReturnFreedMemory()
{
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_purge_allocator();
#endif
}
