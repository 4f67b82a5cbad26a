// Stands in for message boxes and modal dialogs: records what would have been shown and returns at once.
#include "support/RecordingPresenter.h"

void RecordingPresenter::showMessage(const QString& title, const QString& text, const QString& informative)
{
    titles.append(title);
    messages.append(text);
    informatives.append(informative);
    if (whileMessage)
        whileMessage(text);
}

void RecordingPresenter::showModal(TForm& form)
{
    modalForms.append(&form);
    if (whileModal)
        whileModal(form);
}
