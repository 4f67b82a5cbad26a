// The folder convention for picture sets: set folders in a place such as the program's folder, faces and
// a back in each.
#include "PictureSets.h"

#include <QByteArrayView>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <map>
#include <memory>

#include <dirent.h>
#include <sys/stat.h>

namespace {

// Links are followed: a link to a picture is a picture, and a broken link has no file to read or write.
unsigned attributesOf(int folder, const char* name)
{
    struct stat status {};
    if (::fstatat(folder, name, &status, 0) != 0)
        return faSysFile | faReadOnly;
    unsigned attributes = 0;
    if (S_ISDIR(status.st_mode))
        attributes |= faDirectory;
    else if (S_ISREG(status.st_mode))
        attributes |= faArchive;
    else
        attributes |= faSysFile; // FIFOs, sockets and devices: never a picture nor a set
    // The mode bit, not access(): root may write anywhere, yet a file its owner cannot write is read-only.
    if (!(status.st_mode & S_IWUSR))
        attributes |= faReadOnly;
    return attributes;
}

// A name Qt cannot spell exactly (not valid UTF-8) could not be opened again by the name Qt gives it.
bool spelledExactly(const QString& name, const char* raw)
{
    return QFile::encodeName(name) == QByteArrayView(raw);
}

bool isDotOrDotDot(const char* name)
{
    return name[0] == '.' && (name[1] == '\0' || (name[1] == '.' && name[2] == '\0'));
}

QRegularExpression wildcardExpression(const QString& wildcard)
{
    // "*.*" names every entry, dotted or not, as it always has on the desktop this game comes from.
    const QString effective = wildcard == QLatin1String(kSetPattern) ? QStringLiteral("*") : wildcard;
    return QRegularExpression(QRegularExpression::wildcardToRegularExpression(effective),
                              QRegularExpression::CaseInsensitiveOption);
}

} // namespace

std::vector<DirectoryEntry> ListDirectory(const QString& pattern)
{
    const qsizetype slash = pattern.lastIndexOf(u'/');
    const QString folder = slash < 0 ? QStringLiteral(".") : pattern.left(slash + 1);
    const QRegularExpression wildcard = wildcardExpression(pattern.mid(slash + 1));

    std::vector<DirectoryEntry> entries;
    const std::unique_ptr<DIR, int (*)(DIR*)> directory(::opendir(QFile::encodeName(folder).constData()), ::closedir);
    if (!directory)
        return entries;
    const int descriptor = ::dirfd(directory.get());
    while (const dirent* entry = ::readdir(directory.get())) {
        if (isDotOrDotDot(entry->d_name))
            continue;
        const QString name = QFile::decodeName(entry->d_name);
        if (!spelledExactly(name, entry->d_name) || !wildcard.match(name).hasMatch())
            continue;
        unsigned attributes = attributesOf(descriptor, entry->d_name);
        if (name.startsWith(u'.'))
            attributes |= faHidden;
        entries.push_back({name, attributes});
    }
    std::sort(entries.begin(), entries.end(),
              [](const DirectoryEntry& a, const DirectoryEntry& b) { return a.name < b.name; });
    return entries;
}

bool PassesAttributeTest(unsigned attributes, unsigned mask)
{
    const unsigned low = attributes & 0xFFu;
    return (low & mask) == low;
}

// Whatever its attributes, a file is the back when its name is "_o.jpg" but for case; the exact name
// wins over another spelling.
SetPictures ListSetPictures(const QString& pattern)
{
    const QLatin1String backName(kBackPictureName);
    SetPictures pictures;
    for (const DirectoryEntry& entry : ListDirectory(pattern)) {
        if (entry.name.compare(backName, Qt::CaseInsensitive) != 0) {
            if (PassesAttributeTest(entry.attributes, kPictureMask))
                pictures.faces.append(entry.name);
        } else if (pictures.back.isEmpty() || entry.name == backName) {
            pictures.back = entry.name;
        }
    }
    return pictures;
}

int CountPictures(const QString& pattern)
{
    return static_cast<int>(ListSetPictures(pattern).faces.size());
}

int CountReadOnlyPictures(const QString& pattern)
{
    int readOnly = 0;
    for (const DirectoryEntry& entry : ListDirectory(pattern)) {
        const bool face = entry.name.compare(QLatin1String(kBackPictureName), Qt::CaseInsensitive) != 0;
        if (face && (entry.attributes & faReadOnly) && PassesAttributeTest(entry.attributes & ~faReadOnly, kPictureMask))
            ++readOnly;
    }
    return readOnly;
}

void FindPicture(const QStringList& faces, int n, QString& name)
{
    if (n >= 1 && n <= faces.size())
        name = faces.at(n - 1);
}

QStringList ListSetFolders(const QString& pattern)
{
    QStringList folders;
    for (const DirectoryEntry& entry : ListDirectory(pattern)) {
        if (PassesAttributeTest(entry.attributes, kSetFolderMask))
            folders.append(entry.name);
    }
    return folders;
}

std::vector<PictureSet> ListPictureSets(const QStringList& places)
{
    std::map<QString, QString> folders;
    for (const QString& place : places) {
        for (const QString& name : ListSetFolders(place + QLatin1String(kSetPattern)))
            folders[name] = place + name + u'/';
    }
    std::vector<PictureSet> sets;
    for (const auto& [name, folder] : folders)
        sets.push_back({name, folder});
    return sets;
}
