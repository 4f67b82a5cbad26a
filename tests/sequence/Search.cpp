// The random search: one run per seed until the time is up; each new broken rule is shrunk and written down.
#include "sequence/Search.h"

#include "sequence/ChosenSteps.h"
#include "sequence/Findings.h"
#include "sequence/Player.h"
#include "sequence/Shrinker.h"

#include <QElapsedTimer>
#include <QTextStream>

#include <algorithm>
#include <map>

namespace {

// A shrink stops after this many replays, so that a seed gives the same rows every time; the time is
// only a backstop for a machine far slower than ours.
constexpr int kShrinkTries = 600;
constexpr auto kLongestShrink = std::chrono::seconds(90);

using Clock = std::chrono::steady_clock;

// Rows that differ only in the seed, the number of faces, where a click lands or the window's size are
// one row to the search.
QString ShapeOf(const World& world, const Steps& steps)
{
    QStringList words;
    for (const SetRecipe& set : world.sets)
        words.append(set.name + u':' + set.backName);
    words.append(QStringLiteral("|"));
    for (const Step& step : steps) {
        const bool click = step.kind == StepKind::Card || step.kind == StepKind::Board || step.kind == StepKind::Corner;
        words.append(click ? QStringLiteral("click") : step.kind == StepKind::Size ? QStringLiteral("size") : step.Text());
    }
    return words.join(u' ');
}

QTextStream& out()
{
    static QTextStream stream(stdout);
    return stream;
}

class Searcher {
public:
    explicit Searcher(const SearchOptions& options);
    void Run();

private:
    // A row's shape, and whether a plain replay of it breaks its rule before any other.
    struct FoundRow {
        QString shape;
        bool clean;
    };

    void play(int run);
    void shrinkAndWrite(const QString& rule, std::uint32_t seed, const World& world, const Steps& played, bool clean);
    Shrunk shrink(const QString& rule, const World& world, const Steps& played, bool clean) const;
    bool hasCleanRow(const QString& rule) const;
    void account() const;

    const SearchOptions& options;
    Clock::time_point deadline;
    QElapsedTimer clock;
    qint64 shrinkingMs = 0; // a fault's time is the search's own, without the shrinking before it
    std::map<QString, std::vector<FoundRow>> rows; // the shrunk rows of each rule found
    PassedOver passOver;
    std::map<QString, int> hits;
    int runs = 0;
    long steps = 0;
    int blinked = 0;
    int previewed = 0;
    Reached reached;
    std::map<QString, long> judged;
};

Searcher::Searcher(const SearchOptions& options)
    : options(options)
    , deadline(Clock::now() + std::chrono::milliseconds(static_cast<qint64>(options.seconds * 1000)))
{
    for (const Finding& finding : ReadFindings(options.findingsPath))
        rows[finding.rule].push_back({ShapeOf(finding.world, finding.steps), !finding.detail.startsWith(kBreaksOtherFirst)});
    for (const auto& [rule, found] : rows) {
        if (static_cast<int>(found.size()) >= options.rowsPerRule)
            passOver.insert(rule);
    }
}

void Searcher::Run()
{
    clock.start();
    for (int run = options.firstRun; options.runs < 0 || run < options.firstRun + options.runs; ++run) {
        if (Clock::now() >= deadline)
            break;
        play(run);
    }
    account();
}

void Searcher::play(int run)
{
    const std::uint32_t seed = options.firstSeed + static_cast<std::uint32_t>(run);
    World world = World::Random(seed);
    world.x11 = options.x11;
    ChosenSteps chosen(seed, options.length, options.x11);
    const Outcome outcome = Play(world, chosen, {passOver});
    ++runs;
    steps += static_cast<long>(outcome.played.size());
    blinked += outcome.blinked ? 1 : 0;
    previewed += outcome.previewed ? 1 : 0;
    for (std::size_t level = 0; level < reached.games.size(); ++level) {
        reached.games[level] += outcome.reached.games[level];
        reached.previews[level] += outcome.reached.previews[level];
    }
    reached.gamesAgainstTheComputer += outcome.reached.gamesAgainstTheComputer;
    reached.gamesWithOneSwitch += outcome.reached.gamesWithOneSwitch;
    for (const auto& [rule, count] : outcome.judged)
        judged[rule] += count;
    // A known rule that broke first in the run gives a clean row, if it has none yet, from the steps
    // up to that point.
    for (const PassedBreach& passed : outcome.passed) {
        ++hits[passed.rule];
        if (passed.firstBroken && !hasCleanRow(passed.rule)) {
            const Steps before(outcome.played.begin(), outcome.played.begin() + static_cast<std::ptrdiff_t>(passed.afterSteps));
            shrinkAndWrite(passed.rule, seed, world, before, true);
        }
    }
    if (!outcome.breach)
        return;
    ++hits[outcome.breach->rule];
    shrinkAndWrite(outcome.breach->rule, seed, world, outcome.played, outcome.passed.empty());
}

// A row found on the way past other faults may meet one of them first when replayed plainly; its detail
// says which.
void Searcher::shrinkAndWrite(const QString& rule, std::uint32_t seed, const World& world, const Steps& played,
                              bool clean)
{
    const double seconds = options.secondsBefore + static_cast<double>(clock.elapsed() - shrinkingMs) / 1000;
    out() << "found after " << QString::number(seconds, 'f', 1) << " s, seed " << seed << ": " << rule
          << (clean ? "" : " (past other faults)") << "\n  shrinking " << played.size() << " steps..." << Qt::endl;
    QElapsedTimer shrinking;
    shrinking.start();
    const Shrunk shrunk = shrink(rule, world, played, clean);
    shrinkingMs += shrinking.elapsed();
    std::vector<FoundRow>& found = rows[rule];
    const QString shape = ShapeOf(shrunk.world, shrunk.steps);
    const auto same = [&shape](const FoundRow& earlier) { return earlier.shape == shape; };
    if (std::any_of(found.begin(), found.end(), same)) {
        out() << "  a row of the same shape as before: " << StepsText(shrunk.steps) << Qt::endl;
        return;
    }
    const Outcome replayed = Replay(shrunk.world, shrunk.steps);
    const bool plain = replayed.breach && replayed.breach->rule == rule;
    found.push_back({shape, plain});
    if (static_cast<int>(found.size()) >= options.rowsPerRule)
        passOver.insert(rule);
    const QString detail = plain ? replayed.breach->detail
                                 : kBreaksOtherFirst + (replayed.breach ? replayed.breach->rule : QStringLiteral("nothing"));
    const Finding finding{rule, seed, seconds, shrunk.world, shrunk.steps, detail};
    AppendFinding(options.findingsPath, finding);
    out() << "  " << TableRow(finding) << Qt::endl;
}

// A clean row is shrunk with nothing passed over; any other passes over the faults known by now, as the
// search did.
Shrunk Searcher::shrink(const QString& rule, const World& world, const Steps& played, bool clean) const
{
    PassedOver others = clean ? PassedOver() : passOver;
    others.erase(rule);
    const StillFails sameRule = [&rule, &others](const World& candidate, const Steps& candidateSteps) {
        const Outcome outcome = Replay(candidate, candidateSteps, {others});
        return outcome.breach && outcome.breach->rule == rule;
    };
    return Shrink(world, played, sameRule, {kShrinkTries, Clock::now() + kLongestShrink});
}

bool Searcher::hasCleanRow(const QString& rule) const
{
    const auto found = rows.find(rule);
    return found != rows.end()
           && std::any_of(found->second.begin(), found->second.end(), [](const FoundRow& row) { return row.clean; });
}

void Searcher::account() const
{
    out() << runs << " runs, " << steps << " steps in "
          << QString::number(static_cast<double>(clock.elapsed() - shrinkingMs) / 1000, 'f', 1) << " s of search and "
          << QString::number(static_cast<double>(shrinkingMs) / 1000, 'f', 1) << " s of shrinking; " << blinked
          << " runs finished a game, " << previewed << " opened the preview" << Qt::endl;
    for (const auto& [rule, count] : hits)
        out() << "  " << count << " runs broke: " << rule << "\n";
    out() << "games finished at each level, easiest first:";
    for (const int games : reached.games)
        out() << ' ' << games;
    out() << "; previews opened:";
    for (const int previews : reached.previews)
        out() << ' ' << previews;
    out() << "; games against the computer: " << reached.gamesAgainstTheComputer
          << "; with one switch: " << reached.gamesWithOneSwitch;
    out() << "\nsteps each rule judged:\n";
    for (const auto& [rule, count] : judged)
        out() << "  " << count << ' ' << rule << '\n';
    out().flush();
}

} // namespace

void Search(const SearchOptions& options)
{
    Searcher(options).Run();
}
