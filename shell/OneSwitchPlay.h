// Play with one switch, for a player who can press only one button: the scan's frame steps by itself over
// the board (rows, then the cards of the row a press entered), and a press turns the framed card. After a
// game it closes the results, goes over the thumbnails and the preview, and ends at "Nová hra", so that
// game follows game without help. Off, the game is as it always was.
#pragma once

#include "Scan.h"
#include "Settings.h"
#include "TTimer.h"

#include <QObject>
#include <QString>

#include <array>

class FrameMark;
class QAction;
class QMenu;
class SwitchPresses;
class TButton;
class TForm1;

class OneSwitchPlay : public QObject {
    Q_OBJECT

public:
    // The scan's steps, slowest first, as the speed's items offer them.
    static constexpr std::array<int, 3> kStepsMs{2500, OneSwitchChoice::kDefaultStepMs, 1000};

    // Adds its items to the menu after the players' and takes its room on the window's board.
    OneSwitchPlay(TForm1& form, QMenu* settings);

    void Restore(const OneSwitchChoice& remembered);
    OneSwitchChoice Choice() const;
    bool On() const;
    QAction* Item() const { return switchItem; }
    QAction* SpeedItem(int stepMs) const;
    const TTimer& StepTimer() const { return stepTimer; }
    SwitchPresses& Presses() const { return *presses; }
    // The stop framed now; none while the scan waits.
    ScanStop Shown() const;
    // The height it takes below the cards while on, the width of its "Nová hra", and where they lie.
    int RoomBelow() const;
    int StopWidth() const;
    void Place(int top);
    // The board has changed: a stop it no longer offers, or play that must be waited for, moves the frame.
    void BoardChanged();

private:
    void switchClick();
    void speedClick(int stepMs);
    void step();
    void pressed();
    // Turns, previews or deals what the press chose, and says what it did.
    QString act(const ScanStop& chosen);
    void startAgain(const QString& done = {});
    // Shows the frame on the stop and says the stop, after what was done.
    void showStop(const QString& done = {});
    void restartStep();
    void wait();
    bool waits() const;
    bool takesPress(QObject* receiver) const;
    ScanField field() const;
    QRect stopArea(const ScanStop& stop) const;
    QString stopName(const ScanStop& stop) const;

    TForm1& form;
    QAction* switchItem;
    std::array<QAction*, kStepsMs.size()> speedItems{};
    TTimer stepTimer;
    SwitchPresses* presses;
    FrameMark* frame;
    TButton* newGameStop;
    Scan scan;
    bool waiting = false;
    bool acting = false; // a press is being carried out; the board's changes are its own
};
