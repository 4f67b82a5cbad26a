// The built program in a throw-away program folder of its own, with the picture sets a test gives it,
// run on the test's X display.
#include "ProgramUnderTest.h"

#include <QDir>
#include <QFile>

#include <stdexcept>

#include <unistd.h>

namespace {

// Runs a private copy of the program in a temporary folder, where its picture sets, settings and
// output log live too. The constructor copies the program and prepares the process;
// runInstalledFor and setLanguage only change what the next start() uses. Sets and settings beside
// the program should be in place before runInstalledFor, which makes the folder read-only when the
// tests do not run as root. Preparation steps and start() report trouble by throwing, with the
// program's own output added when its window does not appear.
std::runtime_error failure(const QString& text)
{
    return std::runtime_error(text.toStdString());
}

void copyFile(const QString& from, const QString& to)
{
    // QFile::copy refuses to overwrite, so copying the same set into the folder twice throws.
    if (!QFile::copy(from, to))
        throw failure(QStringLiteral("cannot copy %1 to %2").arg(from, to));
}

QString colourName(QColor colour)
{
    return colour.name(QColor::HexRgb);
}

constexpr QFile::Permissions kEveryoneMayEnter = QFileDevice::ReadGroup | QFileDevice::ExeGroup
                                                 | QFileDevice::ReadOther | QFileDevice::ExeOther;
// Read and enter for everyone, write for nobody: mode 0555.
constexpr QFile::Permissions kReadOnlyFolder = QFileDevice::ReadOwner | QFileDevice::ExeOwner | kEveryoneMayEnter;

bool isRoot()
{
    // The effective user is the one that file permissions are checked against.
    return ::geteuid() == 0;
}

} // namespace

ProgramUnderTest::ProgramUnderTest(XSession& x)
    : x(x)
{
    if (!dir.isValid())
        throw failure(QStringLiteral("cannot make a program folder"));
    // The program looks for its sets and its settings beside its own executable.
    const QString program = folder() + QStringLiteral("zapamo");
    copyFile(QStringLiteral(ZAPAMO_PROGRAM), program);
    // Makes sure the copy can be run whatever mode the source file had.
    QFile::setPermissions(program, QFile::permissions(program) | QFileDevice::ExeOwner);
    process.setProcessEnvironment(x.environment());
    // A file, not a pipe: nobody reads a pipe while the test waits, and a full one would stall the program.
    process.setProcessChannelMode(QProcess::MergedChannels);
    // Append keeps the output of earlier starts, so output() covers all the runs of this object.
    process.setStandardOutputFile(outputPath(), QIODevice::Append);
    process.setWorkingDirectory(folder());
    process.setProgram(program);
}

ProgramUnderTest::~ProgramUnderTest()
{
    // A folder locked for an installed game is unlocked, so that it can go.
    QFile::setPermissions(folder(), QFile::permissions(folder()) | QFileDevice::WriteOwner);
    // The folder is unlocked before this return, as a program that has already ended leaves it
    // locked too. Otherwise the process is killed here, before the QTemporaryDir member removes
    // the folder under it.
    if (process.state() == QProcess::NotRunning)
        return;
    process.kill();
    process.waitForFinished(5000);
}

void ProgramUnderTest::copyShippedSet(const QString& name)
{
    const QDir source(QStringLiteral(ZAPAMO_SETS_DIR) + u'/' + name);
    if (!source.exists())
        throw failure(QStringLiteral("no shipped set ") + source.path());
    QDir().mkpath(folder() + name);
    // Takes just the files directly in the set's folder, not those in subfolders.
    for (const QString& file : source.entryList(QDir::Files))
        copyFile(source.filePath(file), folder() + name + u'/' + file);
}

void ProgramUnderTest::addColourSet(const QString& name, const QList<QColor>& faces, QColor back, QSize pictureSize)
{
    addColourSetIn(folder(), name, faces, back, pictureSize);
}

void ProgramUnderTest::addColourSetIn(const QString& place, const QString& name, const QList<QColor>& faces,
                                      QColor back, QSize pictureSize)
{
    const QString set = place + name + u'/';
    QDir().mkpath(set);
    const QString size = QStringLiteral("%1x%2").arg(pictureSize.width()).arg(pictureSize.height());
    // Has ImageMagick paint one flat canvas, for example -size 200x150 with xc:#ff0000, and save
    // it as a JPEG of high quality so that the colour stays close to the one asked for.
    const auto write = [&](QColor colour, const QString& file) {
        x.runOk(QStringLiteral("convert"), {QStringLiteral("-size"), size, QStringLiteral("xc:") + colourName(colour),
                                            QStringLiteral("-quality"), QStringLiteral("95"), set + file});
    };
    write(back, QStringLiteral("_o.jpg"));
    for (int n = 0; n < faces.size(); ++n)
        write(faces[n], QStringLiteral("face%1.jpg").arg(n + 1, 2, 10, QLatin1Char('0')));
}

void ProgramUnderTest::writeSettings(const QByteArray& content) const
{
    QFile file(settingsPath());
    // Opening for writing empties the file, so the content replaces all earlier settings; a short
    // write counts as a failure.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        throw failure(QStringLiteral("cannot write ") + settingsPath());
}

std::optional<int> ProgramUnderTest::rememberedSet(const QString& settingsFile) const
{
    QFile file(settingsFile.isEmpty() ? settingsPath() : settingsFile);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    bool inForm1 = false;
    for (const QByteArray& raw : file.readAll().split('\n')) {
        // Trimming also drops the carriage return of a Windows line ending.
        const QByteArray line = raw.trimmed();
        if (line.startsWith('['))
            inForm1 = line.compare("[Form1]", Qt::CaseInsensitive) == 0;
        else if (inForm1 && line.toUpper().startsWith("CB=")) {
            // The key matches in either case but needs its equals sign right after it: "cb= 3"
            // gives 3. A value that is not a whole number is passed over and the search goes on.
            bool ok = false;
            const int value = line.mid(3).trimmed().toInt(&ok);
            if (ok)
                return value;
        }
    }
    return std::nullopt;
}

void ProgramUnderTest::runInstalledFor(const QString& home)
{
    userHome = home;
    const QString installed = qEnvironmentVariable("ZAPAMO_INSTALLED_PROGRAM");
    // Read before the process is pointed at setpriv below; from then on process.program() no
    // longer names the copy of zapamo.
    const QString program = installed.isEmpty() ? process.program() : installed;
    QProcessEnvironment environment = x.environment();
    // With the XDG variables gone, the program falls back to the default places under this home.
    environment.insert(QStringLiteral("HOME"), home);
    environment.remove(QStringLiteral("XDG_DATA_HOME"));
    environment.remove(QStringLiteral("XDG_CONFIG_HOME"));
    environment.remove(QStringLiteral("XDG_STATE_HOME"));
    // The session's runtime folder is private to the tests' own user.
    const QString runtime = home + QStringLiteral("/.runtime");
    QDir().mkpath(runtime);
    // Mode 0700, as the XDG rules want a runtime folder that only its owner can use.
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    process.setProcessEnvironment(environment);

    // The log is opened before the folder is locked.
    QFile(outputPath()).open(QIODevice::Append);
    if (isRoot()) {
        // Root may write anywhere, so an ordinary user plays; the folder is root's, as a package leaves it.
        QFile::setPermissions(folder(), QFile::permissions(folder()) | kEveryoneMayEnter);
        // setpriv replaces itself with the program and keeps the process id, so the id that
        // start() uses to look for the window is still the right one.
        process.setProgram(QStringLiteral("setpriv"));
        process.setArguments({QStringLiteral("--reuid=nobody"), QStringLiteral("--regid=nogroup"),
                              QStringLiteral("--clear-groups"), program});
    } else {
        QFile::setPermissions(folder(), kReadOnlyFolder);
        process.setProgram(program);
    }
}

// Files the test added as root are the user's own, as they would be had the user put them there.
void ProgramUnderTest::handHomeToUser() const
{
    if (!userHome.isEmpty() && isRoot())
        x.runOk(QStringLiteral("chown"), {QStringLiteral("-R"), QStringLiteral("nobody:nogroup"), userHome});
}

void ProgramUnderTest::start()
{
    // Done at every start, so files a test has added to the home since the last run are handed
    // over as well.
    handHomeToUser();
    QProcessEnvironment environment = process.processEnvironment();
    // These variables take precedence over LANG for messages, so one left in place would override
    // the language set here.
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        environment.remove(QString::fromLatin1(variable));
    environment.insert(QStringLiteral("LANG"), language);
    process.setProcessEnvironment(environment);
    process.start();
    if (!process.waitForStarted(10000))
        throw failure(QStringLiteral("zapamo did not start: ") + process.errorString());
    // Kept in a member because QProcess reports 0 once the process has ended.
    processId = process.processId();
    try {
        window = x.waitForWindow(processId, QStringLiteral("^Zapamo"), 15s);
    } catch (const std::exception& error) {
        throw failure(QString::fromUtf8(error.what()) + QStringLiteral("\nzapamo said: ") + output());
    }
}

bool ProgramUnderTest::waitForExit(std::chrono::milliseconds timeout)
{
    // The state is looked at first because waitForFinished returns false for a process that has
    // already finished, which would read as a timeout.
    return process.state() == QProcess::NotRunning || process.waitForFinished(static_cast<int>(timeout.count()));
}

QString ProgramUnderTest::output() const
{
    QFile file(outputPath());
    return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
}
