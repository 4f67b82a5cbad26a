// The rules that one look at the windows can judge, with nothing remembered from earlier steps.
#pragma once

#include "sequence/Rules.h"

// Where the layout rule puts a slot's card for a grid in a client area of the given size.
QRect LaidOutPlace(QSize client, QSize grid, int col, int row);
// The first slot that is shown or holds a card yet is not where the grid's layout puts it.
std::optional<QPoint> MisplacedSlot(const Observation& seen, QSize grid);
Breach MisplacedBreach(const Observation& seen, QSize grid, QPoint slot);

std::optional<Breach> CheckUnmatchedFaceUp(const Observation& seen);
std::optional<Breach> CheckCardsShown(const Observation& seen);
// The blink and the results come only once every pair of the deal is found.
std::optional<Breach> CheckGameEndsWhole(const Observation& seen);
std::optional<Breach> CheckKeyboard(const Observation& seen);
// The one switch's frame stops only where a press does something: a row with a card to turn, a card to
// turn, and after the game a thumbnail or "Nová hra".
std::optional<Breach> CheckScanStop(const Observation& seen);
std::optional<Breach> CheckCaption(const Observation& seen, const QString& programFolder);
