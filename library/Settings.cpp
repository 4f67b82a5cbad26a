// The remembered picture-set choice: a position in the sorted set list, kept in the settings file.
#include "Settings.h"

#include "IniFile.h"

#include <QFileInfo>

namespace {
const QByteArray kSection = "Form1";
const QByteArray kSetKey = "CB";
constexpr int kNoSet = -1;
} // namespace

int ReadRememberedSet(const QString& settingsPath)
{
    return IniFile(settingsPath).ReadInteger(kSection, kSetKey, kNoSet);
}

bool IsOversizedSettingsFile(const QString& settingsPath)
{
    const QFileInfo file(settingsPath);
    return file.isFile() && IsOversizedIniFile(file.size());
}

FileError OversizedSettingsError(const QString& settingsPath)
{
    return OversizedIniFileError(settingsPath);
}

void WriteRememberedSet(const QString& settingsPath, int index)
{
    IniFile file(settingsPath);
    file.WriteInteger(kSection, kSetKey, index);
    file.Save();
}

void PrepareSettingsFolder(const GameFolders& folders)
{
    if (!folders.Portable())
        MakePrivateFolder(QFileInfo(folders.settingsPath).path());
}

void SaveRememberedSet(const GameFolders& folders, int index)
{
    PrepareSettingsFolder(folders);
    WriteRememberedSet(folders.settingsPath, index);
}
