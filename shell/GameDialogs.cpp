// The main window's dialogs, made when first needed: none of them is on the first frame.
#include "shell/Unit1.h"

#include "windows/Unit2.h"
#include "windows/Unit3.h"
#include "windows/Unit5.h"

namespace {

template <typename Dialog>
Dialog& madeOnFirstUse(std::unique_ptr<Dialog>& dialog, Dialog*& global)
{
    if (!dialog) {
        dialog = std::make_unique<Dialog>();
        global = dialog.get();
    }
    return *dialog;
}

} // namespace

TForm2& TForm1::AboutDialog()
{
    return madeOnFirstUse(aboutDialog, Form2);
}

TForm3& TForm1::ResultsDialog()
{
    return madeOnFirstUse(resultsDialog, Form3);
}

TForm3* TForm1::ShownResults() const
{
    return resultsDialog && resultsDialog->Visible() ? resultsDialog.get() : nullptr;
}

TForm5& TForm1::BestResultsDialog()
{
    return madeOnFirstUse(bestResultsDialog, Form5);
}
