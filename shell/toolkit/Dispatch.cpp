// The one place every event handler runs through: an error ends the handler, is shown, and play goes on.
#include "Dispatch.h"

#include "Dialogs.h"

#include <QString>

#include <exception>

void RunHandler(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const std::exception& error) {
        ShowMessage(QString::fromUtf8(error.what()));
    } catch (...) {
        ShowMessage(QStringLiteral("Unknown error"));
    }
}
