// The folder convention for picture sets: set folders in a place such as the program's folder, faces and
// a back in each.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// File attribute bits as the listings test them; on Linux they are derived from the file's type,
// a leading dot (hidden) and the owner's write bit (read-only).
enum FileAttribute : unsigned {
    faReadOnly = 0x01,
    faHidden = 0x02,
    faSysFile = 0x04,
    faVolumeId = 0x08,
    faDirectory = 0x10,
    faArchive = 0x20,
    faDevice = 0x40, // never given to an entry here
};

// Faces may be hidden but never read-only; set folders must be plain folders.
constexpr unsigned kPictureMask = faHidden | faArchive | faDevice;
constexpr unsigned kSetFolderMask = faDirectory;

// The bundled set a first start deals.
constexpr char kDefaultSetName[] = "abeceda";
constexpr char kBackPictureName[] = "_o.jpg";
constexpr char kPicturePattern[] = "*.jpg";
constexpr char kSetPattern[] = "*.*";

struct DirectoryEntry {
    QString name;
    unsigned attributes;
};

// The entries of the pattern's folder whose names match its wildcard (without regard to case),
// in one fixed order. A folder that does not exist lists nothing.
std::vector<DirectoryEntry> ListDirectory(const QString& pattern);

// Only the lowest eight bits count, and each of them must be named by the mask.
bool PassesAttributeTest(unsigned attributes, unsigned mask);

// A set folder's pictures, from one listing of the pattern: the faces in the order they are counted
// from 1, and the back's file name, "_o.jpg" in any case (empty when the folder has none).
struct SetPictures {
    QStringList faces;
    QString back;
};
SetPictures ListSetPictures(const QString& pattern);
int CountPictures(const QString& pattern);
// The pictures that would be faces but for being read-only, to say why a set has fewer than it seems to.
int CountReadOnlyPictures(const QString& pattern);
// Stores the n-th of the listed faces in name; leaves name alone when there are fewer than n.
void FindPicture(const QStringList& faces, int n, QString& name);
QStringList ListSetFolders(const QString& pattern);

// A listed picture set: its name in the list and the folder it lives in, ending with a slash.
struct PictureSet {
    QString name;
    QString folder;
};
// The set folders of every place (each ending with a slash), every name once, in name order: a set in a
// later place takes the place of a same-named one in an earlier, so a user's own set replaces a shipped one.
std::vector<PictureSet> ListPictureSets(const QStringList& places);
