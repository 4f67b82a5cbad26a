// Message boxes and modal windows, behind a presenter that tests replace so nothing waits for a click.
#pragma once

#include <QString>

class FileError;
class TForm;

class ModalPresenter {
public:
    virtual ~ModalPresenter() = default;
    virtual void showMessage(const QString& title, const QString& text) = 0;
    // Returns once the form has been closed.
    virtual void showModal(TForm& form) = 0;
};

// nullptr brings back the presenter that shows real windows.
void SetModalPresenter(ModalPresenter* presenter);
ModalPresenter& CurrentModalPresenter();

// A modal box with the text and one OK button, titled with the program's name.
void ShowMessage(const QString& text);
// The same box, saying what went wrong with a file.
void ShowMessage(const FileError& error);
