// The program's windows: the main window, made at start, and the about, the results and the best results
// dialogs, made when first needed, since none of them is on the first frame. They are reachable through
// Form1..Form3 and Form5 while they live, and go before the main window.
#pragma once

#include <memory>

class StartAhead;
class TForm1;
class TForm2;
class TForm3;
class TForm5;

class Program {
public:
    // Fetches what the start needs of the disk on a thread of its own.
    Program();
    // Takes it from a thread started earlier, before the application object.
    explicit Program(StartAhead& ahead);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    TForm1& MainForm() const { return *mainForm; }
    TForm2& AboutDialog();
    TForm3& ResultsDialog();
    TForm5& BestResultsDialog();

private:
    void makeMainForm(StartAhead& ahead);

    std::unique_ptr<TForm1> mainForm;
    std::unique_ptr<TForm2> aboutDialog;
    std::unique_ptr<TForm3> resultsDialog;
    std::unique_ptr<TForm5> bestResultsDialog;
};

// The running program's dialogs, made on first use.
TForm2& AboutForm();
TForm3& ResultsForm();
TForm5& BestResultsForm();
