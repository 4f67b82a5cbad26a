// The session: which sets and commands deal, which are refused, which refusal ends the program, and the
// computer's turns.
#include "Session.h"

// Turns menu commands, clicks and timer ticks into calls on play, which holds the rules and the
// board. The commands that deal first weigh the set's pictures against the level, and answer with
// a report instead of showing anything. While computer holds a value, it is told of turned cards
// and ended turns, and forgets at a new deal. play is the last member to be built, so random and
// listing are copied into their members before the parameters are moved into it. Its callback
// holds this, which ties it to this very object.
Session::Session(GameView& view, GameClock clock, RandomDraw random, KeptBest keptBest, SetListing listing)
    : view(view)
    , random(random)
    , keptBest(std::move(keptBest))
    , listing(listing)
    , play(view, std::move(clock), std::move(random), [this](GameResult& result) { completeResult(result); },
           std::move(listing))
{
    play.AskLevel(kLevels[kStartLevel]);
}

int Session::picturesIn(const QString& setDir, const PairFile& pairFile) const
{
    // A pair file that is present decides alone: with no pairs in it the count is 0, and the faces
    // are not counted instead.
    if (pairFile.present)
        return static_cast<int>(pairFile.pairs.size());
    return static_cast<int>(listing(setDir).faces.size());
}

CommandReport Session::Start(const ChosenSet& set)
{
    // Unlike in ChooseSet, the set is in use before the check, so a refusal takes its name from
    // setName.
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
    // Without a folder there is nothing to list, and 0 pictures leads to the refusal. The report
    // carries the chosen set's name, as setName still holds the earlier one.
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
    // Play stops only once some level is known to fit, so a refusal above leaves the running game
    // alone.
    play.StopPlay();
    if (!play.EnoughPictures(outcome.pictures)) {
        // The lower level must be asked for before deal() lays out the cards.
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
    dealtAgain();
    return {};
}

CommandReport Session::ChangeLevel(LevelName level)
{
    play.AskLevel(kLevels[level]);
    if (play.HasEnoughPictures()) {
        play.NewGame();
        dealtAgain();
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
    // Without its player the computer has no turn, and a ComputerMove tick still to come finds no
    // slot and stops its timer.
    computer.reset();
    return {};
}

CommandReport Session::PlayAgainstComputer(ComputerStrength strength)
{
    if (!play.HasEnoughPictures())
        return refusedInPlay(CommandOutcome::Refused);
    // The person plays first, the computer second.
    constexpr int kComputersPlace = 2;
    // A fresh player replaces any earlier one and has seen no cards, so dealtAgain is not needed
    // here.
    computer.emplace(strength, random);
    // The 2 serves twice: as the number of players and as the computer's place among them.
    play.NewGameFor(kComputersPlace, kComputersPlace);
    return {};
}

bool Session::ComputersTurn() const
{
    return computer && board().Computer != 0 && board().Player == board().Computer && !board().Over;
}

void Session::ClickCard(Slot slot)
{
    if (board().Over)
        play.OpenPreview(slot);
    else if (!ComputersTurn())
        turnCard(slot);
}

void Session::Tick(GameTimer timer)
{
    // Taken before the step, which may change it. A found pair ends the turn in the PairCheck
    // tick; a mismatch stays kPairBeingJudged there and ends it in the TurnBack tick.
    const int turnStateBefore = board().TurnState;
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
    case GameTimer::ComputerMove:
        computerMoves();
        return;
    }
    turnStepped(turnStateBefore);
}

CommandReport Session::refused(CommandOutcome kind, const QString& setName, const QString& setDir, int pictures) const
{
    CommandReport outcome;
    outcome.kind = kind;
    outcome.setName = setName;
    outcome.setDir = setDir;
    outcome.pictures = pictures;
    outcome.level = LevelOfGrid(board().Cols, board().Rows);
    // Each picture fills two cards: a board of 16 cards needs 8.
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
    dealtAgain();
}

void Session::dealtAgain()
{
    // What was seen belongs to slots, and after a new deal those slots hold other cards.
    if (computer)
        computer->Forget();
}

void Session::turnCard(Slot slot)
{
    play.TurnCard(slot);
    const TCard& card = board().Cards[slot.col][slot.row];
    // Asked after the turn, since TurnCard may refuse: a third card clicked while a pair is judged
    // stays face down and is not reported.
    if (computer && card.FaceUp)
        computer->Saw(slot, card.Id);
}

// A turn has ended once a pair was judged and no card is turned: found, or turned back.
void Session::turnStepped(int turnStateBefore)
{
    if (!computer || turnStateBefore != kPairBeingJudged || board().TurnState != kNoCardTurned)
        return;
    computer->TurnEnded(board());
    // After the last pair JudgePair has started the blink, and no card is left for the computer to
    // turn.
    if (ComputersTurn() && !play.AllPairsFound())
        view.RunTimer(GameTimer::ComputerMove, true);
}

// Each tick turns one card; the second stops the computer's timer, and the game's own rhythm goes on.
void Session::computerMoves()
{
    std::optional<Slot> slot;
    if (ComputersTurn() && board().TurnState == kNoCardTurned)
        slot = computer->FirstCard(board(), PlayedGrid());
    else if (ComputersTurn() && board().TurnState == kFirstCardTurned)
        slot = computer->SecondCard(board(), PlayedGrid(), {board().FirstCol, board().FirstRow});
    // Tested before turnCard changes the state. Tested afterwards, the first card would already
    // read as kFirstCardTurned and stop the timer before the second was turned.
    if (!slot || board().TurnState == kFirstCardTurned)
        view.RunTimer(GameTimer::ComputerMove, false);
    if (slot)
        turnCard(*slot);
}

void Session::completeResult(GameResult& result) const
{
    result.set = setName;
    // The key uses result.set, so the name is filled in first. Without a keptBest function nothing
    // is kept, and any game played alone is a new best. Against a kept 20 attempts in 95 seconds,
    // 20 in 90 wins and 21 in 60 does not.
    const std::optional<BestResult> kept = keptBest ? keptBest({result.set, result.level}) : std::nullopt;
    result.newBest = result.players == 1 && Beats({result.attempts, result.seconds}, kept);
}
