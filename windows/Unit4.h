// The preview window: a card's picture at natural size in a borderless navy frame, scaled down to fit
// the screen when it is larger.
#pragma once

#include "TForm.h"
#include "TTimer.h"

class TImage;

class TForm4 : public TForm {
    Q_OBJECT

public:
    explicit TForm4(TForm* owner);

    TImage* im;
    // Lets go of the hidden window and its buffer a few seconds after the preview closed.
    TTimer ReleaseTimer;

    // The picture at its natural size, in a frame fitted around it; a picture that would not fit the free
    // area of the game's screen is decoded at the size that fits, frame and all, and shown centred there.
    void ShowPicture(const QString& fileName);
    void imClick();

protected:
    // Escape, Space and Enter close the preview as a click on its picture does.
    void keyPressEvent(QKeyEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void releaseWindow();

    TForm& game;
};
