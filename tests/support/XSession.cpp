// A private X display with a window manager: Xvfb with openbox on it, driven with xdotool and looked at
// through screenshots.
#include "support/XSession.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QThread>

#include <stdexcept>

namespace {

// Runs a virtual X server with a window manager and drives programs on it through command-line
// tools. Construction starts Xvfb, learns its display number, builds the environment from it and
// then starts openbox. Later commands go through run(), which applies that environment, and the
// input, window and screenshot methods are built on it. Anything that takes time is awaited by
// polling with PollUntil, and tool failures surface as exceptions carrying the command or the
// server's log.
std::runtime_error failure(const QString& text)
{
    return std::runtime_error(text.toStdString());
}

// For error messages only: arguments are joined without quoting, so the text is not fit to be run
// by a shell.
QString commandLine(const QString& program, const QStringList& arguments)
{
    return (QStringList{program} + arguments).join(u' ');
}

// Finds the first integer after a label, with optional spaces and minus sign between: label
// "Width:" in "Width: 640" gives 640. The label is escaped, so its punctuation is matched
// literally.
int numberAfter(const QString& text, const QString& label)
{
    const QRegularExpression expression(QRegularExpression::escape(label) + QStringLiteral(R"(\s*(-?\d+))"));
    const QRegularExpressionMatch match = expression.match(text);
    if (!match.hasMatch())
        throw failure(QStringLiteral("no \"%1\" in:\n%2").arg(label, text));
    return match.captured(1).toInt();
}

} // namespace

bool PollUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout,
               std::chrono::milliseconds period)
{
    QElapsedTimer clock;
    clock.start();
    while (true) {
        // The condition is tried before the clock is looked at, so it runs at least once even with
        // a zero timeout. A slow condition can overrun the timeout, as it is never interrupted.
        if (condition())
            return true;
        if (clock.elapsed() >= timeout.count())
            return false;
        QThread::msleep(static_cast<unsigned long>(period.count()));
    }
}

XSession::XSession(QSize screen, int scale)
    : screen(screen)
    , scaleFactor(scale)
{
    // A destructor does not run for a half-made object, so a failed start cleans up here.
    try {
        start();
    } catch (...) {
        shutDown();
        throw;
    }
}

void XSession::start()
{
    if (!home.isValid())
        throw failure(QStringLiteral("cannot make a home folder for the X session"));
    // Xvfb picks a free display itself and tells its number on the given descriptor.
    // What the servers say goes to files: a pipe that nobody reads while the tests run would fill up and stall them.
    xvfb = std::make_unique<QProcess>();
    xvfb->setStandardErrorFile(logPath(QStringLiteral("xvfb")));
    xvfb->start(QStringLiteral("Xvfb"),
                {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"),
                 QStringLiteral("%1x%2x24").arg(screen.width()).arg(screen.height()), QStringLiteral("-nolisten"),
                 QStringLiteral("tcp"), QStringLiteral("-noreset")});
    if (!xvfb->waitForStarted(10000))
        throw failure(QStringLiteral("Xvfb did not start: ") + xvfb->errorString());
    // The number may arrive in pieces, so the output is gathered until the newline that ends it.
    QByteArray announced;
    // The wait also ends when Xvfb has quit, to fail at once instead of after 15 seconds; that is
    // why the newline is checked again afterwards. The period is zero because waitForReadyRead
    // already pauses for up to 100 ms.
    const bool displayKnown = PollUntil(
        [&] {
            xvfb->waitForReadyRead(100);
            announced += xvfb->readAllStandardOutput();
            return announced.contains('\n') || xvfb->state() != QProcess::Running;
        },
        15s, 0ms);
    if (!displayKnown || !announced.contains('\n'))
        throw failure(QStringLiteral("Xvfb did not announce a display: ") + log(QStringLiteral("xvfb")));
    // An announced "99" and newline become ":99", the form DISPLAY takes.
    const QString display = u':' + QString::fromLatin1(announced.trimmed());

    // Everything the session's programs keep goes to a throw-away home, so the user's settings play no part.
    QDir(home.path()).mkpath(QStringLiteral("runtime"));
    // The XDG specification wants the runtime folder open to its owner alone.
    QFile::setPermissions(home.path() + QStringLiteral("/runtime"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Built only now because it needs the display number. run() uses it for every tool, so it must
    // be complete before the first call below.
    env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home.path() + QStringLiteral("/cache"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + QStringLiteral("/data"));
    env.insert(QStringLiteral("XDG_STATE_HOME"), home.path() + QStringLiteral("/state"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.path() + QStringLiteral("/runtime"));
    // An inherited platform choice, such as offscreen, would keep a Qt program's windows off this
    // display; the Wayland variable is removed for the same reason.
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(scaleFactor));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // With no bus named, libdbus forks to launch one when the program makes its first control. Under
    // AddressSanitizer that child can hang for good on a sanitizer lock another thread held at the fork
    // (glibc's own malloc is safe across fork), and the window never comes. An address that refuses at
    // once is the same "no session bus" to the program, without the fork.
    if (!env.contains(QStringLiteral("DBUS_SESSION_BUS_ADDRESS")))
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                   QStringLiteral("unix:path=") + home.path() + QStringLiteral("/runtime/no-session-bus"));

    openbox = std::make_unique<QProcess>();
    openbox->setProcessEnvironment(env);
    // Both streams end up in the one log file, which is searched further down and quoted when the
    // start fails.
    openbox->setProcessChannelMode(QProcess::MergedChannels);
    openbox->setStandardOutputFile(logPath(QStringLiteral("openbox")));
    openbox->start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable"), QStringLiteral("--debug")});
    if (!openbox->waitForStarted(10000))
        throw failure(QStringLiteral("openbox did not start: ") + openbox->errorString());
    // A started process does not yet manage windows. A window manager sets this root property once
    // it is in charge, and xprop prints "window id" only when the property is there.
    const bool managed = PollUntil(
        [&] {
            const RunResult result = run(QStringLiteral("xprop"),
                                         {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
            return result.exitCode == 0 && result.out.contains("window id");
        },
        15s);
    if (!managed)
        throw failure(QStringLiteral("openbox did not take over the display ") + display + QStringLiteral(": ")
                      + log(QStringLiteral("openbox")));

    // The first synthetic key switches the keyboard the server reports, and openbox then grabs its shortcuts
    // anew; a shortcut pressed meanwhile is lost. So that happens here, before any test presses one.
    runOk(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("shift")});
    // The result is ignored on purpose of the flow: if the line does not turn up within three
    // seconds, the session carries on without it.
    PollUntil([&] { return log(QStringLiteral("openbox")).contains(QLatin1String("Keyboard map changed")); }, 3s);
}

QString XSession::logPath(const QString& server) const
{
    return home.path() + u'/' + server + QStringLiteral(".log");
}

// A log that cannot be opened reads as empty, so building an error message from it does not fail
// in turn.
QString XSession::log(const QString& server) const
{
    QFile file(logPath(server));
    return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
}

XSession::~XSession()
{
    shutDown();
}

// openbox goes first, since it is a client of Xvfb and would lose its display otherwise. Either
// pointer may be null when start() threw early, and a process that has already ended is passed
// over.
void XSession::shutDown()
{
    if (openbox)
        stop(*openbox);
    if (xvfb)
        stop(*xvfb);
}

void XSession::stop(QProcess& process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    // A process that ignores the polite request for five seconds is killed, and the second wait
    // collects it before its QProcess is destroyed.
    if (!process.waitForFinished(5000)) {
        process.kill();
        process.waitForFinished(5000);
    }
}

// Throws when the program cannot start, overruns its time or crashes. A non-zero exit code is
// handed back instead, because for some callers it is an ordinary answer, as while xprop is polled
// during the start.
XSession::RunResult XSession::run(const QString& program, const QStringList& arguments,
                                  std::chrono::milliseconds timeout) const
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(program, arguments);
    if (!process.waitForStarted(10000))
        throw failure(QStringLiteral("cannot start %1: %2").arg(program, process.errorString()));
    if (!process.waitForFinished(static_cast<int>(timeout.count()))) {
        // The message is built after the kill and the wait, so no child is left running when the
        // exception leaves.
        process.kill();
        process.waitForFinished(5000);
        throw failure(QStringLiteral("no end in %1 ms: %2").arg(timeout.count()).arg(commandLine(program, arguments)));
    }
    if (process.exitStatus() != QProcess::NormalExit)
        throw failure(QStringLiteral("crashed: ") + commandLine(program, arguments));
    return {process.exitCode(), process.readAllStandardOutput(), process.readAllStandardError()};
}

// For commands whose failure should end the test: a non-zero exit code becomes an exception with
// the tool's error output, and only standard output is returned.
QByteArray XSession::runOk(const QString& program, const QStringList& arguments,
                           std::chrono::milliseconds timeout) const
{
    const RunResult result = run(program, arguments, timeout);
    if (result.exitCode != 0)
        throw failure(QStringLiteral("%1 ended with %2: %3")
                          .arg(commandLine(program, arguments))
                          .arg(result.exitCode)
                          .arg(QString::fromLocal8Bit(result.err)));
    return result.out;
}

QImage XSession::screenshot()
{
    // The picture comes over standard output as PPM, so no temporary file is involved.
    const QByteArray data = runOk(QStringLiteral("import"), {QStringLiteral("-silent"), QStringLiteral("-window"),
                                                            QStringLiteral("root"), QStringLiteral("-depth"),
                                                            QStringLiteral("8"), QStringLiteral("ppm:-")});
    QImage image = QImage::fromData(data, "PPM");
    // Data that does not decode leaves a null image, whose size differs from the screen's, so this
    // one check covers both a broken and a cropped picture.
    if (image.size() != screen)
        throw failure(QStringLiteral("the screenshot could not be read"));
    // One fixed pixel format whatever the decoder chose; the newest shot also stays in last.
    last = image.convertToFormat(QImage::Format_RGB32);
    return last;
}

// Does not throw when time runs out. The image returned is the last one the condition judged, so a
// test can still examine or save it, and satisfied, which may be null, tells whether the condition
// held.
QImage XSession::waitForScreen(const std::function<bool(const QImage&)>& condition,
                               std::chrono::milliseconds timeout, bool* satisfied)
{
    QImage image;
    const bool held = PollUntil(
        [&] {
            image = screenshot();
            return condition(image);
        },
        timeout, 50ms);
    if (satisfied)
        *satisfied = held;
    return image;
}

void XSession::move(QPoint to) const
{
    // mousemove --sync waits for the pointer to move, which it never does when it is there already.
    const QString location = QString::fromLatin1(
        runOk(QStringLiteral("xdotool"), {QStringLiteral("getmouselocation"), QStringLiteral("--shell")}));
    if (QPoint(numberAfter(location, QStringLiteral("X=")), numberAfter(location, QStringLiteral("Y="))) == to)
        return;
    runOk(QStringLiteral("xdotool"),
          {QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(to.x()), QString::number(to.y())});
}

void XSession::click(QPoint at) const
{
    // The click carries no position of its own, so the pointer has to be in place first. Button 1
    // is the left one.
    move(at);
    runOk(QStringLiteral("xdotool"), {QStringLiteral("click"), QStringLiteral("1")});
}

void XSession::key(const QStringList& keys) const
{
    // The keys go out in one xdotool call, with a 60 ms delay between strokes.
    runOk(QStringLiteral("xdotool"), QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("60")}
                                         + keys);
}

// The exit code is left unchecked, so a search that finds nothing gives an empty list instead of
// an exception.
QList<WindowId> XSession::findWindows(qint64 pid, const QString& title) const
{
    // Without --all the conditions would be alternatives.
    const RunResult result = run(QStringLiteral("xdotool"),
                                 {QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--onlyvisible"),
                                  QStringLiteral("--pid"), QString::number(pid), QStringLiteral("--name"), title});
    QList<WindowId> windows;
    for (const QByteArray& line : result.out.split('\n')) {
        bool ok = false;
        const WindowId window = line.trimmed().toULongLong(&ok);
        // The empty piece after the final newline does not parse as a number and is dropped here.
        if (ok)
            windows.append(window);
    }
    return windows;
}

WindowId XSession::waitForWindow(qint64 pid, const QString& title, std::chrono::milliseconds timeout) const
{
    QList<WindowId> windows;
    // The lambda stores each search result in windows, so the list that ended the wait is the one
    // examined below.
    if (!PollUntil([&] { return !(windows = findWindows(pid, title)).isEmpty(); }, timeout))
        throw failure(QStringLiteral("no window titled /%1/ appeared within %2 ms").arg(title).arg(timeout.count()));
    // More than one match throws, as picking one would leave it to chance which window the test
    // drives. The title is a pattern to xdotool, so a loose one can match several.
    if (windows.size() > 1)
        throw failure(QStringLiteral("%1 windows titled /%2/").arg(windows.size()).arg(title));
    return windows.front();
}

// Returns false on a timeout, unlike waitForWindow, which throws.
bool XSession::waitForNoWindow(qint64 pid, const QString& title, std::chrono::milliseconds timeout) const
{
    return PollUntil([&] { return findWindows(pid, title).isEmpty(); }, timeout);
}

QRect XSession::geometry(WindowId window) const
{
    // xwininfo rather than xdotool: xdotool counts the frame's offset twice under a reparenting manager.
    const QString info = QString::fromLocal8Bit(runOk(QStringLiteral("xwininfo"),
                                                      {QStringLiteral("-id"), QString::number(window)}));
    // These are the client area's position on the root window and its size, without the frame, so
    // they can be used with screenshot pixels and click().
    return QRect(numberAfter(info, QStringLiteral("Absolute upper-left X:")),
                 numberAfter(info, QStringLiteral("Absolute upper-left Y:")),
                 numberAfter(info, QStringLiteral("Width:")), numberAfter(info, QStringLiteral("Height:")));
}

QString XSession::title(WindowId window) const
{
    QByteArray name = runOk(QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), QString::number(window)});
    // Only the newline added by the tool is cut; trimming would also lose spaces that belong to
    // the title.
    if (name.endsWith('\n'))
        name.chop(1);
    return QString::fromUtf8(name);
}

QStringList XSession::wmState(WindowId window) const
{
    const QString state = QString::fromLatin1(runOk(
        QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window), QStringLiteral("_NET_WM_STATE")}));
    // xprop prints an equals sign only when the property has a value to show; a window without it
    // gives an empty list. "= A, B" becomes the two entries "A" and "B" once the spaces are
    // trimmed.
    const qsizetype equals = state.indexOf(u'=');
    if (equals < 0)
        return {};
    QStringList atoms = state.mid(equals + 1).split(u',', Qt::SkipEmptyParts);
    for (QString& atom : atoms)
        atom = atom.trimmed();
    return atoms;
}

void XSession::activate(WindowId window) const
{
    // With --sync the call returns only after the window has become active, so keys sent next go
    // to it.
    runOk(QStringLiteral("xdotool"),
          {QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(window)});
}
