// The person's hands: each step done to the real windows as a person does it, keys to whatever has
// the keyboard and clicks at a place on the screen, through the window system.
#pragma once

#include "sequence/Step.h"

#include <QPoint>

class QAction;
class QMenu;
class QWidget;
class TForm1;
class TTimer;
class Desktop;

class Hands {
public:
    Hands(TForm1& form, Desktop& desktop);

    void Perform(const Step& step);

private:
    void clickOnBoard(QPoint at);
    void clickCard(int col, int row);
    void chooseFromMenu(const QString& item);
    void waitForSubmenu(const QMenu& submenu);
    void clickTitle(QAction* title);
    void pickFromList(int item);
    void pressOk();
    void tick(const QString& timer);
    QAction* menuItem(const QString& name) const;
    const TTimer* timerNamed(const QString& name) const;

    TForm1& form;
    Desktop& desktop;
};
