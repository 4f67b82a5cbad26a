// The board's building blocks: a card slot, the fixed 6 x 5 grid of slots and the pair table.
#pragma once

#include <QString>

#include <array>

class TImage;

constexpr int kMaxCols = 6;
constexpr int kMaxRows = 5;
constexpr int kMaxPairs = kMaxCols * kMaxRows / 2;
// Marks "none" throughout: no card in a slot, no position, no picture for a pair.
constexpr int kNone = -1;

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
    int Id = kNone;         // pair number 1..15, or kNone when the slot holds no card
    TImage* Image = nullptr; // owned by the main window
    QString FileName;       // full path of the face picture
};

// Cards[column][row], both from 1.
using CardGrid = OneBasedArray<OneBasedArray<TCard, kMaxRows>, kMaxCols>;
