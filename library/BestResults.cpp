// The best result of one player for each picture set and level, kept in a file of its own.
#include "BestResults.h"

#include "IniFile.h"
#include "SetNameCode.h"

namespace {

const QByteArray kSection = "BestResults";
constexpr char kLevelMark = '/';
constexpr char kValueMark = ',';

// Plain decimal digits only: a hand-edited "-1" or "$10" is no result of ours.
bool parseCount(const QByteArray& text, int& value)
{
    bool ok = !text.isEmpty() && text.size() <= 9;
    for (const char c : text)
        ok = ok && c >= '0' && c <= '9';
    value = ok ? text.toInt() : 0;
    return ok;
}

// "<name>/<level>=<attempts>,<seconds>".
bool parseEntry(const QByteArray& line, BestResultTable& table)
{
    const qsizetype equals = line.indexOf('=');
    const QByteArray key = line.left(equals).trimmed();
    const QByteArray value = line.mid(equals + 1).trimmed();
    const qsizetype levelAt = key.lastIndexOf(kLevelMark);
    const qsizetype valueAt = value.indexOf(kValueMark);
    QString name;
    int level = 0;
    BestResult result;
    if (equals < 0 || levelAt < 0 || valueAt < 0 || !DecodedSetName(key.left(levelAt), name)
        || !parseCount(key.mid(levelAt + 1), level) || !parseCount(value.left(valueAt), result.attempts)
        || !parseCount(value.mid(valueAt + 1), result.seconds))
        return false;
    // The first of two equal keys counts, as the INI reader takes it.
    table.try_emplace({name, level}, result);
    return true;
}

} // namespace

bool Beats(const BestResult& result, const std::optional<BestResult>& best)
{
    if (!best)
        return true;
    if (result.attempts != best->attempts)
        return result.attempts < best->attempts;
    return result.seconds < best->seconds;
}

std::optional<BestResult> BestOf(const BestResultTable& table, const BestResultKey& key)
{
    const auto found = table.find(key);
    return found == table.end() ? std::nullopt : std::optional<BestResult>(found->second);
}

BestResultTable ReadBestResults(const IniFile& file)
{
    BestResultTable table;
    qsizetype size = 0;
    for (const QByteArray& line : file.SectionLines(kSection)) {
        size += line.size() + 1;
        const QByteArray trimmed = line.trimmed();
        if (size > kMaxBestResultsBytes || (!trimmed.startsWith(';') && !parseEntry(trimmed, table)))
            return {};
    }
    return table;
}

BestResultTable ReadBestResults(const QString& path)
{
    return ReadBestResults(IniFile(path));
}

// A damaged section counts as results kept: the earlier ones are not brought back over it.
BestResultTable ReadBestResults(const GameFolders& folders)
{
    const IniFile kept(folders.bestResultsPath);
    if (!kept.SectionLines(kSection).empty())
        return ReadBestResults(kept);
    return ReadBestResults(folders.settingsPath);
}

void WriteBestResults(IniFile& file, const BestResultTable& table)
{
    std::vector<QByteArray> texts;
    for (const auto& [key, result] : table)
        texts.push_back(EncodedSetName(key.first) + kLevelMark + QByteArray::number(key.second) + '='
                        + QByteArray::number(result.attempts) + kValueMark + QByteArray::number(result.seconds));
    file.ReplaceSection(kSection, texts);
}

// A damaged section is read as empty, so it is written afresh with this one result.
void SaveBestResult(const GameFolders& folders, const BestResultKey& key, const BestResult& result)
{
    BestResultTable table = ReadBestResults(folders);
    table[key] = result;
    PrepareFolderOf(folders, folders.bestResultsPath);
    IniFile file(folders.bestResultsPath);
    WriteBestResults(file, table);
    file.Save();
}
