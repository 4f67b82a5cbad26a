// A Windows INI file, read and edited line by line so that everything left untouched stays as it was.
#pragma once

#include "FileError.h"

#include <QByteArray>
#include <QString>

#include <vector>

// No settings file comes near this size; a larger file is no INI file of ours.
constexpr qint64 kMaxIniFileBytes = 16 * 1024 * 1024;

class IniFile {
public:
    // A missing or unreadable file reads as empty, and so does one over kMaxIniFileBytes.
    explicit IniFile(QString path);
    // The file as if it held this content.
    IniFile(QString path, const QByteArray& content);

    // Section and key names are compared without regard to case; the first match wins.
    QByteArray ReadString(const QByteArray& section, const QByteArray& key, const QByteArray& fallback) const;
    // Decimal, or hexadecimal after "$" or "0x"; anything else gives the fallback.
    int ReadInteger(const QByteArray& section, const QByteArray& key, int fallback) const;

    // Changes the value in memory, adding the key or the section when missing.
    void WriteInteger(const QByteArray& section, const QByteArray& key, int value);
    void WriteString(const QByteArray& section, const QByteArray& key, const QByteArray& value);
    // Removes every line of the key in the section, so that no later one takes its place.
    void DeleteKey(const QByteArray& section, const QByteArray& key);
    // The lines between the section's header and the next one, blank lines left out; none without the section.
    std::vector<QByteArray> SectionLines(const QByteArray& section) const;
    // Puts these lines in place of the section's own, adding the section at the end when missing.
    void ReplaceSection(const QByteArray& section, const std::vector<QByteArray>& texts);
    // What Save writes.
    QByteArray Content() const;
    // Replaces the file at once, so a failed write leaves the old file whole; a file over
    // kMaxIniFileBytes is never replaced. Throws FileError on failure.
    void Save() const;

private:
    // A line keeps its own ending: "\r\n", "\n", or none for a last line without one.
    struct Line {
        QByteArray text;
        QByteArray ending;
    };

    int findSection(const QByteArray& section) const;
    int findKey(int sectionLine, const QByteArray& key) const;
    int endOfSection(int sectionLine) const;
    void insertLines(int at, const std::vector<QByteArray>& texts);

    QString path;
    std::vector<Line> lines;
    // The ending most lines have, for lines the game adds.
    QByteArray usualEnding;
};

bool IsOversizedIniFile(qint64 size);
// What saving into a file over kMaxIniFileBytes throws.
FileError OversizedIniFileError(const QString& path);

// Parses a whole value as the INI reader does; false when it is not a 32-bit integer.
bool ParseIniInteger(const QByteArray& text, int& value);
