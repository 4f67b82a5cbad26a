// The results dialog: how many attempts the finished game took.
#pragma once

#include "TForm.h"

class TButton;
class TLabel;

class TForm3 : public TForm {
public:
    TForm3();

    TLabel* Label1;
    TLabel* _pp;
    TButton* Button1;

    void Button1Click();
};

extern TForm3* Form3;
