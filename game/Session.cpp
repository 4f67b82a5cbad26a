// The session: which sets and commands deal, which are refused, and which refusal ends the program.
#include "Session.h"

Session::Session(GameView& view, GameClock clock, RandomDraw random, KeptBest keptBest, SetListing listing)
    : keptBest(std::move(keptBest))
    , listing(listing)
    , play(view, std::move(clock), std::move(random), [this](GameResult& result) { completeResult(result); },
           std::move(listing))
{
    play.AskLevel(kLevels[kStartLevel]);
}

int Session::picturesIn(const QString& setDir, const PairFile& pairFile) const
{
    if (pairFile.present)
        return static_cast<int>(pairFile.pairs.size());
    return static_cast<int>(listing(setDir).faces.size());
}

CommandReport Session::Start(const ChosenSet& set)
{
    use(set, picturesIn(set.folder, set.pairFile));
    if (!play.HasEnoughPictures())
        return refusedInPlay(CommandOutcome::Refused);
    deal();
    return {};
}

// The game before ends as the set is chosen, even when the set is refused.
CommandReport Session::ChooseSet(const ChosenSet& set)
{
    play.StopPlay();
    const int pictures = set.folder.isEmpty() ? 0 : picturesIn(set.folder, set.pairFile);
    if (!play.EnoughPictures(pictures))
        return refused(CommandOutcome::EndsProgram, set.name, set.folder, pictures);
    use(set, pictures);
    deal();
    return {};
}

// A set the person just made is never a reason to end the game.
CommandReport Session::ChooseNewSet(const ChosenSet& set)
{
    CommandReport outcome;
    outcome.pictures = picturesIn(set.folder, set.pairFile);
    const std::optional<LevelName> hardest = HardestLevelFor(outcome.pictures);
    if (!hardest) {
        outcome.kind = CommandOutcome::Refused;
        outcome.setName = set.name;
        outcome.setDir = set.folder;
        outcome.picturesNeeded = kLevels[VeryEasy].Pairs();
        return outcome;
    }
    play.StopPlay();
    if (!play.EnoughPictures(outcome.pictures)) {
        play.AskLevel(kLevels[*hardest]);
        outcome.dealtAtHardest = hardest;
    }
    use(set, outcome.pictures);
    deal();
    return outcome;
}

CommandReport Session::NewGame()
{
    if (!play.HasEnoughPictures())
        return refusedInPlay(CommandOutcome::Refused);
    play.NewGame();
    return {};
}

CommandReport Session::ChangeLevel(LevelName level)
{
    play.AskLevel(kLevels[level]);
    if (play.HasEnoughPictures()) {
        play.NewGame();
        return {};
    }
    if (!kLevels[level].tooFewPicturesEndsProgram)
        return refusedInPlay(CommandOutcome::Refused);
    play.StopPlay();
    return refusedInPlay(CommandOutcome::EndsProgram);
}

CommandReport Session::ChangePlayers(int players)
{
    if (!play.HasEnoughPictures())
        return refusedInPlay(CommandOutcome::Refused);
    play.NewGameFor(players);
    return {};
}

void Session::ClickCard(Slot slot)
{
    if (board().Over)
        play.OpenPreview(slot);
    else
        play.TurnCard(slot);
}

void Session::Tick(GameTimer timer)
{
    switch (timer) {
    case GameTimer::PairCheck:
        play.JudgePair();
        break;
    case GameTimer::TurnBack:
        play.TurnPairBack();
        break;
    case GameTimer::Blink:
        play.BlinkStep();
        break;
    }
}

CommandReport Session::refused(CommandOutcome kind, const QString& setName, const QString& setDir, int pictures) const
{
    CommandReport outcome;
    outcome.kind = kind;
    outcome.setName = setName;
    outcome.setDir = setDir;
    outcome.pictures = pictures;
    outcome.level = LevelOfGrid(board().Cols, board().Rows);
    outcome.picturesNeeded = board().CardCount / 2;
    return outcome;
}

CommandReport Session::refusedInPlay(CommandOutcome kind) const
{
    return refused(kind, SetName(), board().SetDir, board().PictureCount);
}

void Session::use(const ChosenSet& set, int pictures)
{
    setName = set.name;
    if (set.pairFile.present)
        play.UsePairSet(set.folder, set.pairFile.pairs);
    else
        play.UseSet(set.folder, pictures);
}

void Session::deal()
{
    play.ChoosePictures();
    play.Deal();
}

void Session::completeResult(GameResult& result) const
{
    result.set = setName;
    const std::optional<BestResult> kept = keptBest ? keptBest({result.set, result.level}) : std::nullopt;
    result.newBest = result.players == 1 && Beats({result.attempts, result.seconds}, kept);
}
