// What making a new set asks the person: the folder, through the desktop's folder chooser, and another name
// when the folder's own is taken; behind an asker that tests replace, as message boxes are.
#pragma once

#include <QString>

class QWidget;

class NewSetQuestions {
public:
    virtual ~NewSetQuestions() = default;
    // The folder picked, the chooser opened at the start folder (empty for the home folder); empty when
    // the person cancelled.
    virtual QString chooseFolder(QWidget* parent, const QString& title, const QString& start) = 0;
    // The name typed; empty when the person cancelled.
    virtual QString askName(QWidget* parent, const QString& title, const QString& question, const QString& name) = 0;
};

// nullptr brings back the asker that shows the desktop's dialogs.
void SetNewSetQuestions(NewSetQuestions* questions);
NewSetQuestions& CurrentNewSetQuestions();
