// The order of scanning: rows, then the cards of the row entered.
#include "Scan.h"

namespace {
// Two rounds over a row's cards with no press: the player did not mean the row.
constexpr int kRoundsInARow = 2;
} // namespace

void Scan::Restart(const ScanField& field)
{
    stop = rowFrom(field, 1);
    roundsInRow = 0;
}

void Scan::Step(const ScanField& field)
{
    if (!Offers(field))
        return Restart(field);
    switch (stop.kind) {
    case ScanStopKind::Row:
        stop = rowFrom(field, stop.slot.row + 1);
        break;
    case ScanStopKind::Command:
        // With nothing on the board to choose, the command stays framed.
        stop = rowFrom(field, 1);
        break;
    case ScanStopKind::Card: {
        const int row = stop.slot.row;
        ScanStop next = cardFrom(field, row, stop.slot.col + 1);
        if (next.kind == ScanStopKind::None) {
            next = cardFrom(field, row, 1);
            ++roundsInRow;
        }
        stop = roundsInRow < kRoundsInARow ? next : rowFrom(field, row + 1);
        break;
    }
    case ScanStopKind::None:
        Restart(field);
        break;
    }
}

ScanStop Scan::Press(const ScanField& field)
{
    if (!Offers(field)) {
        Restart(field);
        return {};
    }
    if (stop.kind == ScanStopKind::Row) {
        stop = cardFrom(field, stop.slot.row, 1);
        roundsInRow = 0;
        return {};
    }
    return stop;
}

bool Scan::Offers(const ScanField& field) const
{
    switch (stop.kind) {
    case ScanStopKind::Row:
        return stop.slot.row <= field.rows && rowOffers(field, stop.slot.row);
    case ScanStopKind::Card:
        return stop.slot.col <= field.cols && stop.slot.row <= field.rows && field.choosable(stop.slot);
    case ScanStopKind::Command:
        return field.command;
    case ScanStopKind::None:
        break;
    }
    return false;
}

bool Scan::rowOffers(const ScanField& field, int row)
{
    return cardFrom(field, row, 1).kind == ScanStopKind::Card;
}

// Past the last row comes the command, if there is one, then the first row again.
ScanStop Scan::rowFrom(const ScanField& field, int row)
{
    for (int candidate = row; candidate <= field.rows; ++candidate) {
        if (rowOffers(field, candidate))
            return {ScanStopKind::Row, {0, candidate}};
    }
    if (field.command)
        return {ScanStopKind::Command, {0, 0}};
    for (int candidate = 1; candidate < row && candidate <= field.rows; ++candidate) {
        if (rowOffers(field, candidate))
            return {ScanStopKind::Row, {0, candidate}};
    }
    return {};
}

ScanStop Scan::cardFrom(const ScanField& field, int row, int col)
{
    for (int candidate = col; candidate <= field.cols; ++candidate) {
        if (field.choosable({candidate, row}))
            return {ScanStopKind::Card, {candidate, row}};
    }
    return {};
}
