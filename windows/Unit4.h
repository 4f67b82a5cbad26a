// The preview window: a card's picture at natural size in a borderless navy frame.
#pragma once

#include "shell/TForm.h"

class TImage;

class TForm4 : public TForm {
public:
    explicit TForm4(QWidget* owner);

    TImage* im;

    void imClick();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void releaseWindow();
};
