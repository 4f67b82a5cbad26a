// Message boxes and modal windows, behind a presenter that tests replace so nothing waits for a click.
#include "Dialogs.h"

#include "FileErrorMessage.h"
#include "TApplication.h"
#include "TForm.h"

#include <QMessageBox>

namespace {

class WindowPresenter final : public ModalPresenter {
public:
    void showMessage(const QString& title, const QString& text) override
    {
        QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok);
        box.exec();
    }

    void showModal(TForm& form) override { form.RunModalLoop(); }
};

WindowPresenter windowPresenter;
ModalPresenter* currentPresenter = &windowPresenter;

} // namespace

void SetModalPresenter(ModalPresenter* presenter)
{
    currentPresenter = presenter ? presenter : &windowPresenter;
}

ModalPresenter& CurrentModalPresenter()
{
    return *currentPresenter;
}

void ShowMessage(const QString& text)
{
    CurrentModalPresenter().showMessage(Application.Title(), text);
}

void ShowMessage(const FileError& error)
{
    ShowMessage(FileErrorMessage(error));
}
