// A throw-away program folder: where the executable would be, with picture sets made to order.
#pragma once

#include <QColor>
#include <QString>
#include <QTemporaryDir>

// A set folder (ending with a slash) with its back picture and faces named face01.jpg, face02.jpg ...,
// each in its own colour.
void WritePictureSet(const QString& setFolder, int faces, int pictureSize = 16);

class ProgramFolder {
public:
    ProgramFolder();

    QString path() const { return dir.path() + u'/'; }
    QString exeName() const { return path() + QStringLiteral("zapamo"); }
    QString settingsPath() const { return path() + QStringLiteral("zapamo.ini"); }
    QString bestResultsPath() const { return path() + QStringLiteral("vysledky.ini"); }

    // A set folder beside the program, written by WritePictureSet.
    QString addSet(const QString& name, int faces, int pictureSize = 16);
    void writeSettings(const QByteArray& content) const;
    QByteArray readSettings() const;
    void writeBestResults(const QByteArray& content) const;
    QByteArray readBestResults() const;

    // The colour that face number n of a set is drawn in.
    static QColor faceColour(int n);

private:
    QTemporaryDir dir;
};
