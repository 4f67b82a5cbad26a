// A player who never forgets a face seen.
#include "PerfectMemory.h"

#include <algorithm>

// Keeps a remembered face and a found flag for each cell and picks turns from them. The caller
// reports through Saw and Found, then asks FirstCard and SecondCard, which search row by row
// through CardWith, passing over found cells.
PerfectMemory::PerfectMemory(int cols, int rows)
    : cols(cols)
    , rows(rows)
{
    Forget();
}

void PerfectMemory::Forget()
{
    faces.assign(static_cast<std::size_t>(cols * rows), kNotSeen);
    found.assign(static_cast<std::size_t>(cols * rows), false);
}

void PerfectMemory::Saw(Cell cell, int face)
{
    faces[index(cell)] = face;
}

void PerfectMemory::Found(Cell cell)
{
    found[index(cell)] = true;
}

bool PerfectMemory::IsFound(Cell cell) const
{
    return found[index(cell)];
}

int PerfectMemory::FaceOf(Cell cell) const
{
    return faces[index(cell)];
}

int PerfectMemory::PairsFound() const
{
    // Cells are marked singly, so 5 marked cells give 2 pairs.
    return static_cast<int>(std::count(found.begin(), found.end(), true)) / 2;
}

std::optional<PerfectMemory::Cell> PerfectMemory::FirstCard() const
{
    for (int row = 1; row <= rows; ++row)
        for (int col = 1; col <= cols; ++col) {
            const Cell cell(col, row);
            // Without the kNotSeen test, two unseen cells would pass for a pair.
            if (!IsFound(cell) && FaceOf(cell) != kNotSeen && CardWith(FaceOf(cell), cell))
                return cell;
        }
    return CardWith(kNotSeen);
}

std::optional<PerfectMemory::Cell> PerfectMemory::SecondCard(Cell first) const
{
    // The first card's face must be recorded by Saw beforehand, or its partner is not looked for.
    if (const std::optional<Cell> partner = CardWith(FaceOf(first), first); partner && FaceOf(first) != kNotSeen)
        return partner;
    return CardWith(kNotSeen, first);
}

std::optional<PerfectMemory::Cell> PerfectMemory::CardWith(int face, Cell other) const
{
    for (int row = 1; row <= rows; ++row)
        for (int col = 1; col <= cols; ++col) {
            const Cell cell(col, row);
            // The default other is (0, 0), which excludes no cell.
            if (!IsFound(cell) && cell != other && FaceOf(cell) == face)
                return cell;
        }
    return std::nullopt;
}

std::size_t PerfectMemory::index(Cell cell) const
{
    // Row by row from 0: with 4 columns, column 3 of row 2 gives 6.
    return static_cast<std::size_t>((cell.y() - 1) * cols + cell.x() - 1);
}
