// A Windows INI file, read and edited line by line so that everything left untouched stays as it was.
#include "IniFile.h"

#include "FileError.h"
#include "RegularFile.h"

#include <QFile>
#include <QSaveFile>

#include <cerrno>
#include <cstdint>
#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

namespace {

bool isComment(const QByteArray& trimmed)
{
    return trimmed.startsWith(';');
}

bool isSectionHeader(const QByteArray& trimmed)
{
    return trimmed.startsWith('[');
}

QByteArray sectionName(const QByteArray& trimmed)
{
    const qsizetype close = trimmed.indexOf(']');
    return trimmed.mid(1, close < 0 ? -1 : close - 1).trimmed();
}

bool sameName(const QByteArray& a, const QByteArray& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// A value in matching quotes is read without them.
QByteArray unquoted(const QByteArray& value)
{
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        return value.mid(1, value.size() - 2);
    return value;
}

// The digit's value, or 99 for a character that is no digit in any base used here.
int digitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return 99;
}

bool parseDigits(const QByteArray& digits, int base, std::uint64_t limit, std::uint64_t& result)
{
    if (digits.isEmpty())
        return false;
    result = 0;
    for (const char c : digits) {
        const int digit = digitValue(c);
        if (digit >= base)
            return false;
        result = result * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
        if (result > limit)
            return false;
    }
    return true;
}

// A FIFO or a device in the file's place reads as no file: reading it could wait or go on for ever. So
// does a file far larger than any INI file, which is read no further than the limit.
QByteArray readIfPresent(const QString& path)
{
    const RegularFile regular(path);
    QFile file;
    if (!regular.IsOpen() || IsOversizedIniFile(regular.Size())
        || !file.open(regular.Descriptor(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        return {};
    const QByteArray content = file.read(kMaxIniFileBytes + 1);
    return content.size() > kMaxIniFileBytes ? QByteArray() : content;
}

// CRLF when more lines end so than with a bare LF; LF in a file without either.
QByteArray usualLineEnding(const QByteArray& content)
{
    const qsizetype crlf = content.count("\r\n");
    return crlf > content.count('\n') - crlf ? QByteArray("\r\n") : QByteArray("\n");
}

[[noreturn]] void failToWrite(const QString& path, FileError::Kind kind, const QString& reason = QString(),
                              qint64 limit = 0)
{
    throw FileError(FileError::Action::SaveSettings, kind, path, reason, limit);
}

// The file a save replaces, through any links; false when there is none yet.
bool existingTarget(const QString& path, struct stat& target)
{
    if (::stat(QFile::encodeName(path).constData(), &target) == 0)
        return true;
    if (errno != ENOENT)
        failToWrite(path, FileError::Kind::CannotWrite, QString::fromLocal8Bit(std::strerror(errno)));
    return false;
}

// The new file takes the old one's place as it was: its owner and group where the system lets us
// give them (root may; others keep their own), then its mode, which a change of owner may clear.
void keepOwnerAndMode(const QSaveFile& file, const struct stat& target)
{
    const int descriptor = file.handle();
    if (::fchown(descriptor, target.st_uid, target.st_gid) != 0)
        static_cast<void>(::fchown(descriptor, static_cast<uid_t>(-1), target.st_gid));
    static_cast<void>(::fchmod(descriptor, target.st_mode & 07777));
}

} // namespace

bool IsOversizedIniFile(qint64 size)
{
    return size > kMaxIniFileBytes;
}

FileError OversizedIniFileError(const QString& path)
{
    return {FileError::Action::SaveSettings, FileError::Kind::FileTooLarge, path, QString(), kMaxIniFileBytes};
}

bool ParseIniInteger(const QByteArray& text, int& value)
{
    QByteArray rest = text;
    const bool negative = rest.startsWith('-');
    if (negative || rest.startsWith('+'))
        rest = rest.mid(1);

    std::uint64_t magnitude = 0;
    if (rest.startsWith('$') || rest.startsWith("0x") || rest.startsWith("0X")) {
        // Hexadecimal spans the full 32 bits, so $FFFFFFFF reads as -1.
        if (!parseDigits(rest.mid(rest.startsWith('$') ? 1 : 2), 16, 0xFFFFFFFFu, magnitude))
            return false;
        const auto bits = static_cast<std::uint32_t>(magnitude);
        value = static_cast<int>(negative ? 0u - bits : bits);
        return true;
    }
    const std::uint64_t limit = negative ? 2147483648u : 2147483647u;
    if (!parseDigits(rest, 10, limit, magnitude))
        return false;
    value = negative ? static_cast<int>(-static_cast<std::int64_t>(magnitude)) : static_cast<int>(magnitude);
    return true;
}

IniFile::IniFile(QString path)
    : IniFile(path, readIfPresent(path))
{
}

IniFile::IniFile(QString path, const QByteArray& content)
    : path(std::move(path)), usualEnding(usualLineEnding(content))
{
    qsizetype start = 0;
    while (start < content.size()) {
        const qsizetype newline = content.indexOf('\n', start);
        const qsizetype end = newline < 0 ? content.size() : newline;
        const bool crlf = newline > start && content[newline - 1] == '\r';
        const QByteArray text = content.mid(start, end - start - (crlf ? 1 : 0));
        lines.push_back({text, newline < 0 ? QByteArray() : crlf ? QByteArray("\r\n") : QByteArray("\n")});
        start = end + 1;
    }
}

QByteArray IniFile::ReadString(const QByteArray& section, const QByteArray& key, const QByteArray& fallback) const
{
    const int keyLine = findKey(findSection(section), key);
    if (keyLine < 0)
        return fallback;
    const QByteArray& text = lines[keyLine].text;
    return unquoted(text.mid(text.indexOf('=') + 1).trimmed());
}

int IniFile::ReadInteger(const QByteArray& section, const QByteArray& key, int fallback) const
{
    int value = 0;
    return ParseIniInteger(ReadString(section, key, QByteArray()), value) ? value : fallback;
}

void IniFile::WriteInteger(const QByteArray& section, const QByteArray& key, int value)
{
    WriteString(section, key, QByteArray::number(value));
}

void IniFile::WriteString(const QByteArray& section, const QByteArray& key, const QByteArray& value)
{
    const QByteArray text = key + '=' + value;
    const int sectionLine = findSection(section);
    if (sectionLine < 0) {
        insertLines(static_cast<int>(lines.size()), {'[' + section + ']', text});
        return;
    }
    const int keyLine = findKey(sectionLine, key);
    if (keyLine >= 0) {
        const QByteArray& old = lines[keyLine].text;
        lines[keyLine].text = old.left(old.indexOf('=')).trimmed() + '=' + value;
        return;
    }
    insertLines(endOfSection(sectionLine), {text});
}

// A file that ended without a line ending still does.
void IniFile::DeleteKey(const QByteArray& section, const QByteArray& key)
{
    const int sectionLine = findSection(section);
    for (int keyLine = findKey(sectionLine, key); keyLine >= 0; keyLine = findKey(sectionLine, key)) {
        const bool lastLineWithoutEnding = keyLine + 1 == static_cast<int>(lines.size()) && lines.back().ending.isEmpty();
        lines.erase(lines.begin() + keyLine);
        if (lastLineWithoutEnding)
            lines.back().ending.clear();
    }
}

std::vector<QByteArray> IniFile::SectionLines(const QByteArray& section) const
{
    std::vector<QByteArray> texts;
    const int sectionLine = findSection(section);
    if (sectionLine < 0)
        return texts;
    const int end = endOfSection(sectionLine);
    for (int i = sectionLine + 1; i < end; ++i) {
        if (!lines[i].text.trimmed().isEmpty())
            texts.push_back(lines[i].text);
    }
    return texts;
}

// A file that ended without a line ending still does.
void IniFile::ReplaceSection(const QByteArray& section, const std::vector<QByteArray>& texts)
{
    const int sectionLine = findSection(section);
    if (sectionLine < 0) {
        std::vector<QByteArray> added{'[' + section + ']'};
        added.insert(added.end(), texts.begin(), texts.end());
        insertLines(static_cast<int>(lines.size()), added);
        return;
    }
    const int end = endOfSection(sectionLine);
    const bool lastLineWithoutEnding =
        end > sectionLine + 1 && end == static_cast<int>(lines.size()) && lines.back().ending.isEmpty();
    lines.erase(lines.begin() + sectionLine + 1, lines.begin() + end);
    insertLines(sectionLine + 1, texts);
    if (lastLineWithoutEnding)
        lines.back().ending.clear();
}

QByteArray IniFile::Content() const
{
    QByteArray content;
    for (const Line& line : lines)
        content += line.text + line.ending;
    return content;
}

// A linked file is written through its link, which stays; the new content goes into a temporary file
// beside the target, renamed over it once whole. A FIFO or a device in the target's place is never
// replaced, nor is a file too large to have been read, whose content would be lost.
void IniFile::Save() const
{
    struct stat target {};
    const bool replacing = existingTarget(path, target);
    if (replacing && !S_ISREG(target.st_mode))
        failToWrite(path, FileError::Kind::NotRegularFile);
    if (replacing && IsOversizedIniFile(target.st_size))
        throw OversizedIniFileError(path);
    const QByteArray content = Content();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        failToWrite(path, FileError::Kind::CannotWrite, file.errorString());
    if (replacing)
        keepOwnerAndMode(file, target);
    if (file.write(content) != content.size() || !file.commit())
        failToWrite(path, FileError::Kind::CannotWrite, file.errorString());
}

int IniFile::findSection(const QByteArray& section) const
{
    for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
        const QByteArray trimmed = lines[i].text.trimmed();
        if (isSectionHeader(trimmed) && sameName(sectionName(trimmed), section))
            return i;
    }
    return -1;
}

int IniFile::findKey(int sectionLine, const QByteArray& key) const
{
    if (sectionLine < 0)
        return -1;
    for (int i = sectionLine + 1; i < static_cast<int>(lines.size()); ++i) {
        const QByteArray trimmed = lines[i].text.trimmed();
        if (isSectionHeader(trimmed))
            break;
        const qsizetype equals = trimmed.indexOf('=');
        if (!isComment(trimmed) && equals > 0 && sameName(trimmed.left(equals).trimmed(), key))
            return i;
    }
    return -1;
}

// New lines take the file's usual ending. After a last line without an ending they go on a line of their
// own, and the file still ends as it did, without one.
void IniFile::insertLines(int at, const std::vector<QByteArray>& texts)
{
    if (texts.empty())
        return;
    std::vector<Line> added;
    for (const QByteArray& text : texts)
        added.push_back({text, usualEnding});
    if (at > 0 && lines[at - 1].ending.isEmpty()) {
        lines[at - 1].ending = usualEnding;
        added.back().ending.clear();
    }
    lines.insert(lines.begin() + at, added.begin(), added.end());
}

// The line after the section's last non-blank line, where a new key belongs.
int IniFile::endOfSection(int sectionLine) const
{
    int end = sectionLine + 1;
    for (int i = sectionLine + 1; i < static_cast<int>(lines.size()); ++i) {
        const QByteArray trimmed = lines[i].text.trimmed();
        if (isSectionHeader(trimmed))
            break;
        if (!trimmed.isEmpty())
            end = i + 1;
    }
    return end;
}
