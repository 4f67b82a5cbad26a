// Delta debugging: the shortest sequence, and the smallest world, that still breaks the same rule.
#include "sequence/Shrinker.h"

namespace {

// Makes a failing world and step sequence smaller by asking StillFails about smaller candidates
// and keeping only those that still fail. Shrink cuts the steps, then the world, then the steps
// again. Each question goes through tryCandidate, which charges one budget shared by the three
// passes, so an early pass can leave the later ones nothing. The step candidates come from
// without, which copies the sequence except for one run, clipped at the end.
Steps without(const Steps& steps, std::size_t from, std::size_t count)
{
    Steps rest(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(from));
    rest.insert(rest.end(), steps.begin() + static_cast<std::ptrdiff_t>(std::min(steps.size(), from + count)), steps.end());
    return rest;
}

bool tryCandidate(const World& world, const Steps& steps, const StillFails& stillFails, ShrinkBudget& budget)
{
    // A spent budget answers as if the candidate no longer failed, so the callers keep what they
    // have, which is the last one known to fail.
    if (budget.spent())
        return false;
    --budget.tries;
    return stillFails(world, steps);
}

// Removes one of n chunks at a time; after a removal the chunks are counted anew, without one, and when
// none can go they are halved, down to single steps.
Steps shrinkSteps(const World& world, Steps steps, const StillFails& stillFails, ShrinkBudget& budget)
{
    std::size_t chunks = 2;
    while (!steps.empty() && !budget.spent()) {
        const std::size_t size = steps.size();
        chunks = std::min(chunks, size);
        // Rounded up so that the chunks cover every step: 7 steps in 2 chunks give a size of 4,
        // cutting steps 0 to 3 and then 4 to 6.
        const std::size_t chunk = (size + chunks - 1) / chunks;
        bool removed = false;
        for (std::size_t start = 0; start < size && !removed; start += chunk) {
            Steps candidate = without(steps, start, chunk);
            if (tryCandidate(world, candidate, stillFails, budget)) {
                steps = std::move(candidate);
                chunks = std::max<std::size_t>(chunks - 1, 2);
                removed = true;
            }
        }
        if (!removed) {
            if (chunks >= size)
                break;
            chunks = std::min(chunks * 2, size);
        }
    }
    return steps;
}

World shrinkWorld(World world, const Steps& steps, const StillFails& stillFails, ShrinkBudget& budget)
{
    // Walks a copy, because world is replaced inside the loop whenever an entry can go.
    for (const auto& [key, best] : World(world).past) {
        World candidate = world;
        candidate.past.erase(key);
        if (tryCandidate(candidate, steps, stillFails, budget))
            world = candidate;
    }
    if (world.toAdd) {
        World candidate = world;
        candidate.toAdd.reset();
        if (tryCandidate(candidate, steps, stillFails, budget))
            world = candidate;
    }
    if (world.pastInSettings) {
        World candidate = world;
        candidate.pastInSettings = false;
        if (tryCandidate(candidate, steps, stillFails, budget))
            world = candidate;
    }
    if (world.rememberedSet >= 0) {
        World candidate = world;
        candidate.rememberedSet = -1;
        if (tryCandidate(candidate, steps, stillFails, budget))
            world = candidate;
    }
    // From the last set down, so that a removal leaves the indices still to come unchanged; one
    // set stays.
    for (std::size_t set = world.sets.size(); set-- > 0 && world.sets.size() > 1;) {
        World candidate = world;
        candidate.sets.erase(candidate.sets.begin() + static_cast<std::ptrdiff_t>(set));
        // A rememberedSet must stay below the number of sets: with 3 sets and rememberedSet 2, a
        // candidate of 2 sets is not even tried.
        if (candidate.rememberedSet >= static_cast<int>(candidate.sets.size()))
            continue;
        if (tryCandidate(candidate, steps, stillFails, budget))
            world = candidate;
    }
    return world;
}

} // namespace

Shrunk Shrink(const World& world, const Steps& steps, const StillFails& stillFails, ShrinkBudget budget)
{
    Shrunk shrunk{world, shrinkSteps(world, steps, stillFails, budget)};
    shrunk.world = shrinkWorld(shrunk.world, shrunk.steps, stillFails, budget);
    // Fewer sets may let more steps go.
    shrunk.steps = shrinkSteps(shrunk.world, shrunk.steps, stillFails, budget);
    return shrunk;
}
