// The random search: one run per seed until the time is up; each new broken rule is shrunk and written down.
#include "sequence/Search.h"

#include "sequence/ChosenSteps.h"
#include "sequence/Findings.h"
#include "sequence/Player.h"
#include "sequence/Shrinker.h"

#include <QElapsedTimer>
#include <QTextStream>

#include <map>

namespace {

// A shrink stops after this many replays or seconds, and keeps the shortest row found by then; once the
// search's time is up, it gets a little time only.
constexpr int kShrinkTries = 600;
constexpr auto kLongestShrink = std::chrono::seconds(40);
constexpr auto kShortestShrink = std::chrono::seconds(5);

using Clock = std::chrono::steady_clock;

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
    void play(int run);
    void shrinkAndWrite(const QString& rule, std::uint32_t seed, const World& world, const Outcome& outcome);
    Shrunk shrink(const QString& rule, const World& world, const Steps& played) const;
    void account() const;

    const SearchOptions& options;
    Clock::time_point deadline;
    QElapsedTimer clock;
    qint64 shrinkingMs = 0; // a fault's time is the search's own, without the shrinking before it
    std::map<QString, std::vector<QString>> rows; // the shrunk rows of each rule found
    PassedOver passOver;
    std::map<QString, int> hits;
    int runs = 0;
    long steps = 0;
    int blinked = 0;
    int previewed = 0;
};

Searcher::Searcher(const SearchOptions& options)
    : options(options)
    , deadline(Clock::now() + std::chrono::milliseconds(static_cast<qint64>(options.seconds * 1000)))
{
    for (const Finding& finding : ReadFindings(options.findingsPath))
        rows[finding.rule].push_back(finding.world.Text() + u'|' + StepsText(finding.steps));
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
    const World world = World::Random(seed);
    ChosenSteps chosen(seed, options.length);
    const Outcome outcome = Play(world, chosen, {passOver});
    ++runs;
    steps += static_cast<long>(outcome.played.size());
    blinked += outcome.blinked ? 1 : 0;
    previewed += outcome.previewed ? 1 : 0;
    for (const QString& passed : outcome.passed)
        ++hits[passed];
    if (!outcome.breach)
        return;
    ++hits[outcome.breach->rule];
    shrinkAndWrite(outcome.breach->rule, seed, world, outcome);
}

// A plain replay of the row, with nothing passed over, may meet another fault first; the detail says so.
void Searcher::shrinkAndWrite(const QString& rule, std::uint32_t seed, const World& world, const Outcome& outcome)
{
    const double seconds = options.secondsBefore + static_cast<double>(clock.elapsed() - shrinkingMs) / 1000;
    out() << "found after " << QString::number(seconds, 'f', 1) << " s, seed " << seed << ": " << rule << "\n  "
          << outcome.breach->detail << "\n  shrinking " << outcome.played.size() << " steps..." << Qt::endl;
    QElapsedTimer shrinking;
    shrinking.start();
    const Shrunk shrunk = shrink(rule, world, outcome.played);
    shrinkingMs += shrinking.elapsed();
    std::vector<QString>& found = rows[rule];
    const QString row = shrunk.world.Text() + u'|' + StepsText(shrunk.steps);
    if (std::find(found.begin(), found.end(), row) != found.end()) {
        out() << "  the same row as before" << Qt::endl;
        return;
    }
    found.push_back(row);
    if (static_cast<int>(found.size()) >= options.rowsPerRule)
        passOver.insert(rule);
    const Outcome replayed = Replay(shrunk.world, shrunk.steps);
    const bool plain = replayed.breach && replayed.breach->rule == rule;
    const QString detail = plain ? replayed.breach->detail
                                 : QStringLiteral("a plain replay first breaks: ")
                                       + (replayed.breach ? replayed.breach->rule : QStringLiteral("nothing"));
    const Finding finding{rule, seed, seconds, shrunk.world, shrunk.steps, detail};
    AppendFinding(options.findingsPath, finding);
    out() << "  " << TableRow(finding) << Qt::endl;
}

// Other faults known by now are passed over while shrinking, as they were while searching.
Shrunk Searcher::shrink(const QString& rule, const World& world, const Steps& played) const
{
    PassedOver others = passOver;
    others.erase(rule);
    const StillFails sameRule = [&rule, &others](const World& candidate, const Steps& candidateSteps) {
        const Outcome outcome = Replay(candidate, candidateSteps, {others});
        return outcome.breach && outcome.breach->rule == rule;
    };
    const Clock::time_point until = std::clamp(deadline, Clock::now() + kShortestShrink, Clock::now() + kLongestShrink);
    return Shrink(world, played, sameRule, {kShrinkTries, until});
}

void Searcher::account() const
{
    out() << runs << " runs, " << steps << " steps in "
          << QString::number(static_cast<double>(clock.elapsed() - shrinkingMs) / 1000, 'f', 1) << " s of search and "
          << QString::number(static_cast<double>(shrinkingMs) / 1000, 'f', 1) << " s of shrinking; " << blinked
          << " runs finished a game, " << previewed << " opened the preview" << Qt::endl;
    for (const auto& [rule, count] : hits)
        out() << "  " << count << " runs broke: " << rule << "\n";
    out().flush();
}

} // namespace

void Search(const SearchOptions& options)
{
    Searcher(options).Run();
}
