// A game in a throw-away program folder, with its windows made and its dialogs recorded instead of shown.
#include "support/GameFixture.h"

#include "Dispatch.h"
#include "shell/Program.h"
#include "TApplication.h"
#include "TImage.h"
#include "shell/Unit1.h"
#include "support/KeyboardTarget.h"
#include "support/MenuPath.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QTimer>

// A program that an earlier test ended leaves the thread's event loops told to quit, so that a menu or a
// dialog opened later would close at once; one turn of the application's own loop clears that.
GameFixture::GameFixture()
{
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
    Application = TApplication();
    Application.ExeName = folder.exeName();
}

GameFixture::~GameFixture() = default;

TForm1& GameFixture::start(QSize clientSize)
{
    // The windows of an earlier start go first: they clear the global window pointers as they go.
    program.reset();
    program = std::make_unique<Program>();
    form = &program->MainForm();
    about = &form->AboutDialog();
    results = &form->ResultsDialog();
    form->show();
    form->SetClientWidth(clientSize.width());
    form->SetClientHeight(clientSize.height());
    form->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(form)) << "the main window did not become active";
    return *form;
}

void GameFixture::click(int col, int row)
{
    click(*form->CardImage(col, row));
}

void GameFixture::click(TImage& image)
{
    QTest::mouseClick(&image, Qt::LeftButton, {}, QPoint(1, 1));
}

QWidget* GameFixture::keyboardTarget()
{
    return KeyboardTarget();
}

void GameFixture::press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QWidget* target = keyboardTarget();
    ASSERT_NE(target, nullptr) << "no window takes the keyboard";
    QTest::keyClick(target, key, modifiers);
}

void GameFixture::type(const QString& text)
{
    for (const QChar character : text) {
        QWidget* target = keyboardTarget();
        ASSERT_NE(target, nullptr) << "no window takes the keyboard";
        const int key = character.toUpper().unicode();
        QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, character);
        QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, character);
        QApplication::sendEvent(target, &down);
        QApplication::sendEvent(target, &up);
    }
}

void GameFixture::choose(QAction* item)
{
    auto* bar = form->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    const QList<QAction*> path = MenuPathTo(bar->actions(), item);
    ASSERT_FALSE(path.isEmpty()) << "the item is not on the menu";
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(path.front()).center());
    for (qsizetype step = 1; step < path.size(); ++step) {
        QMenu* menu = path[step - 1]->menu();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu)) << "the menu did not open";
        // A submenu opens as the pointer rests on its item, as a person's does.
        QTest::mouseMove(menu, menu->actionGeometry(path[step]).center());
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(path[step]).center());
    }
}

void GameFixture::tick(const TTimer& timer)
{
    if (timer.Enabled())
        RunHandler(timer.OnTimer());
}

bool GameFixture::faceUp(int col, int row) const
{
    const QImage& picture = form->CardImage(col, row)->Picture.Image();
    return !picture.isNull() && picture.pixelColor(picture.width() / 2, picture.height() / 2).value() > 60;
}

QPoint GameFixture::partnerOf(int col, int row) const
{
    const int id = form->board().Cards[col][row].Id;
    for (const auto [c, r] : GridScan(form->board().Cols, form->board().Rows)) {
        if ((c != col || r != row) && form->board().Cards[c][r].Id == id)
            return {c, r};
    }
    return {0, 0};
}

void GameFixture::findEveryPair()
{
    for (int pair = 1; pair <= form->board().CardCount / 2; ++pair) {
        QPoint first;
        for (const auto [col, row] : GridScan(form->board().Cols, form->board().Rows))
            if (form->board().Cards[col][row].Id == pair && first.isNull())
                first = {col, row};
        const QPoint second = partnerOf(first.x(), first.y());
        click(first.x(), first.y());
        click(second.x(), second.y());
        tick(form->Timer(GameTimer::PairCheck));
    }
}
