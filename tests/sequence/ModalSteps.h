// Message boxes and modal dialogs shown for real, with the sequence's next steps played while one is
// open, as a modal loop would deliver them: the dialog returns once a step has closed it. Messages
// are recorded, so that the player can tell the program's own from error boxes. The desktop's folder
// chooser of "Přidat sadu…" gives the world's folder to add, or answers as cancelled; a name asked again
// is cancelled.
#pragma once

#include "Dialogs.h"
#include "NewSetQuestions.h"

#include <QStringList>

#include <functional>

class QWidget;

class ModalSteps : public ModalPresenter, public NewSetQuestions {
public:
    ModalSteps()
    {
        SetModalPresenter(this);
        SetNewSetQuestions(this);
    }
    ~ModalSteps() override
    {
        SetNewSetQuestions(nullptr);
        SetModalPresenter(nullptr);
    }
    ModalSteps(const ModalSteps&) = delete;
    ModalSteps& operator=(const ModalSteps&) = delete;

    void showMessage(const QString& title, const MessageText& message) override;
    void showModal(TForm& form) override;
    QString chooseFolder(QWidget*, const QString&, const QString&) override { return folderToAdd; }
    QString askName(QWidget*, const QString&, const QString&, const QString&) override { return {}; }

    QString folderToAdd;
    // Plays steps until the dialog is closed, or until the sequence ends; unset, a dialog closes at once.
    std::function<void(QWidget& dialog)> whileOpen;
    QStringList messages;

private:
    void runShown(QWidget& dialog, const std::function<void()>& show);
};
