// The running program: where its executable lives and how it is told to end.
#include "TApplication.h"

#include <QCoreApplication>
#include <QFileInfo>

TApplication Application;

QString TApplication::Folder() const
{
    return QFileInfo(ExeName).absolutePath() + u'/';
}

QString TApplication::Title() const
{
    return QFileInfo(ExeName).completeBaseName();
}

void TApplication::Terminate()
{
    terminated = true;
    // exit() leaves every running event loop, nested modal ones included; it does nothing when none runs.
    QCoreApplication::exit(0);
}
