// What making a new set asks the person, through the desktop's own dialogs unless a test stands in.
#include "NewSetQuestions.h"

#include <QDir>
#include <QFileDialog>
#include <QInputDialog>

namespace {

class DesktopQuestions final : public NewSetQuestions {
public:
    QString chooseFolder(QWidget* parent, const QString& title, const QString& start) override
    {
        return QFileDialog::getExistingDirectory(parent, title, start.isEmpty() ? QDir::homePath() : start);
    }

    QString askName(QWidget* parent, const QString& title, const QString& question, const QString& name) override
    {
        return QInputDialog::getText(parent, title, question, QLineEdit::Normal, name);
    }
};

DesktopQuestions desktopQuestions;
NewSetQuestions* currentQuestions = &desktopQuestions;

} // namespace

void SetNewSetQuestions(NewSetQuestions* questions)
{
    currentQuestions = questions ? questions : &desktopQuestions;
}

NewSetQuestions& CurrentNewSetQuestions()
{
    return *currentQuestions;
}
