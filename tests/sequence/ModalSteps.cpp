// Message boxes and modal dialogs shown for real, with the sequence's next steps played while one is open.
#include "sequence/ModalSteps.h"

#include "TForm.h"

#include <QMessageBox>

void ModalSteps::showMessage(const QString& title, const MessageText& message)
{
    messages.append(message.text);
    QMessageBox box(QMessageBox::NoIcon, title, message.text, QMessageBox::Ok);
    PrepareMessageBox(box, message);
    runShown(box, [&box] { box.show(); });
}

// Shown as the program's own modal loop shows it: centred the first time, then where it was left.
void ModalSteps::showModal(TForm& form)
{
    runShown(form, [&form] { form.Show(); });
}

// A sequence that ends, or stops at a broken rule, with the dialog open closes it, so the handler
// that opened it can return.
void ModalSteps::runShown(QWidget& dialog, const std::function<void()>& show)
{
    if (!whileOpen)
        return;
    dialog.setWindowModality(Qt::ApplicationModal);
    show();
    dialog.activateWindow();
    whileOpen(dialog);
    if (dialog.isVisible())
        dialog.close();
}
