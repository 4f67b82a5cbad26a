// A player who never forgets a face seen: which card to turn next, from what the screen has shown.
#pragma once

#include <QPoint>

#include <optional>
#include <vector>

class PerfectMemory {
public:
    using Cell = QPoint; // column and row, from 1
    static constexpr int kNotSeen = -1;

    PerfectMemory(int cols, int rows);

    // A new deal: nothing is known.
    void Forget();
    void Saw(Cell cell, int face);
    void Found(Cell cell);
    bool IsFound(Cell cell) const;
    int FaceOf(Cell cell) const;
    int PairsFound() const;

    // A card of a pair whose both cards were seen, else a card not seen yet.
    std::optional<Cell> FirstCard() const;
    // The first card's partner if it was seen, else another card not seen yet.
    std::optional<Cell> SecondCard(Cell first) const;
    // A card still in play, other than the one given, showing the face (or never seen, for kNotSeen).
    std::optional<Cell> CardWith(int face, Cell other = {}) const;

private:
    std::size_t index(Cell cell) const;

    int cols;
    int rows;
    std::vector<int> faces;
    std::vector<bool> found;
};
