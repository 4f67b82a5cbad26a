// The built program in a throw-away program folder of its own, with the picture sets a test gives it,
// run on the test's X display.
#include "ProgramUnderTest.h"

#include <QDir>
#include <QFile>

#include <stdexcept>

namespace {

std::runtime_error failure(const QString& text)
{
    return std::runtime_error(text.toStdString());
}

void copyFile(const QString& from, const QString& to)
{
    if (!QFile::copy(from, to))
        throw failure(QStringLiteral("cannot copy %1 to %2").arg(from, to));
}

QString colourName(QColor colour)
{
    return colour.name(QColor::HexRgb);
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
    QFile::setPermissions(program, QFile::permissions(program) | QFileDevice::ExeOwner);
    process.setProcessEnvironment(x.environment());
    // A file, not a pipe: nobody reads a pipe while the test waits, and a full one would stall the program.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setStandardOutputFile(outputPath(), QIODevice::Append);
    process.setWorkingDirectory(folder());
    process.setProgram(program);
}

ProgramUnderTest::~ProgramUnderTest()
{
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
    for (const QString& file : source.entryList(QDir::Files))
        copyFile(source.filePath(file), folder() + name + u'/' + file);
}

void ProgramUnderTest::addColourSet(const QString& name, const QList<QColor>& faces, QColor back, QSize pictureSize)
{
    const QString set = folder() + name + u'/';
    QDir().mkpath(set);
    const QString size = QStringLiteral("%1x%2").arg(pictureSize.width()).arg(pictureSize.height());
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
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        throw failure(QStringLiteral("cannot write ") + settingsPath());
}

std::optional<int> ProgramUnderTest::rememberedSet() const
{
    QFile file(settingsPath());
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    bool inForm1 = false;
    for (const QByteArray& raw : file.readAll().split('\n')) {
        const QByteArray line = raw.trimmed();
        if (line.startsWith('['))
            inForm1 = line.compare("[Form1]", Qt::CaseInsensitive) == 0;
        else if (inForm1 && line.toUpper().startsWith("CB=")) {
            bool ok = false;
            const int value = line.mid(3).trimmed().toInt(&ok);
            if (ok)
                return value;
        }
    }
    return std::nullopt;
}

void ProgramUnderTest::start()
{
    process.start();
    if (!process.waitForStarted(10000))
        throw failure(QStringLiteral("zapamo did not start: ") + process.errorString());
    processId = process.processId();
    try {
        window = x.waitForWindow(processId, QStringLiteral("^Zapamo"), 15s);
    } catch (const std::exception& error) {
        throw failure(QString::fromUtf8(error.what()) + QStringLiteral("\nzapamo said: ") + output());
    }
}

bool ProgramUnderTest::waitForExit(std::chrono::milliseconds timeout)
{
    return process.state() == QProcess::NotRunning || process.waitForFinished(static_cast<int>(timeout.count()));
}

QString ProgramUnderTest::output() const
{
    QFile file(outputPath());
    return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
}
