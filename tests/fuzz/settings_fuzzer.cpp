// Any settings file, however odd, reads without failing and saves the choice so that it reads back,
// keeping every byte outside the remembered line.
#include "IniFile.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

// What the save took out of the file: the bytes between the longest common start and end.
QByteArray removedPart(const QByteArray& before, const QByteArray& after)
{
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype head = 0;
    while (head < shorter && before[head] == after[head])
        ++head;
    qsizetype tail = 0;
    while (tail < shorter - head && before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    return before.mid(head, before.size() - head - tail);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray content(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    IniFile file(QString(), content);
    file.ReadInteger("Form1", "CB", -1);
    if (file.Content() != content)
        std::abort();

    const int chosen = size > 0 ? data[0] - 100 : 7;
    file.WriteInteger("Form1", "CB", chosen);
    const QByteArray saved = file.Content();
    if (IniFile(QString(), saved).ReadInteger("Form1", "CB", -1) != chosen)
        std::abort();
    // A save rewrites part of one line, or adds at most a section and a key.
    if (removedPart(content, saved).contains('\n'))
        std::abort();
    const qsizetype before = content.count('\n');
    const qsizetype after = saved.count('\n');
    if (after < before || after > before + 2)
        std::abort();
    return 0;
}
