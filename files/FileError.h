// What went wrong with a file, as data: the sentence a person reads is worded where the error is shown,
// so the rooms that raise it know nothing of languages or windows.
#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

class FileError : public std::exception {
public:
    // What the program was doing with the file.
    enum class Action { LoadPicture, SaveSettings, AddSet };
    enum class Kind {
        CannotOpen,       // reason: the system's
        NotRegularFile,   // a FIFO, a device, a socket or a folder in the file's place
        FileTooLarge,     // limit: bytes
        NotAPicture,      // reason: the decoder's, for a file that is no JPEG or is broken
        PictureTooLarge,  // limit: pixels
        TooManyScans,     // limit: scans of a progressive file
        CannotWrite,      // reason: the system's, when it gave one
    };

    FileError(Action action, Kind kind, QString path, QString reason = QString(), qint64 limit = 0);

    Action action;
    Kind kind;
    QString path;
    QString reason;
    qint64 limit;

    // The file's path, for logs; never shown to a person as it stands.
    const char* what() const noexcept override { return encodedPath.constData(); }

private:
    QByteArray encodedPath;
};
