// A private X display with a window manager, for the end-to-end tests and the sequence tester's real-X
// mode: Xvfb with openbox on it, driven with xdotool and looked at through screenshots.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <chrono>
#include <functional>
#include <memory>

using namespace std::chrono_literals;

using WindowId = quint64;

// Polls until the condition holds or the time is up; true when it held.
bool PollUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout,
               std::chrono::milliseconds period = 100ms);

class XSession {
public:
    static constexpr QSize kDefaultScreen{1280, 1024};

    // Starts the display, of this size in device pixels, and the window manager; throws when either does not
    // come up in time. Qt programs on it draw at the scale (2 for a desktop set to 200 %).
    explicit XSession(QSize screen = kDefaultScreen, int scale = 1);
    ~XSession();
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    QSize screenSize() const { return screen; }
    int scale() const { return scaleFactor; }
    // The environment for a program shown on this display.
    QProcessEnvironment environment() const { return env; }

    struct RunResult {
        int exitCode = 0;
        QByteArray out;
        QByteArray err;
    };
    // Runs an X client to its end; throws when it does not end in time.
    RunResult run(const QString& program, const QStringList& arguments, std::chrono::milliseconds timeout = 10s) const;
    // As run, and throws when the client reports a failure.
    QByteArray runOk(const QString& program, const QStringList& arguments,
                     std::chrono::milliseconds timeout = 10s) const;

    QImage screenshot();
    // Screenshots until one satisfies the condition; the last one taken either way.
    QImage waitForScreen(const std::function<bool(const QImage&)>& condition, std::chrono::milliseconds timeout,
                         bool* satisfied);
    // The last screenshot taken, kept so that a failing test can leave it behind.
    const QImage& lastScreenshot() const { return last; }

    void move(QPoint to) const;
    void click(QPoint at) const;
    void key(const QStringList& keys) const;

    // Visible windows of a process whose title matches the extended regular expression.
    QList<WindowId> findWindows(qint64 pid, const QString& title) const;
    // Throws when no such window shows up in time.
    WindowId waitForWindow(qint64 pid, const QString& title, std::chrono::milliseconds timeout = 10s) const;
    // False when such a window is still visible when the time is up.
    bool waitForNoWindow(qint64 pid, const QString& title, std::chrono::milliseconds timeout = 5s) const;

    // The window's own rectangle on the screen, without the window manager's frame.
    QRect geometry(WindowId window) const;
    QString title(WindowId window) const;
    // The atoms of _NET_WM_STATE, such as _NET_WM_STATE_MAXIMIZED_VERT.
    QStringList wmState(WindowId window) const;
    void activate(WindowId window) const;

private:
    void start();
    void shutDown();
    QString logPath(const QString& server) const;
    QString log(const QString& server) const;
    void stop(QProcess& process);

    QSize screen;
    int scaleFactor;
    QTemporaryDir home;
    QProcessEnvironment env;
    std::unique_ptr<QProcess> xvfb;
    std::unique_ptr<QProcess> openbox;
    QImage last;
};
