// Debian's screen reader Orca listening on a test's X display: a private session bus, the accessibility
// bus, speech-dispatcher speaking into no sound device, and Orca, whose debug log tells what it says.
#include "ScreenReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <stdexcept>

#include <signal.h>
#include <unistd.h>

namespace {

// Every process started here carries this variable, and so does every process those start in turn, such as
// the accessibility bus's own daemon and a speech module: at the end they are found by it and stopped by pid.
const QString kRunMarker = QStringLiteral("ZAPAMO_SCREEN_READER_RUN");

// The name Orca takes once it has started: any but "orca".
const QByteArray kOrcaProcessName = "zapamo-orca";

// What Orca says first once it listens, with its messages in English.
const QString kOrcaIsOn = QStringLiteral("Screen reader on.");

// The bus's own service, which answers as soon as the bus runs.
const QString kBusName = QStringLiteral("org.freedesktop.DBus");
const QString kBusObject = QStringLiteral("/org/freedesktop/DBus");

// Orca starts in seconds on a quiet machine and in tens of them on a busy one.
constexpr auto kServiceTimeout = 20s;
constexpr auto kOrcaTimeout = 90s;
constexpr int kStopGraceMs = 3000;

// Orca's log has a time at the start of each of its entries; an entry may go on over further lines.
const QRegularExpression kLogEntry(QStringLiteral(R"(^\d\d:\d\d:\d\d\.\d+ - (.*)$)"));
// An utterance as Orca logs it: the text in quotes, maybe the voice, then the voice's settings, in braces
// or as a list of them in brackets.
const QRegularExpression kUtterance(QStringLiteral(R"(^SPEECH OUTPUT: '(.*)'(?: voice=\S+)? ?(?:\{.*\}|\[.*\])$)"),
                                    QRegularExpression::DotMatchesEverythingOption);

std::runtime_error failure(const QString& text)
{
    return std::runtime_error(text.toStdString());
}

void writeFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        throw failure(QStringLiteral("cannot write ") + path);
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Calls a method on the session bus with dbus-send; the reply, or nothing when the call failed.
std::optional<QByteArray> callOnBus(const QString& destination, const QString& object, const QString& method,
                                    const QStringList& arguments, const QProcessEnvironment& environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral("dbus-send"), QStringList{QStringLiteral("--session"), QStringLiteral("--print-reply"),
                                                           QStringLiteral("--dest=") + destination, object, method}
                                                   + arguments);
    if (!process.waitForStarted(10000))
        throw failure(QStringLiteral("cannot start dbus-send: ") + process.errorString());
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished(5000);
        return std::nullopt;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return process.readAllStandardOutput();
}

QList<pid_t> processIds()
{
    QList<pid_t> ids;
    for (const QString& entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool number = false;
        const pid_t id = entry.toInt(&number);
        if (number && id != ::getpid())
            ids.append(id);
    }
    return ids;
}

// Only a process of this user lets its environment be read, unless this user is root.
bool carriesMarker(pid_t id, const QByteArray& marker)
{
    const QByteArray environment = readFile(QStringLiteral("/proc/%1/environ").arg(id));
    return environment.startsWith(marker) || environment.contains('\0' + marker);
}

// Without an event loop a process's state is only brought up to date by a wait.
bool stillRuns(QProcess& process)
{
    return process.state() != QProcess::NotRunning && !process.waitForFinished(0);
}

pid_t parentOf(pid_t id)
{
    const QByteArray status = readFile(QStringLiteral("/proc/%1/stat").arg(id));
    const QList<QByteArray> fields = status.mid(status.lastIndexOf(')') + 2).split(' ');
    return fields.size() > 1 ? fields[1].toInt() : 0;
}

// unshare, which runs Orca, holds SIGTERM back and waits for its child, so its children are asked too.
void askToStop(QProcess& process)
{
    const pid_t id = static_cast<pid_t>(process.processId());
    for (const pid_t child : processIds())
        if (parentOf(child) == id)
            ::kill(child, SIGTERM);
    process.terminate();
}

bool alive(pid_t id)
{
    // A zombie has gone but for its exit status, which its parent collects.
    const QByteArray status = readFile(QStringLiteral("/proc/%1/stat").arg(id));
    const qsizetype afterName = status.lastIndexOf(')');
    return afterName >= 0 && status.size() > afterName + 2 && status[afterName + 2] != 'Z';
}

} // namespace

ScreenReader::ScreenReader()
    : run(QDir::tempPath() + QStringLiteral("/zapamo-orca-XXXXXX"))
{
    if (!run.isValid())
        throw failure(QStringLiteral("cannot make a run folder for the screen reader"));
    const auto set = [&](const char* name, const std::optional<QByteArray>& value) {
        savedEnvironment.append({name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt});
        if (value)
            qputenv(name, *value);
        else
            qunsetenv(name);
    };
    set("DBUS_SESSION_BUS_ADDRESS", busAddress().toLocal8Bit());
    // Qt 6 serves the accessibility bus once the session bus says an assistive tool is on; this makes it
    // serve from the start, whichever comes up first.
    set("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", QByteArray("1"));
    // A bus given directly would bypass the private session bus.
    set("AT_SPI_BUS_ADDRESS", std::nullopt);
    set("NO_AT_BRIDGE", std::nullopt);
}

ScreenReader::~ScreenReader()
{
    stopAll();
    for (const auto& [name, value] : savedEnvironment) {
        if (value)
            qputenv(name.constData(), *value);
        else
            qunsetenv(name.constData());
    }
}

void ScreenReader::start(const XSession& x)
{
    if (x.environment().value(QStringLiteral("DBUS_SESSION_BUS_ADDRESS")) != busAddress())
        throw failure(QStringLiteral("the X session was made before the screen reader, so the program under test "
                                     "would not find the private session bus"));
    writeConfiguration();
    const QProcessEnvironment environment = environmentOn(x);
    startSessionBus(environment);
    startAccessibilityBus(environment);
    startSpeech(environment);
    startOrca(environment);
}

QProcessEnvironment ScreenReader::environmentOn(const XSession& x) const
{
    QProcessEnvironment environment = x.environment();
    // A home of its own: the user's settings, Orca's among them, play no part and are never touched.
    const QString home = path(QStringLiteral("home"));
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), path(QStringLiteral("runtime")));
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress());
    environment.remove(QStringLiteral("AT_SPI_BUS_ADDRESS"));
    environment.insert(QStringLiteral("GSETTINGS_BACKEND"), QStringLiteral("memory"));
    // Orca's own words, such as role names, in English whatever the machine's language.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    environment.remove(QStringLiteral("LANGUAGE"));
    environment.insert(QStringLiteral("SPEECHD_ADDRESS"),
                       QStringLiteral("unix_socket:") + path(QStringLiteral("speechd.sock")));
    environment.insert(kRunMarker, run.path());
    return environment;
}

void ScreenReader::writeConfiguration() const
{
    QDir().mkpath(path(QStringLiteral("runtime")));
    QFile::setPermissions(path(QStringLiteral("runtime")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QDir().mkpath(path(QStringLiteral("speechd-log")));
    // Speech is made, and its sound goes nowhere: no sound device is needed.
    writeFile(path(QStringLiteral("home/.libao")), "default_driver=null\n");
    writeFile(path(QStringLiteral("speechd/speechd.conf")),
              "LogLevel 1\n"
              "AddModule \"espeak-ng\" \"sd_espeak-ng\" \"espeak-ng.conf\"\n"
              "DefaultModule espeak-ng\n"
              "AudioOutputMethod \"libao\"\n");
    writeFile(path(QStringLiteral("speechd/modules/espeak-ng.conf")), "");
    // Python buffers the log by blocks; a line at a time lets the test read each utterance as it is said.
    // Once started, Orca takes another name, so that an Orca the user starts later finds none of this user's
    // processes named "orca" to refuse to start beside, or to replace (kill) with --replace.
    writeFile(path(QStringLiteral("prefs/orca-customizations.py")),
              "import ctypes\n"
              "import orca.debug\n"
              "orca.debug.debugFile.reconfigure(line_buffering=True)\n"
              "ctypes.CDLL(None).prctl(15, b'" + kOrcaProcessName + "', 0, 0, 0)  # PR_SET_NAME\n");
}

QProcess& ScreenReader::launch(const QString& name, const QString& program, const QStringList& arguments,
                               const QProcessEnvironment& environment)
{
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(environment);
    // Files, not pipes: nobody reads a pipe while the test runs, and a full one would stall the writer.
    process->setProcessChannelMode(QProcess::MergedChannels);
    process->setStandardOutputFile(path(name + QStringLiteral(".out")));
    process->start(program, arguments);
    if (!process->waitForStarted(10000))
        throw failure(QStringLiteral("cannot start %1: %2").arg(program, process->errorString()));
    processes.push_back(std::move(process));
    return *processes.back();
}

void ScreenReader::startSessionBus(const QProcessEnvironment& environment)
{
    QProcess& bus = launch(QStringLiteral("session-bus"), QStringLiteral("dbus-daemon"),
                           {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--nopidfile"),
                            QStringLiteral("--address=") + busAddress()},
                           environment);
    const bool answers = PollUntil(
        [&] {
            return stillRuns(bus)
                   && callOnBus(kBusName, kBusObject, kBusName + QStringLiteral(".GetId"), {}, environment);
        },
        kServiceTimeout);
    if (!answers)
        throw failure(QStringLiteral("the session bus did not answer: ") + tail(QStringLiteral("session-bus")));
}

void ScreenReader::startAccessibilityBus(const QProcessEnvironment& environment)
{
    QProcess& launcher = launch(QStringLiteral("at-spi-bus"), QStringLiteral("/usr/libexec/at-spi-bus-launcher"),
                                {QStringLiteral("--launch-immediately")}, environment);
    // Asked for its address before it owns its name, the bus would start a second launcher by activation.
    const bool answers = PollUntil(
        [&] {
            if (!stillRuns(launcher))
                return false;
            const std::optional<QByteArray> owned = callOnBus(kBusName, kBusObject,
                                                               kBusName + QStringLiteral(".NameHasOwner"),
                                                               {QStringLiteral("string:org.a11y.Bus")}, environment);
            if (!owned || !owned->contains("boolean true"))
                return false;
            const std::optional<QByteArray> address = callOnBus(
                QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                QStringLiteral("org.a11y.Bus.GetAddress"), {}, environment);
            return address && address->contains("unix:");
        },
        kServiceTimeout);
    if (!answers)
        throw failure(QStringLiteral("the accessibility bus did not answer: ") + tail(QStringLiteral("at-spi-bus")));
}

void ScreenReader::startSpeech(const QProcessEnvironment& environment)
{
    const QString socket = path(QStringLiteral("speechd.sock"));
    // In the foreground, so that its pid is the one started here, and staying however long it is idle.
    QProcess& speech = launch(QStringLiteral("speech-dispatcher"), QStringLiteral("speech-dispatcher"),
                              {QStringLiteral("--run-single"), QStringLiteral("--timeout"), QStringLiteral("0"),
                               QStringLiteral("--config-dir"), path(QStringLiteral("speechd")),
                               QStringLiteral("--socket-path"), socket, QStringLiteral("--log-dir"),
                               path(QStringLiteral("speechd-log"))},
                              environment);
    if (!PollUntil([&] { return stillRuns(speech) && QFileInfo::exists(socket); }, kServiceTimeout))
        throw failure(QStringLiteral("speech-dispatcher did not open its socket: ")
                      + tail(QStringLiteral("speech-dispatcher")));
}

// Orca refuses to start while the process list shows another process of this user named "orca" (it asks
// pgrep), as the Orca of a user who reads the screen by ear would be. This one runs in a process namespace
// of its own, with its own /proc, where it sees no process but its own; unshare ends it with itself.
void ScreenReader::startOrca(const QProcessEnvironment& environment)
{
    QProcess& orca = launch(QStringLiteral("orca"), QStringLiteral("unshare"),
                            {QStringLiteral("--user"), QStringLiteral("--map-current-user"), QStringLiteral("--pid"),
                             QStringLiteral("--fork"), QStringLiteral("--mount-proc"), QStringLiteral("--kill-child"),
                             QStringLiteral("orca"), QStringLiteral("-u"), path(QStringLiteral("prefs")),
                             QStringLiteral("--debug-file"), logPath()},
                            environment);
    const bool on = PollUntil([&] { return !stillRuns(orca) || spoken().contains(kOrcaIsOn); },
                              kOrcaTimeout, 200ms);
    if (!on || !stillRuns(orca))
        throw failure(QStringLiteral("Orca did not say \"%1\": %2").arg(kOrcaIsOn, tail(QStringLiteral("orca"))));
}

QString ScreenReader::tail(const QString& name) const
{
    return QString::fromLocal8Bit(readFile(path(name + QStringLiteral(".out"))).right(2000));
}

void ScreenReader::stopAll()
{
    for (auto process = processes.rbegin(); process != processes.rend(); ++process) {
        if ((*process)->state() == QProcess::NotRunning)
            continue;
        askToStop(**process);
        if (!(*process)->waitForFinished(kStopGraceMs)) {
            (*process)->kill();
            (*process)->waitForFinished(kStopGraceMs);
        }
    }
    processes.clear();
    // What they started on their own, the accessibility bus's daemon or a speech-dispatcher Orca spawned,
    // may have outlived them.
    const QByteArray marker = (kRunMarker + u'=' + run.path()).toLocal8Bit() + '\0';
    QList<pid_t> left;
    for (const pid_t id : processIds())
        if (carriesMarker(id, marker) && alive(id) && ::kill(id, SIGTERM) == 0)
            left.append(id);
    const bool gone = PollUntil([&] { return std::none_of(left.begin(), left.end(), alive); },
                                std::chrono::milliseconds(kStopGraceMs));
    if (gone)
        return;
    for (const pid_t id : left)
        if (alive(id))
            ::kill(id, SIGKILL);
}

QStringList ScreenReader::spoken() const
{
    readLog();
    return utterances;
}

QStringList ScreenReader::spokenSince(SpeechMark mark) const
{
    return spoken().mid(mark);
}

std::optional<QString> ScreenReader::waitForSpeech(SpeechMark since, const std::function<bool(const QString&)>& heard,
                                                   std::chrono::milliseconds timeout) const
{
    std::optional<QString> said;
    PollUntil(
        [&] {
            const QStringList recent = spokenSince(since);
            const auto found = std::find_if(recent.begin(), recent.end(), heard);
            if (found != recent.end())
                said = *found;
            return said.has_value();
        },
        timeout);
    return said;
}

std::optional<QString> ScreenReader::waitForSpeech(SpeechMark since, const QRegularExpression& heard,
                                                   std::chrono::milliseconds timeout) const
{
    return waitForSpeech(since, [&](const QString& text) { return heard.match(text).hasMatch(); }, timeout);
}

void ScreenReader::readLog() const
{
    QFile log(logPath());
    if (!log.open(QIODevice::ReadOnly) || !log.seek(logRead))
        return;
    QByteArray data = pendingLine + log.readAll();
    logRead = log.pos();
    // A line still being written waits for its end.
    const qsizetype lastEnd = data.lastIndexOf('\n');
    pendingLine = data.mid(lastEnd + 1);
    if (lastEnd < 0)
        return;
    data.truncate(lastEnd);
    for (const QByteArray& raw : data.split('\n')) {
        const QString line = QString::fromUtf8(raw);
        const QRegularExpressionMatch entry = kLogEntry.match(line);
        if (!pendingSpeech.isEmpty()) {
            // A new entry ends an utterance whose end did not look as expected; its text is kept as it came.
            if (entry.hasMatch()) {
                utterances.append(pendingSpeech.mid(pendingSpeech.indexOf(u'\'') + 1).trimmed());
                pendingSpeech.clear();
            } else {
                pendingSpeech += u'\n' + line;
            }
        }
        if (entry.hasMatch() && entry.captured(1).startsWith(QLatin1String("SPEECH OUTPUT: '")))
            pendingSpeech = entry.captured(1);
        if (const QRegularExpressionMatch utterance = kUtterance.match(pendingSpeech); utterance.hasMatch()) {
            utterances.append(utterance.captured(1).trimmed());
            pendingSpeech.clear();
        }
    }
}
