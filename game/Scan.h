// Scanning, for a player who can press only one switch: a frame steps by itself over the rows of the
// board, a press enters the framed row, the frame then steps over that row's cards, and a press on a card
// is the player's choice of it. Rows and cards with nothing to do are passed over. After the board's rows
// may come a stop of its own for a command (a new game, once a game is over).
#pragma once

#include "Board.h"

#include <functional>

enum class ScanStopKind { None, Row, Card, Command };

struct ScanStop {
    ScanStopKind kind = ScanStopKind::None;
    Slot slot{0, 0}; // the card; for a row, the row with column 0
    bool operator==(const ScanStop&) const = default;
};

// The board as the scan sees it at this moment.
struct ScanField {
    int cols = 0;
    int rows = 0;
    std::function<bool(Slot)> choosable; // whether choosing the card does something
    bool command = false;                // a command's stop after the rows
};

class Scan {
public:
    // Frames the first row with a card to choose, else the command, else nothing.
    void Restart(const ScanField& field);
    // Moves on to the next row, or the next card of the row entered; two rounds over a row's cards with
    // no press go back to the rows, at the row after it. A stop the board no longer offers starts again.
    void Step(const ScanField& field);
    // The press on the framed stop: a row is entered at its first card to choose and nothing is chosen;
    // a card or the command is the stop returned, and the caller acts on it and starts the scan again.
    ScanStop Press(const ScanField& field);
    const ScanStop& Current() const { return stop; }
    // Whether the board still offers the framed stop.
    bool Offers(const ScanField& field) const;

private:
    static bool rowOffers(const ScanField& field, int row);
    // The first row from this one on (wrapping) with a card to choose, or the command where the rows end.
    static ScanStop rowFrom(const ScanField& field, int row);
    // The first card from this column on in the row, or none.
    static ScanStop cardFrom(const ScanField& field, int row, int col);

    ScanStop stop;
    int roundsInRow = 0;
};
