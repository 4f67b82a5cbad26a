// The running program: where its executable lives and how it is told to end.
#pragma once

#include <QString>

class TApplication {
public:
    // Full path of the executable, with links resolved, so sets are found beside the real file.
    QString ExeName;

    // The folder of the executable, ending with a slash: the sets and the settings are beside it.
    QString Folder() const;

    // The executable's base name; message boxes carry it as their title.
    QString Title() const;

    // Ends the program once the running handler has returned to the event loop.
    void Terminate();
    bool Terminated() const { return terminated; }

private:
    bool terminated = false;
};

extern TApplication Application;
