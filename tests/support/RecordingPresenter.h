// Stands in for message boxes and modal dialogs: records what would have been shown and returns at once.
#pragma once

#include "Dialogs.h"

#include <QStringList>

#include <functional>

class RecordingPresenter : public ModalPresenter {
public:
    RecordingPresenter() { SetModalPresenter(this); }
    ~RecordingPresenter() override { SetModalPresenter(nullptr); }

    void showMessage(const QString& title, const MessageText& message) override;
    void showModal(TForm& form) override;

    QStringList titles;
    QStringList messages;
    QStringList informatives; // one for each message, empty where it has none
    QStringList details;      // the same
    QList<TForm*> modalForms;
    // Runs while a modal form is "open", to look at it before it closes.
    std::function<void(TForm&)> whileModal;
    // Runs while a message is "open", as the timers go on ticking in a message box's own event loop.
    std::function<void(const QString&)> whileMessage;
};
