// The remembered picture-set choice: a position in the sorted set list, kept in the settings file.
#include "library/Settings.h"

#include "library/IniFile.h"

namespace {
const QByteArray kSection = "Form1";
const QByteArray kSetKey = "CB";
constexpr int kNoSet = -1;
} // namespace

int ReadRememberedSet(const QString& settingsPath)
{
    return IniFile(settingsPath).ReadInteger(kSection, kSetKey, kNoSet);
}

void WriteRememberedSet(const QString& settingsPath, int index)
{
    IniFile file(settingsPath);
    file.WriteInteger(kSection, kSetKey, index);
    file.Save();
}
