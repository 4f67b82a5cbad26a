// One thing a person can do to the game, or one tick of its timers, with its compact text form: the
// words of a sequence row such as "F10 Down Return Card2,3 Ti".
#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

enum class StepKind {
    Key,     // a named key to whatever has the keyboard: "Left", "Return", "F10" ...
    Type,    // one character typed to whatever has the keyboard: "a", "A"
    Card,    // a click at the middle of a slot's card: "Card2,3" (column, row)
    Board,   // a click on the empty board at its bottom-right corner: "Board"
    Corner,  // a click at the top-left corner of the board, where the set list lies when shown: "Corner"
    Menu,    // a menu command chosen with the mouse, by the item's name: "Nov1", "Velmitk1", "Vbr1" ...; its
             // title is clicked first unless its menu is open already
    Title,   // a click on a menu title that drops a menu down, by the menu's name: "Hra1", "Nastaven1"
    Pick,    // the set list dropped down with the mouse and its n-th item clicked: "Pick2"
    Ok,      // a click on the OK button of the open dialog or message box: "OK"
    Picture, // a click on the preview's picture: "Picture"
    Size,    // the main window resized to width x height: "Size640x480"
    Tick,    // one tick of a running timer: "Ti", "Ti2", "Ti3", "Release" (the preview's)
};

struct Step {
    StepKind kind;
    QString name; // the key, typed character, menu item or timer
    int first = 0; // column, item or width
    int second = 0; // row or height

    QString Text() const;
    bool operator==(const Step&) const = default;
};

using Steps = std::vector<Step>;

std::optional<Step> ParseStep(const QString& word);
// Words separated by blanks; nullopt names the first word that is not a step.
std::optional<Steps> ParseSteps(const QString& text, QString* badWord = nullptr);
QString StepsText(const Steps& steps);

// The named keys and menu items the player uses, in a fixed order.
const QStringList& KeyNames();
const QStringList& MenuItemNames();
const QStringList& TitleNames();
const QStringList& TimerNames();
