// Stands in for message boxes and modal dialogs: records what would have been shown and returns at once.
#include "support/RecordingPresenter.h"

void RecordingPresenter::showMessage(const QString& title, const MessageText& message)
{
    titles.append(title);
    messages.append(message.text);
    informatives.append(message.informative);
    details.append(message.details);
    if (whileMessage)
        whileMessage(message.text);
}

void RecordingPresenter::showModal(TForm& form)
{
    modalForms.append(&form);
    if (whileModal)
        whileModal(form);
}
