// The built program in a throw-away program folder of its own, with the picture sets a test gives it,
// run on the test's X display.
#pragma once

#include "support/XSession.h"

#include <QColor>
#include <QList>
#include <QProcess>
#include <QSize>
#include <QString>
#include <QTemporaryDir>

#include <optional>

class ProgramUnderTest {
public:
    explicit ProgramUnderTest(XSession& x);
    ~ProgramUnderTest();

    QString folder() const { return dir.path() + u'/'; }
    QString settingsPath() const { return folder() + QStringLiteral("zapamo.ini"); }
    QString bestResultsPath() const { return folder() + QStringLiteral("vysledky.ini"); }
    QString outputPath() const { return folder() + QStringLiteral("output.log"); }

    // A set that ships with the program, copied from the source tree.
    void copyShippedSet(const QString& name);
    // A set of flat-coloured pictures: face01.jpg, face02.jpg ... and the back _o.jpg, in the program
    // folder or in another place for sets (a folder ending with a slash).
    void addColourSet(const QString& name, const QList<QColor>& faces, QColor back, QSize pictureSize);
    void addColourSetIn(const QString& place, const QString& name, const QList<QColor>& faces, QColor back,
                        QSize pictureSize);

    void writeSettings(const QByteArray& content) const;
    // The CB value of [Form1] in zapamo.ini beside the program or at the given path, or nothing when the
    // file or the value is missing.
    std::optional<int> rememberedSet(const QString& settingsFile = {}) const;

    // From the next start on, the program runs as an installed game meets an ordinary user: from a program
    // folder that user may not write, as that user (nobody, when the tests run as root), with this home and
    // the XDG folders at their defaults. The program is this folder's own copy, or the installed one that
    // ZAPAMO_INSTALLED_PROGRAM names (the package test's).
    void runInstalledFor(const QString& home);

    // From the next start on, the program runs with this LANG and no other language variable, whatever the
    // tests' own environment says; until then with C.UTF-8, so that it speaks Czech, its own language.
    void setLanguage(const QString& lang) { language = lang; }

    // Starts the program and waits for its main window.
    void start();
    qint64 pid() const { return processId; }
    WindowId mainWindow() const { return window; }
    QString caption() const { return x.title(window); }
    // Looks at the process afresh: without an event loop its state is only updated by a wait.
    bool running() { return process.state() != QProcess::NotRunning && !process.waitForFinished(0); }
    // False when the program still runs when the time is up.
    bool waitForExit(std::chrono::milliseconds timeout = 10s);
    int exitCode() const { return process.exitCode(); }
    QProcess::ExitStatus exitStatus() const { return process.exitStatus(); }
    // What the program printed, for failure messages.
    QString output() const;

private:
    void handHomeToUser() const;

    XSession& x;
    QTemporaryDir dir;
    QString userHome; // set when the program runs as an installed game
    QString language = QStringLiteral("C.UTF-8");
    QProcess process;
    qint64 processId = 0;
    WindowId window = 0;
};
