// The program's windows: the main window, made at start, and the dialogs, made when first needed.
#include "shell/Program.h"

#include "shell/StartAhead.h"
#include "shell/Unit1.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit5.h"
#include "PictureFit.h"
#include "TApplication.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

Program* running = nullptr;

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

template <typename Dialog>
Dialog& madeOnFirstUse(std::unique_ptr<Dialog>& dialog, Dialog*& global)
{
    if (!dialog) {
        dialog = std::make_unique<Dialog>();
        global = dialog.get();
    }
    return *dialog;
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
    running = this;
    ahead.SetLargestCard(largestCardAtStart());
    mainForm = std::make_unique<TForm1>(ahead);
    Form1 = mainForm.get();
}

Program::~Program()
{
    Form5 = nullptr;
    bestResultsDialog.reset();
    Form3 = nullptr;
    resultsDialog.reset();
    Form2 = nullptr;
    aboutDialog.reset();
    Form1 = nullptr;
    mainForm.reset();
    running = nullptr;
}

TForm2& Program::AboutDialog()
{
    return madeOnFirstUse(aboutDialog, Form2);
}

TForm3& Program::ResultsDialog()
{
    return madeOnFirstUse(resultsDialog, Form3);
}

TForm5& Program::BestResultsDialog()
{
    return madeOnFirstUse(bestResultsDialog, Form5);
}

TForm2& AboutForm()
{
    return running->AboutDialog();
}

TForm3& ResultsForm()
{
    return running->ResultsDialog();
}

TForm5& BestResultsForm()
{
    return running->BestResultsDialog();
}
