// A picture set made of a folder of photos, as a person leaves it: its JPEG pictures copied into a new set
// folder, which appears whole or not at all.
#pragma once

#include <QString>

#include <functional>
#include <vector>

// Why a file of the folder is not in the new set.
enum class LeftOutReason {
    NotJpeg,        // PNG, HEIC, text ...: only JPEG pictures can be played
    Folder,         // sets hold no folders
    NotRegularFile, // a FIFO, a socket, a device
    Unreadable,     // no right to read it, a broken link, a read error
    TooLarge,       // larger than the game plays
};

struct LeftOutFile {
    QString name;
    LeftOutReason reason;
};

struct NewSetResult {
    enum class Outcome {
        Added,
        Cancelled,
        NameTaken,  // something of that name appeared meanwhile; nothing was replaced
        NoPictures, // the folder has no JPEG picture to play
    };
    Outcome outcome = Outcome::Added;
    int pictures = 0; // the faces copied
    std::vector<LeftOutFile> leftOut;
};

// Told the bytes copied so far and in all; returns false to cancel.
using CopyProgress = std::function<bool(qint64 done, qint64 total)>;

// What keeps a set folder of this name from being made and listed, if anything.
enum class SetNameProblem { None, Hidden, Slash, Impossible };
SetNameProblem SetNameProblemOf(const QString& name);
// Whether anything (a set, a file, a broken link) already has this name in the place.
bool IsNameTaken(const QString& place, const QString& name);

// Copies the folder's JPEG pictures (".jpg" and ".jpeg" in any case, stored as ".jpg", writable, bytes as
// they are), its back picture and its pairs file into place + name, ending with a slash. The copy is made
// in a hidden folder of the place and renamed at the end, never over anything. Throws FileError when the
// place cannot be written.
NewSetResult MakeSetFromFolder(const QString& sourceFolder, const QString& place, const QString& name,
                               const CopyProgress& progress);
