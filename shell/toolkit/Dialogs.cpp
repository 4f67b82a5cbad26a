// Message boxes and modal windows, behind a presenter that tests replace so nothing waits for a click.
#include "Dialogs.h"

#include "FileErrorMessage.h"
#include "TApplication.h"
#include "TForm.h"

#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

namespace {

// A box of a short text is narrower than the window manager's title bar needs for the program's name.
constexpr int kMessageMinimumWidth = 320;

class WindowPresenter final : public ModalPresenter {
public:
    void showMessage(const QString& title, const MessageText& message) override
    {
        QMessageBox box(QMessageBox::NoIcon, title, message.text, QMessageBox::Ok);
        PrepareMessageBox(box, message);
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

void PrepareMessageBox(QMessageBox& box, const MessageText& message)
{
    box.setInformativeText(message.informative);
    box.setDetailedText(message.details);
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(new QSpacerItem(kMessageMinimumWidth, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
}

void ShowMessage(const QString& text, const QString& informative)
{
    ShowMessage(MessageText{text, informative, {}});
}

void ShowMessage(const MessageText& message)
{
    CurrentModalPresenter().showMessage(Application.Title(), message);
}

void ShowMessage(const FileError& error)
{
    ShowMessage(FileErrorMessage(error));
}
