// Message boxes and modal windows, behind a presenter that tests replace so nothing waits for a click.
#pragma once

#include <QString>

class FileError;
class TForm;

// What a message box says: its text, and where there is more to say, words under it and a list behind
// its details button.
struct MessageText {
    QString text;
    QString informative;
    QString details;
};

class ModalPresenter {
public:
    virtual ~ModalPresenter() = default;
    virtual void showMessage(const QString& title, const MessageText& message) = 0;
    // Returns once the form has been closed.
    virtual void showModal(TForm& form) = 0;
};

class QMessageBox;

// The words under the text and the details, and a width that shows the whole title.
void PrepareMessageBox(QMessageBox& box, const MessageText& message);

// nullptr brings back the presenter that shows real windows.
void SetModalPresenter(ModalPresenter* presenter);
ModalPresenter& CurrentModalPresenter();

// A modal box with the text and one OK button, titled with the program's name; the informative text, if
// any, says more under it.
void ShowMessage(const QString& text, const QString& informative = {});
void ShowMessage(const MessageText& message);
// The same box, saying what went wrong with a file.
void ShowMessage(const FileError& error);
