// A game in a throw-away program folder, with its windows made and its dialogs recorded instead of shown.
#include "support/GameFixture.h"

#include "shell/Dispatch.h"
#include "shell/TApplication.h"
#include "shell/TImage.h"
#include "shell/Unit1.h"
#include "windows/Unit2.h"
#include "windows/Unit3.h"

#include <QTest>

GameFixture::GameFixture()
{
    Application = TApplication();
    Application.ExeName = folder.exeName();
}

GameFixture::~GameFixture()
{
    Form1 = nullptr;
    Form2 = nullptr;
    Form3 = nullptr;
}

TForm1& GameFixture::start(QSize clientSize)
{
    form = std::make_unique<TForm1>();
    Form1 = form.get();
    about = std::make_unique<TForm2>();
    Form2 = about.get();
    results = std::make_unique<TForm3>();
    Form3 = results.get();
    form->show();
    form->SetClientWidth(clientSize.width());
    form->SetClientHeight(clientSize.height());
    return *form;
}

void GameFixture::click(int col, int row)
{
    click(*form->Cards[col][row].Image);
}

void GameFixture::click(TImage& image)
{
    QTest::mouseClick(&image, Qt::LeftButton, {}, QPoint(1, 1));
}

void GameFixture::tick(TTimer& timer)
{
    if (timer.Enabled())
        RunHandler(timer.OnTimer());
}

bool GameFixture::faceUp(int col, int row) const
{
    const QImage& picture = form->Cards[col][row].Image->Picture.Image();
    return !picture.isNull() && picture.pixelColor(picture.width() / 2, picture.height() / 2).value() > 60;
}

QPoint GameFixture::partnerOf(int col, int row) const
{
    const int id = form->Cards[col][row].Id;
    for (int r = 1; r <= form->Rows; ++r) {
        for (int c = 1; c <= form->Cols; ++c) {
            if ((c != col || r != row) && form->Cards[c][r].Id == id)
                return {c, r};
        }
    }
    return {0, 0};
}
