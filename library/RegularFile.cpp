// A file opened for reading only when it is a regular file: a FIFO, a device or a folder in its
// place is refused at once instead of blocking the program or feeding it without end.
#include "RegularFile.h"

#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

RegularFile::RegularFile(const QString& path)
{
    // Without O_NONBLOCK, opening a FIFO waits for a writer that never comes; O_NOCTTY keeps a terminal
    // in the file's place from becoming ours.
    const int opened = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (opened < 0) {
        error = QString::fromLocal8Bit(std::strerror(errno));
        return;
    }
    struct stat status {};
    if (::fstat(opened, &status) != 0 || !S_ISREG(status.st_mode)) {
        error = QStringLiteral("not a regular file");
        ::close(opened);
        return;
    }
    descriptor = opened;
    size = static_cast<qint64>(status.st_size);
}

RegularFile::~RegularFile()
{
    if (descriptor >= 0)
        ::close(descriptor);
}
