// What went wrong with a file, as data: the sentence a person reads is worded where the error is shown,
// so the rooms that raise it know nothing of languages or windows.
#include "FileError.h"

#include <QFile>

FileError::FileError(Action action, Kind kind, QString path, QString reason, qint64 limit)
    : action(action), kind(kind), path(std::move(path)), reason(std::move(reason)), limit(limit),
      encodedPath(QFile::encodeName(this->path))
{
}
