// The person's hands: each step done to the real windows as a person does it.
#include "sequence/Hands.h"

#include "Dispatch.h"
#include "TButton.h"
#include "TComboBox.h"
#include "TImage.h"
#include "shell/OneSwitchPlay.h"
#include "shell/Unit1.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit5.h"
#include "windows/Unit4.h"
#include "sequence/Desktop.h"
#include "sequence/MenuTitles.h"
#include "support/MenuPath.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QStyleHints>
#include <QThread>

#include <map>

namespace {

// The corners of the board a person clicks when aiming at no card.
constexpr int kCornerDistance = 8;
constexpr int kEdgeDistance = 5;
// The set list takes a release that comes sooner than a double click after it dropped down as the end of
// the click that dropped it; a person's next click comes later.
constexpr int kAfterDropDownMs = 50;
// A submenu opens within a fraction of a second; a person's pointer rests on its item until it does.
constexpr int kSubmenuWaitMs = 1000;
constexpr int kSubmenuPollMs = 5;

const std::map<QString, Qt::Key> kKeys = {
    {"Left", Qt::Key_Left},     {"Right", Qt::Key_Right},   {"Up", Qt::Key_Up},         {"Down", Qt::Key_Down},
    {"Home", Qt::Key_Home},     {"End", Qt::Key_End},       {"Space", Qt::Key_Space},   {"Return", Qt::Key_Return},
    {"Escape", Qt::Key_Escape}, {"Tab", Qt::Key_Tab},       {"Backspace", Qt::Key_Backspace},
    {"F10", Qt::Key_F10},       {"F4", Qt::Key_F4},         {"Alt", Qt::Key_Alt},
};

} // namespace

Hands::Hands(TForm1& form, Desktop& desktop)
    : form(form)
    , desktop(desktop)
{
}

void Hands::Perform(const Step& step)
{
    switch (step.kind) {
    case StepKind::Key:
        desktop.Press(kKeys.at(step.name));
        break;
    case StepKind::Type:
        desktop.Type(step.name.at(0));
        break;
    case StepKind::Card:
        clickCard(step.first, step.second);
        break;
    case StepKind::Board:
        clickOnBoard(QPoint(form.ClientWidth() - kEdgeDistance, form.ClientHeight() - kEdgeDistance));
        break;
    case StepKind::Corner:
        clickOnBoard(QPoint(kCornerDistance, kCornerDistance));
        break;
    case StepKind::Menu:
        chooseFromMenu(step.name);
        break;
    case StepKind::Title:
        clickTitle(MenuTitle(form, step.name));
        break;
    case StepKind::Pick:
        pickFromList(step.first);
        break;
    case StepKind::Ok:
        pressOk();
        break;
    case StepKind::Picture:
        if (form.Preview()->Visible())
            desktop.Click(form.Preview()->im);
        break;
    case StepKind::Size:
        form.resize(step.first, step.second);
        desktop.Settle();
        break;
    case StepKind::Tick:
        tick(step.name);
        break;
    }
}

void Hands::clickOnBoard(QPoint at)
{
    desktop.Click(&form, form.ClientArea()->mapTo(&form, at));
}

// Aims at the middle of the slot's card as it lies now; a hidden card leaves the board, or whatever lies
// there, to take the click.
void Hands::clickCard(int col, int row)
{
    const TImage& card = *form.CardImage(col, row);
    clickOnBoard(QPoint(card.Left() + card.Width() / 2, card.Top() + card.Height() / 2));
}

// The item's title on the menu bar, unless its menu is dropped down already, then down through any
// submenu to the item; no further where a menu is not down.
void Hands::chooseFromMenu(const QString& item)
{
    const QList<QAction*> path = MenuPathTo(form.findChild<QMenuBar*>()->actions(), menuItem(item));
    QMenu* menu = path.front()->menu();
    if (!menu || !menu->isVisible())
        clickTitle(path.front());
    for (qsizetype step = 1; step < path.size() && menu && menu->isVisible(); ++step) {
        desktop.Click(menu, menu->actionGeometry(path[step]).center());
        menu = path[step]->menu();
        if (menu)
            waitForSubmenu(*menu);
    }
}

// A submenu opens a moment after its item is pressed, as under a pointer resting on it.
void Hands::waitForSubmenu(const QMenu& submenu)
{
    QElapsedTimer waited;
    waited.start();
    while (!submenu.isVisible() && waited.elapsed() < kSubmenuWaitMs) {
        QThread::msleep(kSubmenuPollMs);
        desktop.Settle();
    }
}

void Hands::clickTitle(QAction* title)
{
    auto* bar = form.findChild<QMenuBar*>();
    desktop.Click(&form, bar->mapTo(&form, bar->actionGeometry(title).center()));
}

// Drops the list down by its arrow, unless it is down already, and clicks the item; nothing when the
// list is hidden or has no such item.
void Hands::pickFromList(int item)
{
    TComboBox& list = *form.SetList();
    if (!list.Visible())
        return;
    QAbstractItemView* view = list.view();
    if (!view->isVisible()) {
        desktop.Click(&form, list.mapTo(&form, QPoint(list.width() - kEdgeDistance, list.height() / 2)));
        QThread::msleep(static_cast<unsigned long>(QGuiApplication::styleHints()->mouseDoubleClickInterval()
                                                   + kAfterDropDownMs));
    }
    if (!view->isVisible() || item > view->model()->rowCount())
        return;
    const QRect place = view->visualRect(view->model()->index(item - 1, 0));
    desktop.Click(view->window(), view->viewport()->mapTo(view->window(), place.center()));
}

void Hands::pressOk()
{
    QWidget* dialog = QApplication::activeModalWidget();
    QWidget* ok = nullptr;
    if (auto* box = qobject_cast<QMessageBox*>(dialog))
        ok = box->button(QMessageBox::Ok);
    else if (auto* about = qobject_cast<TForm2*>(dialog))
        ok = about->Button1;
    else if (auto* results = qobject_cast<TForm3*>(dialog))
        ok = results->Button1;
    else if (auto* bestResults = qobject_cast<TForm5*>(dialog))
        ok = bestResults->Button1;
    if (ok)
        desktop.Click(ok);
}

// A tick as the timer would deliver it, only while it runs.
void Hands::tick(const QString& timer)
{
    const TTimer* ticking = timerNamed(timer);
    if (ticking->Enabled())
        RunHandler(ticking->OnTimer());
    desktop.Settle();
}

QAction* Hands::menuItem(const QString& name) const
{
    const std::map<QString, QAction*> items = {
        {"Nov1", form.CommandItem(MenuCommand::NewGame)},
        {"Nejlepvsledky1", form.CommandItem(MenuCommand::BestResults)},
        {"KOnec1", form.CommandItem(MenuCommand::End)},
        {"Pidatsadu1", form.CommandItem(MenuCommand::AddSet)},
        {"Lehk1", form.LevelItem(VeryEasy)},
        {"Lehk2", form.LevelItem(Easy)},
        {"Stedn1", form.LevelItem(Medium)},
        {"k1", form.LevelItem(Hard)},
        {"Velmitk1", form.LevelItem(VeryHard)},
        {"Vbr1", form.CommandItem(MenuCommand::ChooseSet)},
        {"Oprogramu1", form.CommandItem(MenuCommand::About)},
        {"Players1", form.PlayersItem(1)},
        {"Players2", form.PlayersItem(2)},
        {"Players3", form.PlayersItem(3)},
        {"Players4", form.PlayersItem(4)},
        {"PlayersComputer", form.ComputerItem()},
        {"StrengthWeak", form.StrengthItem(ComputerStrength::Weak)},
        {"StrengthMedium", form.StrengthItem(ComputerStrength::Medium)},
        {"StrengthStrong", form.StrengthItem(ComputerStrength::Strong)},
        {"OneSwitch", form.OneSwitch().Item()},
    };
    return items.at(name);
}

const TTimer* Hands::timerNamed(const QString& name) const
{
    const std::map<QString, const TTimer*> timers = {{"Ti", &form.Timer(GameTimer::PairCheck)},
                                                     {"Ti2", &form.Timer(GameTimer::TurnBack)},
                                                     {"Ti3", &form.Timer(GameTimer::Blink)},
                                                     {"Computer", &form.Timer(GameTimer::ComputerMove)},
                                                     {"Scan", &form.OneSwitch().StepTimer()},
                                                     {"Release", &form.Preview()->ReleaseTimer}};
    return timers.at(name);
}
