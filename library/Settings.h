// The remembered picture-set choice: a position in the sorted set list, kept in the settings file.
#pragma once

#include "FileError.h"
#include "GameFolders.h"

#include <QString>

constexpr char kSettingsFileName[] = "zapamo.ini";

// -1 when nothing is remembered or the stored value is not a number.
int ReadRememberedSet(const QString& settingsPath);
// A file far too large to be a settings file is read as remembering nothing and never written, so
// that nothing reads or writes gigabytes; the error a save there would throw says so without trying.
bool IsOversizedSettingsFile(const QString& settingsPath);
FileError OversizedSettingsError(const QString& settingsPath);

// Keeps every other section, key and comment of the file. Throws FileError.
void WriteRememberedSet(const QString& settingsPath, int index);
// An installed game makes its private settings folder with the first save; a folder that cannot be made
// shows as the write's own failure.
void PrepareSettingsFolder(const GameFolders& folders);
// Writes the choice into the game's settings file.
void SaveRememberedSet(const GameFolders& folders, int index);
