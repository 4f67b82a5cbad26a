// The board: the fixed 6 x 5 grid of card slots, the pair table, and how far the game has got.
#pragma once

#include "PairFile.h"

#include <QSize>
#include <QString>

#include <array>
#include <cstddef>
#include <iterator>
#include <vector>

constexpr int kMaxCols = 6;
constexpr int kMaxRows = 5;
constexpr int kMaxPairs = kMaxCols * kMaxRows / 2;
// Players taking turns at one board; one plays alone, as the game always did.
constexpr int kMaxPlayers = 4;
// Marks "none" throughout: no card in a slot, no position, no picture for a pair.
constexpr int kNone = -1;

// The values of TurnState: how far the turn under way has got.
constexpr int kNoCardTurned = 0;
constexpr int kFirstCardTurned = 1;
constexpr int kPairBeingJudged = 2; // clicks are ignored until the pair is judged

// An array indexed from 1, as the board counts columns, rows and pairs.
template <typename T, int Size>
class OneBasedArray {
public:
    T& operator[](int index) { return items.at(static_cast<std::size_t>(index - 1)); }
    const T& operator[](int index) const { return items.at(static_cast<std::size_t>(index - 1)); }
    void fill(const T& value) { items.fill(value); }

private:
    std::array<T, Size> items{};
};

struct TCard {
    int Id = kNone;   // pair number 1..15, or kNone when the slot holds no card; the two cards of a pair share it
    QString FileName; // full path of the face picture; kept after the pair is found, for the preview
    int Finder = kNone; // the player who found the card's pair, from 1; kNone while it is in play
    bool FaceUp = false; // turned in the turn under way, or found
};

// Cards[column][row], both from 1.
using CardGrid = OneBasedArray<OneBasedArray<TCard, kMaxRows>, kMaxCols>;

// A slot of the grid: column and row, both from 1.
struct Slot {
    int col;
    int row;
    bool operator==(const Slot&) const = default;
};

// The slots of a grid of cols x rows in the order the game goes over them: rows from the top, and in
// each row columns from the left.
class GridScan {
public:
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = Slot;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        Iterator(int cols, Slot slot) : cols(cols), slot(slot) {}
        Slot operator*() const { return slot; }
        Iterator& operator++()
        {
            if (++slot.col > cols) {
                slot.col = 1;
                ++slot.row;
            }
            return *this;
        }
        Iterator operator++(int)
        {
            Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator& other) const { return slot == other.slot; }

    private:
        int cols = 0;
        Slot slot{1, 1};
    };

    GridScan(int cols, int rows) : cols(cols), rows(rows) {}
    Iterator begin() const { return cols > 0 && rows > 0 ? Iterator(cols, {1, 1}) : end(); }
    Iterator end() const { return Iterator(cols, {1, rows > 0 ? rows + 1 : 1}); }

private:
    int cols;
    int rows;
};

struct Board {
    CardGrid Cards;
    OneBasedArray<int, kMaxPairs> Pairs; // the picture number of each pair, or kNone
    QString SetDir; // the folder of the set dealt from, ending with a slash
    QString BackFile; // empty when the set has no back picture: the window draws the game's own back
    // The pairs of a set with a pair file, each of two pictures; empty for a set whose faces pair with
    // themselves. A picture number then counts these pairs.
    std::vector<PicturePair> PairLines;
    int PictureCount = 0;
    // The grid of the level asked for. A level refused for too few pictures is still asked for: the game
    // on the board goes on, and the next layout spreads its cards over this grid.
    int Cols = 0;
    int Rows = 0;
    int FirstCol = 0;
    int FirstRow = 0;
    int SecondCol = 0;
    int SecondRow = 0;
    int TurnState = kNoCardTurned; // how far the turn under way has got
    int CardCount = 0;             // Cols x Rows
    int BlinkCount = 0;
    int Attempts = 0;
    // The grid the cards were last laid out in: the asked grid as it was at the last layout, and
    // invalid before the first.
    QSize LaidOutGrid;
    bool Over = false; // every pair found and the results shown: the cards open previews until the next deal
    // The game's time on the game's clock, in milliseconds: from its first card turned to its last pair
    // found; kNone until then.
    qint64 StartedAt = kNone;
    qint64 FinishedAt = kNone;
    // The grid the game on the board was dealt at; a refused level asks for another.
    QSize DealtGrid;
    int PlayerCount = 1;
    int Player = 1; // whose turn it is, from 1
    int Computer = 0; // the player the computer plays, from 1; 0 while only people play
    // Each player's pairs found and turns of two cards in this game, from 1; they add up to the board's.
    OneBasedArray<int, kMaxPlayers> PlayerPairs;
    OneBasedArray<int, kMaxPlayers> PlayerAttempts;
};
