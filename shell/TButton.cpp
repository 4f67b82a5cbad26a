// A push button whose click runs through the handler dispatch.
#include "shell/TButton.h"

#include "shell/Dispatch.h"

TButton::TButton(QWidget* parent, const QRect& geometry, const QString& caption, std::function<void()> onClick)
    : QPushButton(caption, parent)
{
    setGeometry(geometry);
    connect(this, &QPushButton::clicked, this, [handler = std::move(onClick)] { RunHandler(handler); });
}
