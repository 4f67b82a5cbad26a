// The game as its entry starts it, off screen, with message boxes and modal dialogs answered at once
// so that nothing waits for a click, and with every paint of a card or the preview counted.
#include "BenchGame.h"

#include "HeldMemory.h"
#include "shell/Program.h"
#include "TApplication.h"
#include "TImage.h"
#include "shell/Unit1.h"
#include "windows/Unit4.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QWindow>

#include <stdexcept>

namespace {
// Long enough for a shown window to be exposed and painted on any machine, short enough to notice a hang.
constexpr int kPaintWaitMs = 5000;
} // namespace

BenchGame::BenchGame(const QString& programFolder, QSize clientSize)
    : client(clientSize)
{
    // As the program's own start does.
    HoldFreedMemory();
    SetModalPresenter(this);
    Application = TApplication();
    Application.ExeName = programFolder + QStringLiteral("zapamo");
    program = std::make_unique<Program>();
    main = &program->MainForm();

    for (const auto [col, row] : GridScan(kMaxCols, kMaxRows))
        main->CardImage(col, row)->installEventFilter(this);
    main->Preview()->im->installEventFilter(this);

    main->show();
    resizeClient(clientSize);
    // A window paints only once the platform has exposed it.
    QElapsedTimer waited;
    waited.start();
    while (!main->windowHandle()->isExposed() && waited.elapsed() < kPaintWaitMs)
        QCoreApplication::processEvents();
    if (!main->windowHandle()->isExposed())
        throw std::runtime_error("the main window was never exposed");
    settle();
}

BenchGame::~BenchGame()
{
    program.reset();
    SetModalPresenter(nullptr);
}

void BenchGame::chooseSet(const QString& name)
{
    const int index = main->SetList()->Items().indexOf(name);
    if (index < 0)
        throw std::runtime_error("no picture set " + name.toStdString());
    main->SetList()->SetItemIndex(index);
    main->cbChange();
    if (setName() != name)
        throw std::runtime_error("could not choose the picture set " + name.toStdString());
}

QString BenchGame::setName() const
{
    QString dir = main->board().SetDir;
    dir.chop(1);
    return dir.mid(dir.lastIndexOf(u'/') + 1);
}

QString BenchGame::facePath(int n) const
{
    return main->board().SetDir + QStringLiteral("face%1.jpg").arg(n, 2, 10, QLatin1Char('0'));
}

QAction* BenchGame::levelAction(int cols, int rows)
{
    for (std::size_t level = 0; level < kLevelCount; ++level) {
        if (kLevels[level].cols == cols && kLevels[level].rows == rows)
            return main->LevelItem(static_cast<LevelName>(level));
    }
    throw std::runtime_error("no level of " + std::to_string(cols) + " x " + std::to_string(rows));
}

TImage* BenchGame::cardWithFace(const QString& path)
{
    for (const auto [col, row] : GridScan(main->board().Cols, main->board().Rows))
        if (main->board().Cards[col][row].FileName == path)
            return main->CardImage(col, row);
    return nullptr;
}

void BenchGame::resizeClient(QSize size)
{
    const int menu = main->height() - main->ClientHeight();
    main->resize(size.width(), size.height() + menu);
}

// The client area is the board's surface; repainting it draws the background and every card on it.
void BenchGame::drawBoard()
{
    main->ClientArea()->repaint();
}

bool BenchGame::drawPreview()
{
    const TImage& im = *main->Preview()->im;
    const int before = paints(im);
    QElapsedTimer waited;
    waited.start();
    while (paints(im) == before && waited.elapsed() < kPaintWaitMs)
        QCoreApplication::processEvents();
    return paints(im) != before;
}

void BenchGame::settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

void BenchGame::playToTheEnd()
{
    TForm1& form = *main;
    for (int pair = 1; pair <= form.board().CardCount / 2; ++pair) {
        for (const auto [col, row] : GridScan(form.board().Cols, form.board().Rows)) {
            if (form.board().Cards[col][row].Id != pair)
                continue;
            form.CardClick(*form.CardImage(col, row));
            form.CardImage(col, row)->repaint();
        }
        // The pair check would tick after 100 ms; ticking it at once judges the pair the same way.
        if (form.Timer(GameTimer::PairCheck).Enabled())
            form.TiTimer();
    }
    while (form.Timer(GameTimer::Blink).Enabled()) {
        form.Ti3Timer();
        drawBoard();
    }
    if (!form.game().AllPairsFound())
        throw std::runtime_error("the game did not end");
}

int BenchGame::paints(const TImage& image) const
{
    return paintCount.value(&image);
}

bool BenchGame::allCardsPaintedSince(const QHash<const QObject*, int>& before) const
{
    for (const auto [col, row] : GridScan(main->board().Cols, main->board().Rows)) {
        const QObject* card = main->CardImage(col, row);
        if (paintCount.value(card) == before.value(card))
            return false;
    }
    return true;
}

void BenchGame::showMessage(const QString&, const MessageText& message)
{
    ++messages;
    lastText = message.text;
}

void BenchGame::showModal(TForm&)
{
}

bool BenchGame::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint)
        ++paintCount[watched];
    return false;
}
