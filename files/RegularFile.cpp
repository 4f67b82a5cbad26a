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
    : path(path)
{
    // Without O_NONBLOCK, opening a FIFO waits for a writer that never comes; O_NOCTTY keeps a terminal
    // in the file's place from becoming ours.
    const QByteArray name = QFile::encodeName(path);
    const int opened = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    struct stat status {};
    if (opened < 0) {
        // A socket cannot be opened at all; it is refused as every other special file is.
        const int openError = errno;
        const bool special = ::stat(name.constData(), &status) == 0 && !S_ISREG(status.st_mode);
        if (special)
            failure = FileError::Kind::NotRegularFile;
        else
            systemReason = QString::fromLocal8Bit(std::strerror(openError));
        return;
    }
    if (::fstat(opened, &status) != 0 || !S_ISREG(status.st_mode)) {
        failure = FileError::Kind::NotRegularFile;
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
