// The game as it stands after a step: what the board shows, where the keyboard is, which windows are
// open. Taken from the real windows; the rules judge it.
#pragma once

#include "Board.h"
#include "Scan.h"
#include "sequence/BestReckoning.h"

#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>
#include <optional>

class Desktop;
class ModalSteps;
class TForm1;

struct SlotSeen {
    int id = kNone;
    QString fileName; // empty when the slot holds no card of this deal
    bool faceUp = false;
    bool visible = false;
    QRect rect; // as the control reads it back, which may be negative
    QRect drawn; // the card as drawn: its picture fitted from the slot's top-left corner, or the slot
};

// Where keys go now.
enum class KeyboardPlace { Nowhere, Board, SetList, MenuBar, Popup, Dialog, Preview, Elsewhere };
QString PlaceName(KeyboardPlace place);

struct Observation {
    std::array<SlotSeen, kMaxCols * kMaxRows> cells;
    QSize grid; // the level's columns and rows
    QSize client;
    int turnState = 0;
    int attempts = 0;
    int playerCount = 1;
    int player = 1;      // whose turn it is
    bool againstTheComputer = false;
    bool over = false;          // every pair found and the results seen: the cards are thumbnails
    bool scanning = false;      // played with one switch
    ScanStop scanStop;          // where its frame is, if it shows
    bool computersTurn = false; // the computer plays the player whose turn it is
    int playersPairs = 0; // every player's pairs together
    bool blinking = false;
    bool turningBack = false; // a mismatch waits for the turn-back's tick
    QString caption;
    QString setDir;
    QString backFile;

    bool markShown = false;
    QPoint markSlot;
    QRect markRect;

    KeyboardPlace place = KeyboardPlace::Nowhere;
    QString keyboardWidget; // the class of the widget with the keyboard, to report it
    bool listShown = false;
    bool popupOpen = false;
    QPointer<QWidget> modal; // the open dialog or message box
    QString modalTitle;
    bool previewShown = false;
    bool pictureInSight = false; // and a click at its picture reaches the picture
    bool barHighlighted = false;
    bool highlightShown = false; // and the bar draws that title otherwise than the rest
    QString openMenu;            // the name of the title whose menu is dropped down, if one is
    QStringList titlesInSight;   // the titles that drop a menu down that a click at them reaches
    qsizetype messages = 0; // message boxes shown so far
    std::optional<Bests> kept; // the results file, as the tester reads it; none while there is none
    bool resultsShown = false; // the results dialog is open, showing this result
    Best result;
    bool newBestShown = false;

    const SlotSeen& at(int col, int row) const { return cells[index(col, row)]; }
    static std::size_t index(int col, int row) { return static_cast<std::size_t>((row - 1) * kMaxCols + col - 1); }
    bool dealt() const;
    // The cards of this deal whose pair is found.
    int foundCards() const;
};

// What a click reaches is the desktop's to tell: on a screen a window may lie over another.
Observation Observe(const TForm1& form, const ModalSteps& dialogs, const Desktop& desktop);
