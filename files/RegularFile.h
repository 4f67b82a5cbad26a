// A file opened for reading only when it is a regular file: a FIFO, a device or a folder in its
// place is refused at once instead of blocking the program or feeding it without end.
#pragma once

#include "FileError.h"

#include <QString>

class RegularFile {
public:
    explicit RegularFile(const QString& path);
    ~RegularFile();
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    bool IsOpen() const { return descriptor >= 0; }
    // Why the file could not be opened, for what the program was doing with it; only when it is not open.
    FileError Failure(FileError::Action action) const { return {action, failure, path, systemReason}; }
    int Descriptor() const { return descriptor; }
    // The size when it was opened, in bytes.
    qint64 Size() const { return size; }

private:
    QString path;
    int descriptor = -1;
    qint64 size = 0;
    FileError::Kind failure = FileError::Kind::CannotOpen;
    QString systemReason;
};
