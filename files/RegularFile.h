// A file opened for reading only when it is a regular file: a FIFO, a device or a folder in its
// place is refused at once instead of blocking the program or feeding it without end.
#pragma once

#include <QString>

class RegularFile {
public:
    explicit RegularFile(const QString& path);
    ~RegularFile();
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;

    bool IsOpen() const { return descriptor >= 0; }
    // Why the file could not be opened, such as "not a regular file"; empty when it is open.
    const QString& Error() const { return error; }
    int Descriptor() const { return descriptor; }
    // The size when it was opened, in bytes.
    qint64 Size() const { return size; }

private:
    int descriptor = -1;
    qint64 size = 0;
    QString error;
};
