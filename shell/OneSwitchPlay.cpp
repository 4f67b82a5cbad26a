// Play with one switch: the scan over the board, what a press does, and the items that turn it on.
#include "shell/OneSwitchPlay.h"

#include "Announcer.h"
#include "Dispatch.h"
#include "FrameMark.h"
#include "GameClock.h"
#include "SwitchPresses.h"
#include "TButton.h"
#include "TComboBox.h"
#include "TImage.h"
#include "shell/Unit1.h"
#include "windows/Unit3.h"
#include "windows/Unit4.h"

#include <QActionGroup>
#include <QApplication>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QScopeGuard>

namespace {

// A thick orange frame edged in black: unlike the players' frames, the keyboard's yellow mark and the
// back, and seen on any picture.
const QList<FrameMark::Line> kFrameLines = {{Qt::black, 1}, {QColor(255, 120, 0), 5}, {Qt::black, 1}};
constexpr int kFrameDistance = 3;
// While play goes on without the player (the check, the 2 s show, the computer's turn, the blink), the
// scan looks this often for its turn to come back.
constexpr int kWaitingLookMs = 100;
// The strip below the cards that holds "Nová hra".
constexpr int kRoomBelow = 48;
const QSize kNewGameSize(140, 34);
constexpr int kNewGameRight = 20;

} // namespace

OneSwitchPlay::OneSwitchPlay(TForm1& form, QMenu* settings)
    : QObject(&form)
    , form(form)
    , stepTimer(OneSwitchChoice::kDefaultStepMs, [this] { step(); })
    , presses(new SwitchPresses(
          this, [this](QObject* receiver) { return takesPress(receiver); }, [this] { pressed(); }, SteadyClockMs))
    , frame(new FrameMark(form.ClientArea(), kFrameLines, kFrameDistance))
    , newGameStop(new TButton(form.ClientArea(), QRect(QPoint(), kNewGameSize), tr("Nová hra"), [&form] { form.Nov1Click(); }))
{
    settings->addSeparator();
    switchItem = settings->addAction(tr("Jedno tlačítko"));
    switchItem->setCheckable(true);
    connect(switchItem, &QAction::triggered, this, [this] { RunHandler([this] { switchClick(); }); });

    QMenu* speedMenu = settings->addMenu(tr("Rychlost procházení"));
    auto* speeds = new QActionGroup(this);
    const std::array<QString, kStepsMs.size()> captions{tr("Pomalu (2,5 s)"), tr("Středně (1,5 s)"), tr("Rychle (1 s)")};
    for (std::size_t index = 0; index < kStepsMs.size(); ++index) {
        QAction* item = speedMenu->addAction(captions.at(index));
        item->setCheckable(true);
        speeds->addAction(item);
        const int stepMs = kStepsMs.at(index);
        connect(item, &QAction::triggered, this, [this, stepMs] { RunHandler([this, stepMs] { speedClick(stepMs); }); });
        speedItems.at(index) = item;
    }
    SpeedItem(OneSwitchChoice::kDefaultStepMs)->setChecked(true);
    frame->setObjectName(QStringLiteral("scanFrame"));
    newGameStop->setFocusPolicy(Qt::NoFocus);
    newGameStop->hide();
}

// A step the items do not offer is the default's.
void OneSwitchPlay::Restore(const OneSwitchChoice& remembered)
{
    SpeedItem(remembered.stepMs)->setChecked(true);
    stepTimer.SetInterval(Choice().stepMs);
    switchItem->setChecked(remembered.on);
    if (remembered.on)
        switchClick();
}

OneSwitchChoice OneSwitchPlay::Choice() const
{
    OneSwitchChoice choice;
    choice.on = switchItem->isChecked();
    for (std::size_t index = 0; index < kStepsMs.size(); ++index) {
        if (speedItems.at(index)->isChecked())
            choice.stepMs = kStepsMs.at(index);
    }
    return choice;
}

bool OneSwitchPlay::On() const
{
    return presses->On();
}

QAction* OneSwitchPlay::SpeedItem(int stepMs) const
{
    for (std::size_t index = 0; index < kStepsMs.size(); ++index) {
        if (kStepsMs.at(index) == stepMs)
            return speedItems.at(index);
    }
    return SpeedItem(OneSwitchChoice::kDefaultStepMs);
}

ScanStop OneSwitchPlay::Shown() const
{
    return frame->isVisible() ? scan.Current() : ScanStop{};
}

int OneSwitchPlay::RoomBelow() const
{
    return On() ? kRoomBelow : 0;
}

int OneSwitchPlay::StopWidth() const
{
    return kNewGameSize.width();
}

void OneSwitchPlay::Place(int top)
{
    newGameStop->move(form.ClientWidth() - kNewGameRight - kNewGameSize.width(), top + (kRoomBelow - kNewGameSize.height()) / 2);
    if (frame->isVisible())
        frame->Surround(stopArea(scan.Current()));
}

void OneSwitchPlay::BoardChanged()
{
    if (!On() || acting)
        return;
    if (waits())
        return wait();
    if (waiting || !scan.Offers(field()))
        return startAgain();
    if (frame->isVisible())
        frame->Surround(stopArea(scan.Current()));
}

void OneSwitchPlay::switchClick()
{
    const bool on = switchItem->isChecked();
    presses->SetOn(on);
    newGameStop->setVisible(on);
    form.FormResize();
    stepTimer.SetEnabled(on);
    if (on)
        startAgain();
    else
        frame->hide();
}

void OneSwitchPlay::speedClick(int stepMs)
{
    if (!waiting)
        stepTimer.SetInterval(stepMs);
}

void OneSwitchPlay::step()
{
    if (waits())
        return wait();
    if (waiting)
        return startAgain();
    scan.Step(field());
    showStop();
}

// The results and the preview close by a press; otherwise a press enters the framed row, or chooses the
// framed card or command.
void OneSwitchPlay::pressed()
{
    if (TForm3* results = form.ShownResults()) {
        results->Button1Click();
        return startAgain();
    }
    if (form.Preview()->Visible()) {
        form.Preview()->Hide();
        return startAgain();
    }
    if (waits())
        return;
    const ScanStop chosen = scan.Press(field());
    if (chosen.kind == ScanStopKind::None) {
        restartStep();
        return showStop();
    }
    QString done;
    {
        acting = true;
        const auto acted = qScopeGuard([this] { acting = false; });
        done = act(chosen);
    }
    startAgain(done);
}

QString OneSwitchPlay::act(const ScanStop& chosen)
{
    if (chosen.kind == ScanStopKind::Command) {
        form.Nov1Click();
        return {};
    }
    TImage& card = *form.CardImage(chosen.slot.col, chosen.slot.row);
    form.CardClick(card);
    return form.board().Over ? QString() : card.accessibleName();
}

// From the first row again, the step's full time before the frame moves on.
void OneSwitchPlay::startAgain(const QString& done)
{
    if (waits()) {
        wait();
        if (!done.isEmpty())
            form.Announcements()->Say(done);
        return;
    }
    waiting = false;
    stepTimer.SetInterval(Choice().stepMs);
    restartStep();
    scan.Restart(field());
    showStop(done);
}

void OneSwitchPlay::showStop(const QString& done)
{
    const ScanStop& stop = scan.Current();
    if (stop.kind == ScanStopKind::None) {
        frame->hide();
        return;
    }
    frame->Surround(stopArea(stop));
    const QString name = stopName(stop);
    form.Announcements()->Say(done.isEmpty() ? name : tr("%1. %2").arg(done, name));
}

void OneSwitchPlay::restartStep()
{
    stepTimer.SetEnabled(false);
    stepTimer.SetEnabled(true);
}

void OneSwitchPlay::wait()
{
    frame->hide();
    if (!waiting) {
        waiting = true;
        stepTimer.SetInterval(kWaitingLookMs);
    }
}

// The player waits for the check, the 2 s show, the computer, the blink, and for a helper's dialog; the
// results and the preview wait for the player's press.
bool OneSwitchPlay::waits() const
{
    const Board& board = form.board();
    return QApplication::activeModalWidget() || form.Preview()->Visible() || form.Timer(GameTimer::Blink).Enabled()
           || board.TurnState == kPairBeingJudged || (board.Computer != 0 && board.Player == board.Computer && !board.Over);
}

// The menus and a set list being typed into keep what comes to them, and so do the helper's dialogs.
bool OneSwitchPlay::takesPress(QObject* receiver) const
{
    auto* widget = static_cast<QWidget*>(receiver);
    if (QApplication::activePopupWidget() || qobject_cast<QMenuBar*>(widget))
        return false;
    const QWidget* window = widget->window();
    if (window == form.Preview() || (form.ShownResults() && window == form.ShownResults()))
        return true;
    const TComboBox* list = form.SetList();
    return window == &form && !(list->isVisible() && (widget == list || list->isAncestorOf(widget)));
}

// In play, the cards still face down; after the game, every card, to preview, and "Nová hra".
ScanField OneSwitchPlay::field() const
{
    const QSize grid = form.PlayedGrid();
    ScanField field{grid.width(), grid.height(), {}, form.board().Over};
    field.choosable = [this](Slot slot) {
        const TCard& card = form.board().Cards[slot.col][slot.row];
        if (!form.CardImage(slot.col, slot.row)->Visible())
            return false;
        return form.board().Over ? !card.FileName.isEmpty() : card.Id != kNone && !card.FaceUp;
    };
    return field;
}

QRect OneSwitchPlay::stopArea(const ScanStop& stop) const
{
    if (stop.kind == ScanStopKind::Command)
        return newGameStop->geometry();
    const auto drawn = [this](int col, int row) {
        const TImage& card = *form.CardImage(col, row);
        return card.DrawnArea().translated(card.Left(), card.Top());
    };
    if (stop.kind == ScanStopKind::Card)
        return drawn(stop.slot.col, stop.slot.row);
    QRect row;
    for (int col = 1; col <= form.PlayedGrid().width(); ++col) {
        if (form.CardImage(col, stop.slot.row)->Visible())
            row |= drawn(col, stop.slot.row);
    }
    return row;
}

QString OneSwitchPlay::stopName(const ScanStop& stop) const
{
    switch (stop.kind) {
    case ScanStopKind::Row:
        return tr("Řada %1").arg(stop.slot.row);
    case ScanStopKind::Card:
        if (form.board().Over) {
            const QString face = QFileInfo(form.board().Cards[stop.slot.col][stop.slot.row].FileName).completeBaseName();
            return tr("Karta %1 v řadě %2: %3").arg(QString::number(stop.slot.col), QString::number(stop.slot.row), face);
        }
        return tr("Karta %1 v řadě %2").arg(stop.slot.col).arg(stop.slot.row);
    case ScanStopKind::Command:
        return tr("Nová hra");
    case ScanStopKind::None:
        break;
    }
    return {};
}
