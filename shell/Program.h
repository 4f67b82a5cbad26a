// The program's windows: the main window, then the about, the results and the best results dialogs, made
// in the order the program starts them, reachable through Form1..Form3 and Form5 while they live, and
// gone in reverse order.
#pragma once

#include <memory>

class TForm1;
class TForm2;
class TForm3;
class TForm5;

class Program {
public:
    Program();
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    TForm1& MainForm() const { return *mainForm; }
    TForm2& AboutDialog() const { return *aboutDialog; }
    TForm3& ResultsDialog() const { return *resultsDialog; }

private:
    std::unique_ptr<TForm1> mainForm;
    std::unique_ptr<TForm2> aboutDialog;
    std::unique_ptr<TForm3> resultsDialog;
    std::unique_ptr<TForm5> bestResultsDialog;
};
