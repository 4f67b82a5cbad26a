// A push button whose click runs through the handler dispatch.
#pragma once

#include <QPushButton>

#include <functional>

class TButton : public QPushButton {
public:
    TButton(QWidget* parent, const QRect& geometry, const QString& caption, std::function<void()> onClick);
};
