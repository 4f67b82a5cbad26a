// The about dialog: the program's name, its makers and its version.
#pragma once

#include "TForm.h"

class TButton;
class TLabel;

class TForm2 : public TForm {
    Q_OBJECT

public:
    TForm2();

    TLabel* StaticText1;
    TLabel* StaticText2;
    TLabel* StaticText4;
    TLabel* StaticText3;
    TButton* Button1;

    void Button1Click();
};

extern TForm2* Form2;
