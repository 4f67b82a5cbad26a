// The program: its main window, made at start and reachable through Form1 while it lives; the main window
// makes its dialogs.
#pragma once

#include <memory>

class StartAhead;
class TForm1;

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

private:
    void makeMainForm(StartAhead& ahead);

    std::unique_ptr<TForm1> mainForm;
};
