// The sequence tester: a player that tries random sequences of what a person can do on the real windows,
// checks the game's rules after every step, and shrinks each sequence that breaks one to a table row. It
// plays off screen, or on a private X server with a window manager, where its rows say "x11" in their
// world and replay there.
#include "sequence/CrashReport.h"
#include "sequence/Player.h"
#include "sequence/PrivateX.h"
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
    "usage: zapamo_sequences [--seconds N] [--seed S] [--runs N] [--length N] [--rows-per-rule N] [--mode M]\n"
    "         search for sequences that break a rule, and print each shrunk to a table row\n"
    "           --seconds N        search for N seconds (60)\n"
    "           --seed S           the first run's seed (the clock); a seed replays the same search\n"
    "           --runs N           stop after N runs (as many as the time allows)\n"
    "           --length N         steps of a run at most (200)\n"
    "           --rows-per-rule N  rows of different shapes to find for a rule (1)\n"
    "           --mode M           offscreen, or x11 for a private X server with a window manager (offscreen)\n"
    "       zapamo_sequences --replay \"<world>\" \"<steps>\"\n"
    "         play one row and judge it, where it was found: on a private X server when its world says x11\n"
    "       zapamo_sequences --trace \"<world>\" \"<steps>\"\n"
    "         the same, saying what each step left\n"
    "       zapamo_sequences --help\n";

// The exit status of a replay whose row breaks a rule.
constexpr int kBrokeRule = 10;
// The exit status of a command line the tester does not understand, or of a replay that cannot be played.
constexpr int kUsageError = 2;
constexpr char kOffscreen[] = "offscreen";
constexpr char kOnX11[] = "x11";

const std::set<std::string> kSearchOptions = {"--seconds", "--seed", "--runs", "--length", "--rows-per-rule", "--mode"};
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
    Outcome outcome;
    try {
        outcome = Replay(*world, *steps, {{}, std::string(argv[1]) == "--trace"});
    } catch (const std::exception& error) {
        std::fprintf(stderr, "sequences: %s\n", error.what());
        return kUsageError;
    }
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
    search.x11 = option(options, "--mode", kOffscreen) == kOnX11;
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
    const std::string mode = option(*options, "--mode", kOffscreen);
    if (mode != kOffscreen && mode != kOnX11)
        return std::nullopt;
    plan.x11 = mode == kOnX11;
    return plan;
}

int supervise(int argc, char* argv[])
{
    const std::optional<SearchPlan> parsed = searchPlanFrom(argc, argv);
    if (!parsed)
        return usage(stderr, kUsageError);
    const SearchPlan& plan = *parsed;
    std::printf("sequences: search seed %u for %.0f s%s (replay a run with --seed <its seed> --runs 1)\n", plan.seed,
                plan.seconds, plan.x11 ? " on the X server" : "");
    std::fflush(stdout);
    return Supervise(plan);
}

// A row says where it was found; a search is told with --mode, and the processes it starts run where it does.
bool playsOnX(int argc, char* argv[], const std::string& mode, bool replaying)
{
    if (replaying) {
        const std::optional<World> world = World::Parse(QString::fromLocal8Bit(argv[2]));
        return world && world->x11;
    }
    const auto options = optionsFrom(argc, argv, 1, kSearchOptions);
    return mode != "--search-child" && options && option(*options, "--mode", kOffscreen) == kOnX11;
}

} // namespace

int main(int argc, char* argv[])
{
    const std::string mode = argc > 1 ? argv[1] : "";
    const bool replaying = (mode == "--replay" || mode == "--trace") && argc == 4;
    if (playsOnX(argc, argv, mode, replaying) && !OnPrivateX()) {
        try {
            return RunOnPrivateX(argc, argv);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "sequences: no X server to play on: %s\n", error.what());
            return kUsageError;
        }
    }
    // Set before any process of the search starts, so that every one draws off screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (mode == "--help" || mode == "-h")
        return usage(stdout, 0);
    if (replaying)
        return replay(argc, argv);
    if (mode == "--search-child")
        return searchChild(argc, argv);
    return supervise(argc, argv);
}
