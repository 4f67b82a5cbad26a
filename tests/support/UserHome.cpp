// A throw-away home for the user who runs the game, with HOME and the XDG base folders set to match.
#include "support/UserHome.h"

#include "support/ProgramFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <stdexcept>

namespace {

// Points the process environment at a temporary home and puts the old values back on destruction.
// The constructor saves the variables, works out the data, config and state folders, and then
// exports them, and the other methods build their paths from those three folders. The environment
// belongs to the whole process, so instances that overlap must end in reverse order of their
// making.
constexpr const char* kVariables[] = {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME"};

// Unset and empty stay apart: nullopt means the variable did not exist, and setVariable then
// removes it again instead of leaving it empty.
std::optional<QByteArray> variable(const char* name)
{
    if (!qEnvironmentVariableIsSet(name))
        return std::nullopt;
    return qgetenv(name);
}

void setVariable(const char* name, const std::optional<QByteArray>& value)
{
    if (value)
        qputenv(name, *value);
    else
        qunsetenv(name);
}

} // namespace

UserHome::UserHome(Xdg xdg)
{
    if (!dir.isValid())
        throw std::runtime_error("cannot make a home folder");
    // Saving has to come before the first setVariable below, or the destructor would restore the
    // throw-away values.
    for (const char* name : kVariables)
        saved.push_back({name, variable(name)});
    const bool named = xdg == Xdg::Named;
    // The unnamed folders are the defaults of the XDG specification, so a program that falls back
    // on HOME arrives at the same paths as these members.
    dataHome = path() + (named ? QStringLiteral("data/") : QStringLiteral(".local/share/"));
    configHome = path() + (named ? QStringLiteral("config/") : QStringLiteral(".config/"));
    stateHome = path() + (named ? QStringLiteral("state/") : QStringLiteral(".local/state/"));
    setVariable("HOME", QFile::encodeName(dir.path()));
    setVariable("XDG_DATA_HOME", named ? std::optional(QFile::encodeName(dataHome)) : std::nullopt);
    setVariable("XDG_CONFIG_HOME", named ? std::optional(QFile::encodeName(configHome)) : std::nullopt);
    setVariable("XDG_STATE_HOME", named ? std::optional(QFile::encodeName(stateHome)) : std::nullopt);
}

UserHome::~UserHome()
{
    for (const SavedVariable& variable : saved)
        setVariable(variable.name, variable.value);
}

QString UserHome::addSet(const QString& name, int faces, int pictureSize) const
{
    const QString folder = setFolder() + name + u'/';
    WritePictureSet(folder, faces, pictureSize);
    return folder;
}

void UserHome::writeSettings(const QByteArray& content) const
{
    // The constructor creates no folders below the home, so the config folder is made on the first
    // write.
    QDir().mkpath(configFolder());
    QFile file(settingsPath());
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        throw std::runtime_error("cannot write the user's settings");
}

QByteArray UserHome::readSettings() const
{
    QFile file(settingsPath());
    // The marker tells a file that is not there from one that exists but is empty.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QStringList UserHome::snapshot() const
{
    QStringList entries;
    // Hidden is needed because the default folders, .local and .config, begin with a dot.
    QDirIterator walk(dir.path(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                      QDirIterator::Subdirectories);
    while (walk.hasNext()) {
        const QFileInfo entry(walk.next());
        // The home's own path is cut off, so entries start with a slash, and the mode is written
        // in hexadecimal.
        entries.append(QStringLiteral("%1 %2 %3 %4")
                           .arg(entry.filePath().mid(dir.path().size()))
                           .arg(entry.size())
                           .arg(static_cast<int>(entry.permissions()), 0, 16)
                           .arg(entry.lastModified().toMSecsSinceEpoch()));
    }
    // QDirIterator promises no order, so sorting makes two snapshots comparable with a plain ==.
    entries.sort();
    return entries;
}
