// The remembered picture-set choice: a position in the sorted set list, kept in the settings file.
#include "Settings.h"

#include "IniFile.h"
#include "SetNameCode.h"

#include <QFileInfo>

namespace {
const QByteArray kSection = "Form1";
const QByteArray kSetKey = "CB";
// Written as the best results write it, so case keeps "Abeceda" and "abeceda" apart.
const QByteArray kSetNameKey = "SetName";
const QByteArray kOneSwitchKey = "OneSwitch";
const QByteArray kScanStepKey = "ScanStepMs";
// Lies outside every list, so a missing position and a stored -1 both read back as no choice.
constexpr int kNoSet = -1;
} // namespace

RememberedChoice ReadRememberedChoice(const QString& settingsPath)
{
    const IniFile file(settingsPath);
    RememberedChoice remembered;
    remembered.index = file.ReadInteger(kSection, kSetKey, kNoSet);
    // A name that fails to decode is emptied, which makes RememberedSetIndex fall back on the
    // position.
    if (!DecodedSetName(file.ReadString(kSection, kSetNameKey, {}), remembered.name))
        remembered.name.clear();
    // Only a stored 1 means on; a missing key, 0 or 2 all read as off.
    remembered.oneSwitch.on = file.ReadInteger(kSection, kOneSwitchKey, 0) == 1;
    // The step is not checked here: OneSwitchPlay::Restore takes the default for one its menu does
    // not offer.
    remembered.oneSwitch.stepMs = file.ReadInteger(kSection, kScanStepKey, OneSwitchChoice::kDefaultStepMs);
    return remembered;
}

int RememberedSetIndex(const QStringList& listedNames, const RememberedChoice& remembered)
{
    // The match is exact, case included. With "Abeceda" and "Zvířata" listed, the name "Zvířata"
    // and position 0 give 1; an unlisted name gives -1, and so position 0.
    const int named = remembered.name.isEmpty() ? -1 : static_cast<int>(listedNames.indexOf(remembered.name));
    return named >= 0 ? named : remembered.index;
}

bool IsOversizedSettingsFile(const QString& settingsPath)
{
    const QFileInfo file(settingsPath);
    // A missing file or a folder is not oversized, whatever size is reported for it.
    return file.isFile() && IsOversizedIniFile(file.size());
}

FileError OversizedSettingsError(const QString& settingsPath)
{
    return OversizedIniFileError(settingsPath);
}

void WriteRememberedSet(const QString& settingsPath, int index, const QString& name, const OneSwitchChoice& oneSwitch)
{
    IniFile file(settingsPath);
    file.WriteInteger(kSection, kSetKey, index);
    if (name.isEmpty())
        file.DeleteKey(kSection, kSetNameKey);
    else
        file.WriteString(kSection, kSetNameKey, EncodedSetName(name));
    // Off is kept as no key at all, which relies on the reader's default of 0.
    if (oneSwitch.on)
        file.WriteInteger(kSection, kOneSwitchKey, 1);
    else
        file.DeleteKey(kSection, kOneSwitchKey);
    if (oneSwitch.stepMs != OneSwitchChoice::kDefaultStepMs)
        file.WriteInteger(kSection, kScanStepKey, oneSwitch.stepMs);
    else
        file.DeleteKey(kSection, kScanStepKey);
    file.Save();
}

void SaveRememberedSet(const GameFolders& folders, int index, const QString& name, const OneSwitchChoice& oneSwitch)
{
    // Has to come before the write, as no file can be created in a folder that does not exist.
    PrepareFolderOf(folders, folders.settingsPath);
    WriteRememberedSet(folders.settingsPath, index, name, oneSwitch);
}
