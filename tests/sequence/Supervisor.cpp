// Runs the search in a process of its own and shrinks its crashes in fresh processes.
#include "sequence/Supervisor.h"

#include "sequence/Findings.h"
#include "sequence/SelfProcess.h"
#include "sequence/Shrinker.h"

#include <QFile>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

// The exit status of a replay whose row breaks a rule; any other status but 0 means the process died.
constexpr int kBrokeRule = 10;
// Each try starts a whole process, so shrinking one crash is bounded both by this count and by the
// time below.
constexpr int kCrashShrinkTries = 300;
constexpr auto kCrashShrinkTime = std::chrono::seconds(120);

using Clock = std::chrono::steady_clock;

// Makes the file as well as the name, so the name stays taken until the caller removes it. mkstemp
// writes over the six X's in place, which is why it gets the string's own buffer.
std::string temporaryPath(const char* pattern)
{
    std::string path = std::string("/tmp/") + pattern + "XXXXXX";
    const int fd = ::mkstemp(path.data());
    if (fd < 0)
        throw std::runtime_error("cannot make a temporary file");
    ::close(fd);
    return path;
}

// Takes a raw wait status, not an exit code. A signal counts as a death, and so does an exit with
// 1 or 3; exits with 0 and 10 do not.
bool died(int status)
{
    return !WIFEXITED(status) || (WEXITSTATUS(status) != 0 && WEXITSTATUS(status) != kBrokeRule);
}

// Call it only when died() holds. The text doubles as the finding's rule and is compared for
// equality, so deaths of signal 6 and of signal 11 are two separate faults.
QString deathRule(int status)
{
    if (WIFSIGNALED(status))
        return QStringLiteral("the process died of signal %1").arg(WTERMSIG(status));
    return QStringLiteral("the process ended with status %1").arg(WEXITSTATUS(status));
}

Finding shrinkCrash(const QString& rule, std::uint32_t seed, double seconds, const World& world, const Steps& steps)
{
    // A candidate that merely breaks a rule, or dies in another way, is turned down, so shrinking
    // cannot drift from one fault to another.
    const StillFails diesAlike = [&rule](const World& candidate, const Steps& candidateSteps) {
        const int status = RunSelf({"--replay", candidate.Text().toStdString(), StepsText(candidateSteps).toStdString()}, true);
        return died(status) && deathRule(status) == rule;
    };
    const Shrunk shrunk = Shrink(world, steps, diesAlike, {kCrashShrinkTries, Clock::now() + kCrashShrinkTime});
    return {rule, seed, seconds, shrunk.world, shrunk.steps, QStringLiteral("shrunk in fresh processes")};
}

// Reads the file afresh at each call, because the search process is given the same path.
bool alreadyFound(const std::string& findingsPath, const QString& rule)
{
    for (const Finding& finding : ReadFindings(QString::fromStdString(findingsPath))) {
        if (finding.rule == rule)
            return true;
    }
    return false;
}

void printSummary(const std::string& findingsPath, std::uint32_t seed)
{
    const std::vector<Finding> findings = ReadFindings(QString::fromStdString(findingsPath));
    std::printf("\nsequences: search seed %u, %zu fault(s) found\n", seed, findings.size());
    for (const Finding& finding : findings)
        std::printf("%s\n", TableRow(finding).toUtf8().constData());
    std::fflush(stdout);
}

} // namespace

// Each pass starts a search process at firstRun. If it dies and its record can be read, the crash
// is shrunk and the next process starts just after that run. Time spent shrinking counts against
// plan.seconds.
int Supervise(const SearchPlan& plan)
{
    const std::string findingsPath = temporaryPath("zapamo-findings-");
    const std::string crashPath = temporaryPath("zapamo-crash-");
    const Clock::time_point start = Clock::now();
    const auto elapsed = [&start] { return std::chrono::duration<double>(Clock::now() - start).count(); };
    bool crashed = false;
    for (int firstRun = 0; elapsed() < plan.seconds && (plan.runs < 0 || firstRun < plan.runs);) {
        // A record left by the last process must not pass for this one's.
        std::remove(crashPath.c_str());
        // The process gets only what is left: with 10 runs planned and firstRun at 4, it is given
        // 6. A negative count stays -1, for no limit.
        const int status = RunSelf({"--search-child", "--seed", std::to_string(plan.seed), "--first-run",
                                    std::to_string(firstRun), "--runs",
                                    std::to_string(plan.runs < 0 ? -1 : plan.runs - firstRun), "--seconds",
                                    std::to_string(plan.seconds - elapsed()), "--seconds-before",
                                    std::to_string(elapsed()), "--length", std::to_string(plan.length), "--rows-per-rule",
                                    std::to_string(plan.rowsPerRule), "--mode", plan.x11 ? "x11" : "offscreen",
                                    "--findings", findingsPath, "--crash-file", crashPath},
                                   false);
        if (!died(status))
            break;
        crashed = true;
        QFile record(QString::fromStdString(crashPath));
        // The record is the world's text, a tab and the steps. A file that is absent or has no tab
        // leaves both values empty.
        const QStringList row = record.open(QIODevice::ReadOnly) ? QString::fromUtf8(record.readAll()).split(u'\t')
                                                                 : QStringList();
        const std::optional<World> world = row.size() == 2 ? World::Parse(row[0]) : std::nullopt;
        const std::optional<Steps> steps = row.size() == 2 ? ParseSteps(row[1]) : std::nullopt;
        // Without the world's seed there is no telling which run to go on from.
        if (!world || !steps) {
            std::printf("sequences: the search process died without saying what it played\n");
            break;
        }
        if (!alreadyFound(findingsPath, deathRule(status))) {
            std::printf("sequences: shrinking the crash of seed %u in fresh processes...\n", world->seed);
            // Shrinking may take minutes, so the message is pushed out first.
            std::fflush(stdout);
            // elapsed() is read before shrinking starts, so the finding's time is the time to the
            // crash.
            AppendFinding(QString::fromStdString(findingsPath),
                          shrinkCrash(deathRule(status), world->seed, elapsed(), *world, *steps));
        }
        // The seed gives back the run's number: with plan.seed 100, a crash at seed 107 was run 7,
        // and the search goes on at 8. The unsigned subtraction holds even if the seeds wrapped
        // round.
        firstRun = static_cast<int>(world->seed - plan.seed) + 1;
    }
    printSummary(findingsPath, plan.seed);
    // A death counts even when no finding could be written for it. The file must be read before it
    // is removed.
    const bool found = crashed || !ReadFindings(QString::fromStdString(findingsPath)).empty();
    std::remove(findingsPath.c_str());
    std::remove(crashPath.c_str());
    return found ? 1 : 0;
}
