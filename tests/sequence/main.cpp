// The sequence tester: a player that tries random sequences of what a person can do on the real windows,
// checks the game's rules after every step, and shrinks each sequence that breaks one to a table row.
//
//   zapamo_sequences [--seconds N] [--seed S] [--runs N] [--length N] [--rows-per-rule N]
//                                                                       search, then list what it found
//   zapamo_sequences --replay "<world>" "<steps>"                       play one row and judge it
//   zapamo_sequences --trace "<world>" "<steps>"                        the same, saying what each step left
#include "sequence/CrashReport.h"
#include "sequence/Player.h"
#include "sequence/QtMessages.h"
#include "sequence/Search.h"
#include "sequence/Supervisor.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <string>

namespace {

// The exit status of a replay whose row breaks a rule.
constexpr int kBrokeRule = 10;

std::map<std::string, std::string> optionsFrom(int argc, char* argv[], int first)
{
    std::map<std::string, std::string> options;
    for (int i = first; i + 1 < argc; i += 2)
        options[argv[i]] = argv[i + 1];
    return options;
}

std::string option(const std::map<std::string, std::string>& options, const char* name, const std::string& fallback)
{
    const auto found = options.find(name);
    return found != options.end() ? found->second : fallback;
}

int replay(int argc, char* argv[])
{
    GatherQtMessages();
    QApplication application(argc, argv);
    const std::optional<World> world = World::Parse(QString::fromLocal8Bit(argv[2]));
    QString badWord;
    const std::optional<Steps> steps = ParseSteps(QString::fromLocal8Bit(argv[3]), &badWord);
    if (!world || !steps) {
        std::fprintf(stderr, "not a row: %s\n", qUtf8Printable(world ? badWord : QString::fromLocal8Bit(argv[2])));
        return 2;
    }
    InstallCrashReport({});
    const Outcome outcome = Replay(*world, *steps, {{}, std::string(argv[1]) == "--trace"});
    if (!outcome.breach) {
        std::printf("%zu steps played, no rule broken%s\n", outcome.played.size(),
                    outcome.programEnded ? "; the program ended" : "");
        return 0;
    }
    std::printf("broken after %zu steps: %s\n  %s\n", outcome.played.size(), qUtf8Printable(outcome.breach->rule),
                qUtf8Printable(outcome.breach->detail));
    return kBrokeRule;
}

int searchChild(int argc, char* argv[])
{
    const auto options = optionsFrom(argc, argv, 2);
    GatherQtMessages();
    QApplication application(argc, argv);
    InstallCrashReport(QString::fromStdString(option(options, "--crash-file", "")));
    SearchOptions search;
    search.firstSeed = static_cast<std::uint32_t>(std::stoul(option(options, "--seed", "0")));
    search.firstRun = std::stoi(option(options, "--first-run", "0"));
    search.runs = std::stoi(option(options, "--runs", "-1"));
    search.seconds = std::stod(option(options, "--seconds", "60"));
    search.secondsBefore = std::stod(option(options, "--seconds-before", "0"));
    search.length = std::stoi(option(options, "--length", "200"));
    search.rowsPerRule = std::stoi(option(options, "--rows-per-rule", "1"));
    search.findingsPath = QString::fromStdString(option(options, "--findings", ""));
    Search(search);
    for (const QString& message : GatheredQtMessages())
        std::printf("  Qt said %s\n", qUtf8Printable(message));
    return 0;
}

int supervise(int argc, char* argv[])
{
    const auto options = optionsFrom(argc, argv, 1);
    SearchPlan plan;
    plan.seed = static_cast<std::uint32_t>(std::stoul(option(options, "--seed", std::to_string(std::time(nullptr)))));
    plan.seconds = std::stod(option(options, "--seconds", "60"));
    plan.runs = std::stoi(option(options, "--runs", "-1"));
    plan.length = std::stoi(option(options, "--length", "200"));
    plan.rowsPerRule = std::stoi(option(options, "--rows-per-rule", "1"));
    std::printf("sequences: search seed %u for %.0f s (replay a run with --seed <its seed> --runs 1)\n", plan.seed,
                plan.seconds);
    std::fflush(stdout);
    return Supervise(plan);
}

} // namespace

int main(int argc, char* argv[])
{
    // Set before any process of the search starts, so that every one draws off screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const std::string mode = argc > 1 ? argv[1] : "";
    if ((mode == "--replay" && argc == 4) || (mode == "--trace" && argc == 4))
        return replay(argc, argv);
    if (mode == "--search-child")
        return searchChild(argc, argv);
    return supervise(argc, argv);
}
