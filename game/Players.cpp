// Players taking turns at one board: a found pair keeps the turn, a mismatch passes it on.
#include "Game.h"

#include <algorithm>

void Game::NewGameFor(int players, int computer)
{
    // Set before NewGame, whose deal resets the scores and tells the view about players by this
    // count.
    state.PlayerCount = std::clamp(players, 1, kMaxPlayers);
    state.Computer = computer;
    NewGame();
}

QList<int> Game::Leaders() const
{
    int most = 0;
    for (int player = 1; player <= state.PlayerCount; ++player)
        most = std::max(most, state.PlayerPairs[player]);
    // A second pass collects ties: scores of 3, 5 and 5 give players 2 and 3. With no pair found
    // yet, everyone leads at 0.
    QList<int> leaders;
    for (int player = 1; player <= state.PlayerCount; ++player) {
        if (state.PlayerPairs[player] == most)
            leaders << player;
    }
    return leaders;
}

void Game::startPlayers()
{
    state.Player = 1;
    state.PlayerPairs.fill(0);
    state.PlayerAttempts.fill(0);
    if (SeveralPlayers())
        view.ShowPlayers();
}

void Game::scorePair()
{
    ++state.PlayerPairs[state.Player];
    card(first()).Finder = state.Player;
    card(second()).Finder = state.Player;
    if (!SeveralPlayers())
        return;
    view.ShowFinder(first());
    view.ShowFinder(second());
    view.ShowPlayers();
}

void Game::passTurn()
{
    // Counts round from 1: with three players, 2 gives 3 and 3 gives 1. One player alone stays 1.
    state.Player = state.Player % state.PlayerCount + 1;
    if (SeveralPlayers())
        view.ShowPlayers();
}
