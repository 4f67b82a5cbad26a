// The remembered picture-set choice, kept in the settings file: a position in the sorted set list, as
// always, and the set's name, which still names it after other sets came or went; and beside it, how
// play with one switch was left.
#pragma once

#include "FileError.h"
#include "GameFolders.h"

#include <QString>
#include <QStringList>

constexpr char kSettingsFileName[] = "zapamo.ini";

// Play with one switch, remembered beside the set: whether it is on, and the scan's step. The file keeps
// only what differs from these defaults, so a game never played so writes the file as it always did.
struct OneSwitchChoice {
    static constexpr int kDefaultStepMs = 1500;
    bool on = false;
    int stepMs = kDefaultStepMs;
    bool operator==(const OneSwitchChoice&) const = default;
};

// The choice as the file keeps it, read in one go: the position is -1 when nothing is remembered or the
// stored value is not a number, and the name empty when none is, as in files written before names were.
struct RememberedChoice {
    int index = -1;
    QString name;
    OneSwitchChoice oneSwitch;
};
RememberedChoice ReadRememberedChoice(const QString& settingsPath);
// The set to start with, as a position in the sorted list: the remembered name while it is listed, else
// the remembered position (which may lie outside the list).
int RememberedSetIndex(const QStringList& listedNames, const RememberedChoice& remembered);
// A file far too large to be a settings file is read as remembering nothing and never written, so
// that nothing reads or writes gigabytes; the error a save there would throw says so without trying.
bool IsOversizedSettingsFile(const QString& settingsPath);
FileError OversizedSettingsError(const QString& settingsPath);

// Keeps every other section, key and comment of the file. Throws FileError.
// Without a name (nothing selected) no name is kept, so that a name written before cannot outlive the choice.
void WriteRememberedSet(const QString& settingsPath, int index, const QString& name = {}, const OneSwitchChoice& oneSwitch = {});
// Writes the choice into the game's settings file.
void SaveRememberedSet(const GameFolders& folders, int index, const QString& name = {}, const OneSwitchChoice& oneSwitch = {});
