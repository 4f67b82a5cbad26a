// What the game tells the window that shows it. The game changes its board first and tells afterwards,
// so a call that throws (a picture that cannot be read) ends the command with the board already whole.
#pragma once

#include "Board.h"
#include "GameResult.h"

// Where a card lies in the window's client area, in pixels; a tiny window gives sizes of zero or less.
struct CardPlace {
    int left;
    int top;
    int width;
    int height;
    bool operator==(const CardPlace&) const = default;
};

enum class GameTimer { PairCheck, TurnBack, Blink, ComputerMove };

// The rhythm of play: how long after the second card the pair is judged, how long a mismatch shows, each
// step of the blink at the end, and how long the computer takes over each of its cards, at a person's pace.
constexpr int kPairCheckMs = 100;
constexpr int kTurnBackMs = 2000;
constexpr int kBlinkMs = 300;
constexpr int kComputerMoveMs = 800;

class GameView {
public:
    virtual ~GameView() = default;

    // The room the cards are laid out in.
    virtual QSize ClientSize() const = 0;
    // The slot holds no card: nothing shows, and clicks on it do nothing.
    virtual void ClearSlot(Slot slot) = 0;
    virtual void ShowBack(Slot slot) = 0;
    virtual void ShowFace(Slot slot) = 0;
    // The second card of a pair being judged takes no clicks meanwhile, and shows so.
    virtual void ShowWaiting(Slot slot, bool waiting) = 0;
    // Places the slot's card and shows it, whether it holds a card or not.
    virtual void PlaceCard(Slot slot, CardPlace place) = 0;
    virtual void ShowCard(Slot slot, bool shown) = 0;
    // The cards turned, were found, dealt or laid out.
    virtual void CardsChanged() = 0;
    virtual void PairFound() = 0;
    virtual void PairTurnedBack() = 0;
    // Whose turn it is or a player's score changed; told only when several players play.
    virtual void ShowPlayers() = 0;
    // A found card shows which player found its pair; told only when several players play.
    virtual void ShowFinder(Slot slot) = 0;
    virtual void RunTimer(GameTimer timer, bool run) = 0;
    // A new deal closes the preview of the game before.
    virtual void HidePreview() = 0;
    virtual void ShowPreview(const QString& fileName) = 0;
    // The last pair is found and the blink is over; returns when the player has seen the results.
    virtual void ShowResults(const GameResult& result) = 0;
};
