// The program's windows: the main window, then the about, the results and the best results dialogs, made
// in the order the program starts them, reachable through Form1..Form3 and Form5 while they live, and
// gone in reverse order.
#include "shell/Program.h"

#include "shell/Unit1.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit5.h"

// Making the main window runs its creation handler, which may already deal a game.
Program::Program()
{
    mainForm = std::make_unique<TForm1>();
    Form1 = mainForm.get();
    aboutDialog = std::make_unique<TForm2>();
    Form2 = aboutDialog.get();
    resultsDialog = std::make_unique<TForm3>();
    Form3 = resultsDialog.get();
    bestResultsDialog = std::make_unique<TForm5>();
    Form5 = bestResultsDialog.get();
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
}
