// A window: a client area that controls sit on, an optional menu bar, and modeless or modal showing.
#include "shell/TForm.h"

#include "shell/Dialogs.h"
#include "shell/Dispatch.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>

#include <algorithm>

TForm::TForm(QWidget* owner, Qt::WindowFlags flags)
    : QWidget(owner, flags)
    , client(new QWidget(this))
{
    placeClientArea();
}

int TForm::ClientWidth() const
{
    return width();
}

int TForm::ClientHeight() const
{
    return height() - menuHeight();
}

void TForm::SetClientWidth(int value)
{
    resize(value, height());
    placeClientArea();
}

void TForm::SetClientHeight(int value)
{
    resize(width(), value + menuHeight());
    placeClientArea();
}

void TForm::SetColor(const QColor& colour)
{
    QPalette palette = client->palette();
    palette.setColor(QPalette::Window, colour);
    client->setPalette(palette);
    client->setAutoFillBackground(true);
}

void TForm::SetFont(const QStringList& families, int pixelSize)
{
    QFont font;
    font.setFamilies(families);
    font.setPixelSize(pixelSize);
    setFont(font);
}

void TForm::Show()
{
    if (!positioned)
        centreOnDesktop();
    show();
    raise();
    // A window that is shown takes the keyboard, so it answers keys at once.
    activateWindow();
}

void TForm::ShowModal()
{
    CurrentModalPresenter().showModal(*this);
}

void TForm::RunModalLoop()
{
    QEventLoop loop;
    modalLoop = &loop;
    setWindowModality(Qt::ApplicationModal);
    Show();
    activateWindow();
    loop.exec();
    modalLoop = nullptr;
}

void TForm::SetMenuBar(QMenuBar* bar)
{
    menuBar = bar;
    // F10 opens the first menu, as on other desktops; the arrow keys go on from there.
    auto* openMenus = new QShortcut(QKeySequence(Qt::Key_F10), this);
    connect(openMenus, &QShortcut::activated, bar, [bar] {
        if (!bar->actions().isEmpty())
            bar->setActiveAction(bar->actions().constFirst());
    });
    // Menus keep the desktop's font, whatever font the form's own controls use.
    menuBar->setFont(QGuiApplication::font());
    placeClientArea();
}

void TForm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeClientArea();
    if (shown)
        RunHandler([this] { FormResize(); });
}

void TForm::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    positioned = true;
    shown = true;
}

void TForm::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    if (modalLoop)
        modalLoop->quit();
}

int TForm::menuHeight() const
{
    return menuBar ? menuBar->heightForWidth(width()) : 0;
}

void TForm::placeClientArea()
{
    if (menuBar)
        menuBar->setGeometry(0, 0, width(), menuHeight());
    client->setGeometry(0, menuHeight(), width(), std::max(0, ClientHeight()));
}

// A window first appears in the middle of the desktop; a coordinate that would be negative becomes 0.
void TForm::centreOnDesktop()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect desktop = screen->availableGeometry();
    move(std::max(0, desktop.x() + (desktop.width() - width()) / 2),
         std::max(0, desktop.y() + (desktop.height() - height()) / 2));
}
