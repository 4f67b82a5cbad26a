// A push button whose click runs through the handler dispatch.
#include "TButton.h"

#include "Dispatch.h"

TButton::TButton(QWidget* parent, const QRect& geometry, const QString& caption, std::function<void()> onClick)
    : QPushButton(caption, parent)
{
    setGeometry(geometry);
    // Enter presses the button that has the keyboard, as in any dialog.
    setAutoDefault(true);
    connect(this, &QPushButton::clicked, this, [handler = std::move(onClick)] { RunHandler(handler); });
}
