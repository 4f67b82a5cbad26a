// Players taking turns, as the main window shows them: the menu items, the line below the board, the
// finder's mark on each found card and the players' lines of the results.
#include "shell/Unit1.h"

#include "Dispatch.h"
#include "TImage.h"
#include "TLabel.h"
#include "shell/OneSwitchPlay.h"

#include <QActionGroup>
#include <QMenu>

#include <algorithm>
#include <array>

namespace {

// The line's room below the board at the least, and below its words when they wrap; the cards are laid
// out in the room above it.
constexpr int kPlayersLineHeight = 28;
constexpr int kPlayersLineBelow = 8;
constexpr int kPlayersLineLeft = 20;
constexpr int kPlayersLineFontPixels = 16;

struct PlayerColours {
    QColor frame;
    QColor text;
};

// Each player's colour, told apart by the number on the badge where colours are not.
const std::array<PlayerColours, kMaxPlayers> kPlayerColours{{
    {QColor(220, 30, 30), Qt::white},
    {QColor(30, 90, 230), Qt::white},
    {QColor(250, 210, 0), Qt::black},
    {QColor(150, 40, 190), Qt::white},
}};
// The computer's own colour and badge, whichever place it plays.
const PlayerColours kComputerColours{QColor(20, 150, 80), Qt::white};

} // namespace

void TForm1::buildPlayersMenu(QMenu* menu)
{
    menu->addSeparator();
    auto* players = new QActionGroup(this);
    const auto playersItem = [&](const QString& caption, int count) {
        QAction* item = menu->addAction(caption);
        item->setCheckable(true);
        players->addAction(item);
        connect(item, &QAction::triggered, this, [this, count] { RunHandler([this, count] { PlayersClick(count); }); });
        return item;
    };
    Players1 = playersItem(tr("Jeden hráč"), 1);
    Players2 = playersItem(tr("Dva hráči"), 2);
    Players3 = playersItem(tr("Tři hráči"), 3);
    Players4 = playersItem(tr("Čtyři hráči"), 4);
    PlayersComputer = menu->addAction(tr("Proti počítači"));
    PlayersComputer->setCheckable(true);
    players->addAction(PlayersComputer);
    connect(PlayersComputer, &QAction::triggered, this, [this] { RunHandler([this] { ComputerClick(); }); });
    Players1->setChecked(true);
    buildStrengthMenu(menu);
}

void TForm1::buildStrengthMenu(QMenu* menu)
{
    QMenu* strengthMenu = menu->addMenu(tr("Síla počítače"));
    auto* strengths = new QActionGroup(this);
    const auto strengthItem = [&](const QString& caption, ComputerStrength strength) {
        QAction* item = strengthMenu->addAction(caption);
        item->setCheckable(true);
        strengths->addAction(item);
        connect(item, &QAction::triggered, this,
                [this, strength] { RunHandler([this, strength] { ComputerStrengthClick(strength); }); });
        return item;
    };
    StrengthWeak = strengthItem(tr("Slabý"), ComputerStrength::Weak);
    StrengthMedium = strengthItem(tr("Střední"), ComputerStrength::Medium);
    StrengthStrong = strengthItem(tr("Silný"), ComputerStrength::Strong);
    StrengthMedium->setChecked(true);
}

QAction* TForm1::StrengthItem(ComputerStrength strength) const
{
    switch (strength) {
    case ComputerStrength::Weak:
        return StrengthWeak;
    case ComputerStrength::Medium:
        return StrengthMedium;
    case ComputerStrength::Strong:
        break;
    }
    return StrengthStrong;
}

void TForm1::ComputerClick()
{
    const std::array strengths{ComputerStrength::Weak, ComputerStrength::Medium, ComputerStrength::Strong};
    for (const ComputerStrength strength : strengths) {
        if (StrengthItem(strength)->isChecked())
            ComputerStrengthClick(strength);
    }
}

// A strength chosen plays against the computer at once, as its own item does.
void TForm1::ComputerStrengthClick(ComputerStrength strength)
{
    cb->SetVisible(false);
    showPlayersOutcome(session.PlayAgainstComputer(strength));
}

void TForm1::createPlayersLine()
{
    playersLine = new TLabel(ClientArea(), QRect(), QString());
    playersLine->hide();
    // A narrow window wraps the line rather than cutting a player's score off.
    playersLine->setWordWrap(true);
    QFont font = playersLine->font();
    font.setPixelSize(kPlayersLineFontPixels);
    font.setBold(true);
    playersLine->setFont(font);
    QPalette palette = playersLine->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    playersLine->setPalette(palette);
}

// A refused command leaves the game and its players as they were, and the check where it was. The line
// below the board comes or goes with the new game, and the cards are laid out above it.
void TForm1::PlayersClick(int count)
{
    cb->SetVisible(false);
    showPlayersOutcome(session.ChangePlayers(count));
}

void TForm1::showPlayersOutcome(const CommandReport& outcome)
{
    if (outcome.kind == CommandOutcome::Dealt) {
        playersLine->setVisible(game().SeveralPlayers());
        placePlayersLine();
        session.LayoutBoard();
    }
    (board().Computer != 0 ? PlayersComputer : PlayersItem(board().PlayerCount))->setChecked(true);
    showWhoMayTurn();
    showOutcome(outcome);
}

QString TForm1::playerName(int player) const
{
    return player == board().Computer ? tr("Počítač") : tr("Hráč %1").arg(player);
}

void TForm1::showWhoMayTurn()
{
    for (const Slot slot : GridScan(kMaxCols, kMaxRows))
        imageAt(slot).SetCursor(cardCursor(false));
}

QAction* TForm1::PlayersItem(int count) const
{
    const std::array<QAction*, kMaxPlayers> items{Players1, Players2, Players3, Players4};
    return items.at(static_cast<std::size_t>(count - 1));
}

// Below the cards lie the players' line and, with one switch, its strip; the cards get the room above.
QSize TForm1::CardRoom() const
{
    const int line = playersLine->isVisibleTo(this) ? std::max(kPlayersLineHeight, playersLine->height() + kPlayersLineBelow) : 0;
    return {ClientWidth(), ClientHeight() - std::max(line, oneSwitch->RoomBelow())};
}

// The line leaves the strip's "Nová hra" its room at the right.
void TForm1::placePlayersLine()
{
    const int besideStop = oneSwitch->On() ? oneSwitch->StopWidth() + kPlayersLineLeft : 0;
    const int width = std::max(1, ClientWidth() - 2 * kPlayersLineLeft - besideStop);
    playersLine->resize(width, playersLine->heightForWidth(width));
    playersLine->move(kPlayersLineLeft, ClientHeight() - std::max(kPlayersLineHeight, playersLine->height() + kPlayersLineBelow));
    oneSwitch->Place(CardRoom().height());
}

// Whose turn it is, or once every pair is found who won; and each player's pairs. A line that wraps
// anew takes another room, so the cards are laid out again above it.
void TForm1::ShowPlayers()
{
    QString lead = session.ComputersTurn() ? tr("Na tahu: počítač") : tr("Na tahu: Hráč %1").arg(board().Player);
    if (game().AllPairsFound())
        lead = playersResults().front();
    QStringList parts{lead};
    for (int player = 1; player <= board().PlayerCount; ++player) {
        const int pairs = board().PlayerPairs[player];
        parts << (player == board().Computer ? tr("Počítač: %1").arg(pairs) : tr("Hráč %1: %2").arg(player).arg(pairs));
    }
    showWhoMayTurn();
    const QSize room = CardRoom();
    playersLine->SetCaption(parts.join(QStringLiteral(" · ")));
    placePlayersLine();
    if (CardRoom() != room)
        session.LayoutBoard();
}

void TForm1::ShowFinder(Slot slot)
{
    const int finder = board().Cards[slot.col][slot.row].Finder;
    if (finder == board().Computer) {
        imageAt(slot).SetMark(kComputerColours.frame, kComputerColours.text, tr("PC"));
        return;
    }
    const PlayerColours& colours = kPlayerColours.at(static_cast<std::size_t>(finder - 1));
    imageAt(slot).SetMark(colours.frame, colours.text, QString::number(finder));
}

QStringList TForm1::playersResults() const
{
    const QList<int> leaders = game().Leaders();
    QStringList lines;
    if (board().Computer != 0 && leaders.size() == 1) {
        lines << (leaders.front() == board().Computer ? tr("Vyhrál počítač") : tr("Vyhrál jsi!"));
    } else if (leaders.size() == 1) {
        lines << tr("Vítěz: Hráč %1").arg(leaders.front());
    } else {
        QStringList names;
        for (const int player : leaders)
            names << playerName(player);
        lines << tr("Remíza: %1").arg(names.join(QStringLiteral(", ")));
    }
    for (int player = 1; player <= board().PlayerCount; ++player) {
        const int pairs = board().PlayerPairs[player];
        const int attempts = board().PlayerAttempts[player];
        lines << (player == board().Computer
                      ? tr("Počítač – dvojice: %1, pokusy: %2").arg(pairs).arg(attempts)
                      : tr("Hráč %1 – dvojice: %2, pokusy: %3").arg(player).arg(pairs).arg(attempts));
    }
    return lines;
}
