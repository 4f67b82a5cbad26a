// Any settings file, however odd, reads without failing and saves the choice so that it reads back,
// keeping every other line.
#include "IniFile.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray content(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    IniFile file(QString(), content);
    file.ReadInteger("Form1", "CB", -1);

    const int chosen = size > 0 ? data[0] - 100 : 7;
    file.WriteInteger("Form1", "CB", chosen);
    const QByteArray saved = file.Content();
    if (IniFile(QString(), saved).ReadInteger("Form1", "CB", -1) != chosen)
        std::abort();
    // A save changes one line or adds at most a section and a key.
    const qsizetype before = IniFile(QString(), content).Content().count('\n');
    const qsizetype after = saved.count('\n');
    if (after < before || after > before + 2)
        std::abort();
    return 0;
}
