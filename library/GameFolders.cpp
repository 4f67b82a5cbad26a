// Where the game finds its picture sets and keeps its settings: beside the program, or in the user's folders.
#include "GameFolders.h"

#include "BestResults.h"
#include "Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr char kUserFolderName[] = "zapamo";
constexpr mode_t kPrivateFolderMode = 0700;

// The kernel's answer for the effective user: write bits alone cannot tell, as an installed program
// folder belongs to root with its owner's write bit set; this also counts ACLs, read-only mounts and
// root's capabilities (the effective ones, so that a test can drop them).
bool writableByUser(const QString& folder)
{
    return ::faccessat(AT_FDCWD, QFile::encodeName(folder).constData(), W_OK, AT_EACCESS) == 0;
}

// An XDG base folder: the variable when it holds an absolute path (the standard ignores any other),
// else its default under HOME.
QString baseFolder(const char* variable, const QString& defaultUnderHome)
{
    const QString value = qEnvironmentVariable(variable);
    return QDir::isAbsolutePath(value) ? value : QDir::homePath() + u'/' + defaultUnderHome;
}

QString userFolderIn(const QString& base)
{
    return QDir::cleanPath(base) + u'/' + QLatin1String(kUserFolderName) + u'/';
}

} // namespace

QStringList GameFolders::SetPlaces() const
{
    return Portable() ? QStringList{programFolder} : QStringList{programFolder, userSets};
}

GameFolders FoldersFor(const QString& programFolder)
{
    if (writableByUser(programFolder))
        return {programFolder, QString(), programFolder + QLatin1String(kSettingsFileName),
                programFolder + QLatin1String(kBestResultsFileName)};
    return {programFolder, userFolderIn(baseFolder("XDG_DATA_HOME", QStringLiteral(".local/share"))),
            userFolderIn(baseFolder("XDG_CONFIG_HOME", QStringLiteral(".config"))) + QLatin1String(kSettingsFileName),
            userFolderIn(baseFolder("XDG_STATE_HOME", QStringLiteral(".local/state")))
                + QLatin1String(kBestResultsFileName)};
}

GameFolders SetUpFolders(const QString& programFolder)
{
    GameFolders folders = FoldersFor(programFolder);
    if (!folders.Portable())
        MakePrivateFolder(folders.userSets);
    return folders;
}

bool MakePrivateFolder(const QString& path)
{
    const QString folder = QDir::cleanPath(path);
    if (QFileInfo(folder).isDir())
        return true;
    const QString parent = QFileInfo(folder).path();
    if (parent == folder || !MakePrivateFolder(parent))
        return false;
    // Someone else may make it meanwhile; what counts is that it is there.
    static_cast<void>(::mkdir(QFile::encodeName(folder).constData(), kPrivateFolderMode));
    return QFileInfo(folder).isDir();
}

void PrepareFolderOf(const GameFolders& folders, const QString& filePath)
{
    if (!folders.Portable())
        MakePrivateFolder(QFileInfo(filePath).path());
}
