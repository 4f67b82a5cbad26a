// The folder convention for picture sets: set folders beside the executable, faces and a back in each.
#include "library/PictureSets.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace {

unsigned attributesOf(const QFileInfo& info)
{
    unsigned attributes = 0;
    if (info.isDir())
        attributes |= faDirectory;
    else if (info.isFile())
        attributes |= faArchive;
    else
        attributes |= faSysFile; // sockets, devices and broken links: never a picture nor a set
    if (info.fileName().startsWith(u'.'))
        attributes |= faHidden;
    // The mode bit, not access(): root may write anywhere, yet a file its owner cannot write is read-only.
    if (!(info.permissions() & QFileDevice::WriteOwner))
        attributes |= faReadOnly;
    return attributes;
}

QRegularExpression wildcardExpression(const QString& wildcard)
{
    // "*.*" names every entry, dotted or not, as it always has on the desktop this game comes from.
    const QString effective = wildcard == QLatin1String(kSetPattern) ? QStringLiteral("*") : wildcard;
    return QRegularExpression(QRegularExpression::wildcardToRegularExpression(effective),
                              QRegularExpression::CaseInsensitiveOption);
}

QStringList facePictureNames(const QString& pattern)
{
    QStringList names;
    for (const DirectoryEntry& entry : ListDirectory(pattern)) {
        if (PassesAttributeTest(entry.attributes, kPictureMask)
            && entry.name.toLower() != QLatin1String(kBackPictureName))
            names.append(entry.name);
    }
    return names;
}

} // namespace

std::vector<DirectoryEntry> ListDirectory(const QString& pattern)
{
    const qsizetype slash = pattern.lastIndexOf(u'/');
    const QString folder = slash < 0 ? QStringLiteral(".") : pattern.left(slash + 1);
    const QRegularExpression wildcard = wildcardExpression(pattern.mid(slash + 1));

    std::vector<DirectoryEntry> entries;
    const QDir directory(folder);
    const auto filters = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;
    for (const QFileInfo& info : directory.entryInfoList(filters, QDir::Unsorted)) {
        if (wildcard.match(info.fileName()).hasMatch())
            entries.push_back({info.fileName(), attributesOf(info)});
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

int CountPictures(const QString& pattern)
{
    return static_cast<int>(facePictureNames(pattern).size());
}

void FindPicture(const QString& pattern, int n, QString& name)
{
    const QStringList names = facePictureNames(pattern);
    if (n >= 1 && n <= names.size())
        name = names.at(n - 1);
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
