// Where the game finds its picture sets and keeps its settings and best results. A program folder the
// running user may write is a portable game: sets, settings and results beside the program, and nothing
// anywhere else. Any other (an installed game) keeps its shipped sets beside the program, read-only, and
// each user's own sets, settings and results in the user's XDG base folders.
#pragma once

#include <QString>
#include <QStringList>

struct GameFolders {
    QString programFolder;
    // The user's own set folder; empty for a portable game.
    QString userSets;
    QString settingsPath;
    QString bestResultsPath;

    bool Portable() const { return userSets.isEmpty(); }
    // The folders sets are listed from, lowest precedence first; each ends with a slash.
    QStringList SetPlaces() const;
};

// The folders for a program in programFolder (ending with a slash), decided by whether the effective
// user may write there now; the XDG folders come from XDG_DATA_HOME, XDG_CONFIG_HOME, XDG_STATE_HOME
// and HOME.
GameFolders FoldersFor(const QString& programFolder);
// The same folders, with an installed game's own set folder made at once, so that it is there to be
// found and filled.
GameFolders SetUpFolders(const QString& programFolder);

// Makes the folder and any missing parents, private to the user as the XDG standard asks; true when
// the folder is there afterwards.
bool MakePrivateFolder(const QString& path);
// An installed game makes a file's private folder with the file's first write; a folder that cannot be
// made shows as the write's own failure.
void PrepareFolderOf(const GameFolders& folders, const QString& filePath);
