// The sequence tester: a player that tries random sequences of what a person can do on the real windows,
// checks the game's rules after every step, and shrinks each sequence that breaks one to a table row.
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
#include <optional>
#include <set>
#include <stdexcept>
#include <string>

namespace {

constexpr char kUsage[] =
    "usage: zapamo_sequences [--seconds N] [--seed S] [--runs N] [--length N] [--rows-per-rule N]\n"
    "         search for sequences that break a rule, and print each shrunk to a table row\n"
    "           --seconds N        search for N seconds (60)\n"
    "           --seed S           the first run's seed (the clock); a seed replays the same search\n"
    "           --runs N           stop after N runs (as many as the time allows)\n"
    "           --length N         steps of a run at most (200)\n"
    "           --rows-per-rule N  rows of different shapes to find for a rule (1)\n"
    "       zapamo_sequences --replay \"<world>\" \"<steps>\"\n"
    "         play one row and judge it\n"
    "       zapamo_sequences --trace \"<world>\" \"<steps>\"\n"
    "         the same, saying what each step left\n"
    "       zapamo_sequences --help\n";

// The exit status of a replay whose row breaks a rule.
constexpr int kBrokeRule = 10;
// The exit status of a command line the tester does not understand.
constexpr int kUsageError = 2;

const std::set<std::string> kSearchOptions = {"--seconds", "--seed", "--runs", "--length", "--rows-per-rule"};
// A search process the supervisor starts is told where the search stands, too.
const std::set<std::string> kSearchChildOptions = [] {
    std::set<std::string> names = kSearchOptions;
    names.insert({"--first-run", "--seconds-before", "--findings", "--crash-file"});
    return names;
}();

int usage(std::FILE* out, int status)
{
    std::fputs(kUsage, out);
    return status;
}

// Names with their values; nothing when a name is unknown or has no value.
std::optional<std::map<std::string, std::string>> optionsFrom(int argc, char* argv[], int first,
                                                             const std::set<std::string>& known)
{
    std::map<std::string, std::string> options;
    for (int i = first; i < argc; i += 2) {
        if (i + 1 == argc || known.count(argv[i]) == 0)
            return std::nullopt;
        options[argv[i]] = argv[i + 1];
    }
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
    const auto parsed = optionsFrom(argc, argv, 2, kSearchChildOptions);
    if (!parsed)
        return usage(stderr, kUsageError);
    const auto& options = *parsed;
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

// Nothing when an option is unknown, lacks its value or its value is no number.
std::optional<SearchPlan> searchPlanFrom(int argc, char* argv[])
{
    const auto options = optionsFrom(argc, argv, 1, kSearchOptions);
    if (!options)
        return std::nullopt;
    SearchPlan plan;
    try {
        plan.seed = static_cast<std::uint32_t>(
            std::stoul(option(*options, "--seed", std::to_string(std::time(nullptr)))));
        plan.seconds = std::stod(option(*options, "--seconds", "60"));
        plan.runs = std::stoi(option(*options, "--runs", "-1"));
        plan.length = std::stoi(option(*options, "--length", "200"));
        plan.rowsPerRule = std::stoi(option(*options, "--rows-per-rule", "1"));
    } catch (const std::logic_error&) { // std::invalid_argument or std::out_of_range
        return std::nullopt;
    }
    return plan;
}

int supervise(int argc, char* argv[])
{
    const std::optional<SearchPlan> parsed = searchPlanFrom(argc, argv);
    if (!parsed)
        return usage(stderr, kUsageError);
    const SearchPlan& plan = *parsed;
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
    if (mode == "--help" || mode == "-h")
        return usage(stdout, 0);
    if ((mode == "--replay" && argc == 4) || (mode == "--trace" && argc == 4))
        return replay(argc, argv);
    if (mode == "--search-child")
        return searchChild(argc, argv);
    return supervise(argc, argv);
}
