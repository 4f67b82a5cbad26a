// Debian's screen reader Orca listening on a test's X display: a private session bus, the accessibility
// bus, speech-dispatcher speaking into no sound device, and Orca, whose debug log tells what it says.
#pragma once

#include "support/XSession.h"

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// How far into what Orca has said a test has come.
using SpeechMark = qsizetype;

class ScreenReader {
public:
    // Makes the run folder and puts the private session bus into this process's environment, for the
    // X session made next to copy and hand to the program under test. Make it before the XSession.
    ScreenReader();
    ~ScreenReader();
    ScreenReader(const ScreenReader&) = delete;
    ScreenReader& operator=(const ScreenReader&) = delete;

    // Starts the buses, speech-dispatcher and Orca on the display and waits until Orca has spoken;
    // throws when a part does not come up in time. An Orca of the user's own may run all along.
    void start(const XSession& x);

    // What Orca has said so far, utterance by utterance, as its log tells it.
    QStringList spoken() const;
    SpeechMark mark() const { return spoken().size(); }
    QStringList spokenSince(SpeechMark mark) const;
    // Polls until Orca says something since the mark that satisfies the condition, and returns it.
    std::optional<QString> waitForSpeech(SpeechMark since, const std::function<bool(const QString&)>& heard,
                                         std::chrono::milliseconds timeout) const;
    std::optional<QString> waitForSpeech(SpeechMark since, const QRegularExpression& heard,
                                         std::chrono::milliseconds timeout) const;

    // Where Orca's log is; a failing test keeps the run folder, and the log with it, for a look.
    QString logPath() const { return run.path() + QStringLiteral("/orca.log"); }
    void keepRunFolder() { run.setAutoRemove(false); }

private:
    QString path(const QString& name) const { return run.path() + u'/' + name; }
    QString busAddress() const { return QStringLiteral("unix:path=") + path(QStringLiteral("bus")); }
    QProcessEnvironment environmentOn(const XSession& x) const;
    void writeConfiguration() const;
    QProcess& launch(const QString& name, const QString& program, const QStringList& arguments,
                     const QProcessEnvironment& environment);
    void startSessionBus(const QProcessEnvironment& environment);
    void startAccessibilityBus(const QProcessEnvironment& environment);
    void startSpeech(const QProcessEnvironment& environment);
    void startOrca(const QProcessEnvironment& environment);
    QString tail(const QString& name) const;
    void stopAll();
    void readLog() const;

    QTemporaryDir run;
    // The variables this process had before, given back at the end.
    QList<std::pair<QByteArray, std::optional<QByteArray>>> savedEnvironment;
    // Started in this order and stopped in the reverse one.
    std::vector<std::unique_ptr<QProcess>> processes;

    // The log is read on from where the last look stopped.
    mutable qint64 logRead = 0;
    mutable QByteArray pendingLine;
    mutable QString pendingSpeech;
    mutable QStringList utterances;
};
