// The rules of players taking turns, judged from the windows before and after a step.
#include "sequence/PlayerRules.h"

std::optional<Breach> CheckPlayersPairs(const Observation& seen)
{
    // Two found cards make one pair, and an odd count rounds down: 5 found cards are held against
    // 2 pairs.
    const int pairsFound = seen.foundCards() / 2;
    if (seen.playersPairs == pairsFound)
        return std::nullopt;
    return Breach{QStringLiteral("the players' pairs are not the pairs found"),
                  QStringLiteral("%1 pairs of the players, %2 found").arg(seen.playersPairs).arg(pairsFound)};
}

std::optional<Breach> CheckTurnPassing(const Step& step, const Observation& before, const Observation& seen,
                                       bool dealt)
{
    // A deal overrides the passing below, so the player before the step does not matter here.
    if (dealt) {
        if (seen.player == 1)
            return std::nullopt;
        return Breach{QStringLiteral("a new deal does not start from player 1"), QString::number(seen.player)};
    }
    // The state before the step decides: a Ti2 tick with no turn-back pending must leave the
    // player unchanged.
    const bool mismatchTurnedBack = step.kind == StepKind::Tick && step.name == QLatin1String("Ti2")
                                    && before.turningBack;
    // Players count from 1, so the remainder wraps round: of 3 players, 2 gives 3 and 3 gives 1.
    // The count must not be zero.
    const int next = mismatchTurnedBack ? before.player % seen.playerCount + 1 : before.player;
    if (seen.player == next)
        return std::nullopt;
    return Breach{QStringLiteral("the turn passes otherwise than on a mismatch"),
                  QStringLiteral("player %1 of %2, then player %3").arg(before.player).arg(seen.playerCount).arg(seen.player)};
}
