// The program: its main window, made at start with what the start's own thread fetched of the disk.
#include "shell/Program.h"

#include "shell/StartAhead.h"
#include "shell/Unit1.h"
#include "PictureFit.h"
#include "TApplication.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

// The most device pixels a card can take at the start: the start level's grid over the screen's free area.
QSize largestCardAtStart()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    const Level& level = kLevels[kStartLevel];
    return DevicePixels(CardSize(screen->availableGeometry().size(), level.cols, level.rows),
                        screen->devicePixelRatio());
}

} // namespace

Program::Program()
{
    StartAhead ahead(Application.Folder());
    makeMainForm(ahead);
}

Program::Program(StartAhead& ahead)
{
    makeMainForm(ahead);
}

// Making the main window runs its creation handler, which may already deal a game. What it needs of the
// disk is fetched meanwhile on the start's own thread.
void Program::makeMainForm(StartAhead& ahead)
{
    ahead.SetLargestCard(largestCardAtStart());
    mainForm = std::make_unique<TForm1>(ahead);
    Form1 = mainForm.get();
}

Program::~Program()
{
    Form1 = nullptr;
    mainForm.reset();
}
