// The play: turning two cards, judging them as a pair, and turning a mismatch back.
#include "Game.h"

// A slot without a card, a found card, and the first card clicked again are never turned and never count.
void Game::TurnCard(Slot slot)
{
    if (state.TurnState == kPairBeingJudged || card(slot).Id == kNone)
        return;
    if (state.TurnState == kFirstCardTurned && slot == first())
        return;

    if (state.TurnState == kNoCardTurned) {
        if (state.StartedAt == kNone)
            state.StartedAt = clock();
        state.FirstCol = slot.col;
        state.FirstRow = slot.row;
        state.TurnState = kFirstCardTurned;
        card(slot).FaceUp = true;
        view.ShowFace(slot);
        view.CardsChanged();
        return;
    }
    state.SecondCol = slot.col;
    state.SecondRow = slot.row;
    state.TurnState = kPairBeingJudged;
    view.ShowWaiting(slot, true);
    view.RunTimer(GameTimer::PairCheck, true);
    ++state.Attempts;
    ++state.PlayerAttempts[state.Player];
    card(slot).FaceUp = true;
    view.ShowFace(slot);
    view.CardsChanged();
}

void Game::JudgePair()
{
    TCard& firstCard = card(first());
    TCard& secondCard = card(second());
    view.RunTimer(GameTimer::PairCheck, false);
    if (firstCard.Id != secondCard.Id) {
        view.RunTimer(GameTimer::TurnBack, true);
        return;
    }
    // A found pair stays face up and out of play until the game is over.
    firstCard.Id = kNone;
    secondCard.Id = kNone;
    state.TurnState = kNoCardTurned;
    view.ShowWaiting(second(), false);
    scorePair();
    view.CardsChanged();
    view.PairFound();
    if (AllPairsFound()) {
        state.FinishedAt = clock();
        state.BlinkCount = 0;
        view.RunTimer(GameTimer::Blink, true);
    }
}

// The turn ends, and passes on, before the backs are shown: a back that cannot be read is reported once,
// not every tick.
void Game::TurnPairBack()
{
    view.RunTimer(GameTimer::TurnBack, false);
    state.TurnState = kNoCardTurned;
    passTurn();
    card(first()).FaceUp = false;
    card(second()).FaceUp = false;
    view.ShowWaiting(second(), false);
    view.ShowBack(first());
    view.ShowBack(second());
    view.CardsChanged();
    view.PairTurnedBack();
}
