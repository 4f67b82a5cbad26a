// A game in a throw-away program folder, with its windows made and its dialogs recorded instead of shown.
#pragma once

#include "support/ProgramFolder.h"
#include "support/QtPrinters.h"
#include "support/RecordingPresenter.h"

#include <QPoint>
#include <QSize>

#include <gtest/gtest.h>

#include <memory>

class Program;
class QAction;
class QWidget;
class TForm1;
class TForm2;
class TForm3;
class TImage;
class TTimer;

class GameFixture : public testing::Test {
protected:
    GameFixture();
    ~GameFixture() override;

    // Starts the program as its entry does, with the main window shown at the given client size.
    TForm1& start(QSize clientSize = QSize(800, 600));

    // A left click on a slot's card, as the player makes it.
    void click(int col, int row);
    void click(TImage& image);
    // Keys as the window system delivers them: to the widget with the keyboard focus, or else to the
    // active window. Each character is one key press, so Czech letters go through too.
    static QWidget* keyboardTarget();
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    void type(const QString& text);
    // Clicks the item's title in the menu bar and, for an item of a drop-down menu, the item in it.
    void choose(QAction* item);
    // One tick of the timer, if it is running, without waiting for it.
    void tick(const TTimer& timer);
    // Whether a slot's card shows its face rather than the back (faces are coloured, the back is black).
    bool faceUp(int col, int row) const;
    // The other slot of the grid that holds the same pair, or {0, 0}.
    QPoint partnerOf(int col, int row) const;
    // Clicks every pair without a miss, each judged at once, up to the start of the blink.
    void findEveryPair();

    ProgramFolder folder;
    RecordingPresenter dialogs;
    std::unique_ptr<Program> program;
    TForm1* form = nullptr;
    TForm2* about = nullptr;
    TForm3* results = nullptr;
};
