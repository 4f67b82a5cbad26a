// Message boxes and modal windows, behind a presenter that tests replace so nothing waits for a click.
#pragma once

#include <QString>

class FileError;
class TForm;

class ModalPresenter {
public:
    virtual ~ModalPresenter() = default;
    // The informative text, when there is one, stands under the text in smaller words.
    virtual void showMessage(const QString& title, const QString& text, const QString& informative) = 0;
    // Returns once the form has been closed.
    virtual void showModal(TForm& form) = 0;
};

class QMessageBox;

// The informative text under the text, and a width that shows the whole title.
void PrepareMessageBox(QMessageBox& box, const QString& informative);

// nullptr brings back the presenter that shows real windows.
void SetModalPresenter(ModalPresenter* presenter);
ModalPresenter& CurrentModalPresenter();

// A modal box with the text and one OK button, titled with the program's name; the informative text, if
// any, says more under it.
void ShowMessage(const QString& text, const QString& informative = {});
// The same box, saying what went wrong with a file.
void ShowMessage(const FileError& error);
