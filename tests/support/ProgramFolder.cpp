// A throw-away program folder: where the executable would be, with picture sets made to order.
#include "support/ProgramFolder.h"

#include "support/JpegWriter.h"

#include <QDir>
#include <QFile>

#include <stdexcept>

// Gives a test a temporary directory laid out like the program's own, and fills it on request with
// generated picture sets and raw settings or result files. Writing throws on failure, so a test
// does not run on with half its input, while reading a missing file gives an empty array. The
// directory goes away with the object.
ProgramFolder::ProgramFolder()
{
    if (!dir.isValid())
        throw std::runtime_error("cannot make a temporary folder");
}

void WritePictureSet(const QString& setFolder, int faces, int pictureSize)
{
    QDir().mkpath(setFolder);
    WriteJpeg(setFolder + QStringLiteral("_o.jpg"), pictureSize, pictureSize, Qt::black);
    // Numbers are padded to two digits, so face 7 becomes face07.jpg and face 12 becomes
    // face12.jpg.
    for (int n = 1; n <= faces; ++n)
        WriteJpeg(setFolder + QStringLiteral("face%1.jpg").arg(n, 2, 10, QLatin1Char('0')), pictureSize, pictureSize,
                  ProgramFolder::faceColour(n));
}

QString ProgramFolder::addSet(const QString& name, int faces, int pictureSize)
{
    const QString folder = path() + name + u'/';
    WritePictureSet(folder, faces, pictureSize);
    return folder;
}

namespace {

void writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    // A short write counts as a failure too, since the byte count must match the content.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

// Empty when the file is missing.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

void ProgramFolder::writeSettings(const QByteArray& content) const
{
    writeFile(settingsPath(), content);
}

QByteArray ProgramFolder::readSettings() const
{
    return readFile(settingsPath());
}

void ProgramFolder::writeBestResults(const QByteArray& content) const
{
    writeFile(bestResultsPath(), content);
}

QByteArray ProgramFolder::readBestResults() const
{
    return readFile(bestResultsPath());
}

QColor ProgramFolder::faceColour(int n)
{
    // Steps of 23 degrees keep neighbouring faces apart in hue: face 1 gets 23, face 15 gets 345
    // and face 16 wraps to 8. As 23 and 360 share no factor, a hue comes back only after 360
    // faces.
    return QColor::fromHsv((n * 23) % 360, 200, 230);
}
