// The one place every event handler runs through: an error ends the handler, is shown, and play goes on.
#include "Dispatch.h"

#include "Dialogs.h"
#include "FileError.h"

#include <QCoreApplication>
#include <QString>

#include <exception>

namespace {
// The translations' context for these sentences.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(RunHandler)
};
} // namespace

void RunHandler(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const FileError& error) {
        ShowMessage(error);
    } catch (const std::exception& error) {
        ShowMessage(Texts::tr("Nastala neočekávaná chyba: %1").arg(QString::fromUtf8(error.what())));
    } catch (...) {
        ShowMessage(Texts::tr("Nastala neznámá chyba."));
    }
}
