// A window: a client area that controls sit on, an optional menu bar, and modeless or modal showing.
#include "TForm.h"

#include "Dialogs.h"
#include "Dispatch.h"
#include "MenuBarKeys.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>

#include <algorithm>

namespace {

// To assistive tools a form is what it shows itself as: a dialog, or a window of its own.
QAccessibleInterface* accessibleForm(const QString&, QObject* object)
{
    auto* form = dynamic_cast<TForm*>(object);
    if (!form)
        return nullptr;
    return new QAccessibleWidget(form, form->windowType() == Qt::Dialog ? QAccessible::Dialog : QAccessible::Window);
}

} // namespace

TForm::TForm(QWidget* owner, Qt::WindowFlags flags)
    : QWidget(owner, flags)
    , client(new QWidget(this))
{
    [[maybe_unused]] static const bool accessible = (QAccessible::installFactory(accessibleForm), true);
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
    placeOnDesktop();
    showOnTop();
}

void TForm::ShowCentredIn(const QRect& area)
{
    move(std::max(area.x(), area.x() + (area.width() - width()) / 2),
         std::max(area.y(), area.y() + (area.height() - height()) / 2));
    showOnTop();
}

QRect TForm::MonitorWorkArea() const
{
    const QScreen* shownOn = screen();
    return shownOn ? shownOn->availableGeometry() : QRect();
}

void TForm::showOnTop()
{
    show();
    raise();
    // A window that is shown takes the keyboard, so it answers keys at once.
    activateWindow();
}

void TForm::SetClientDescription(const QString& text)
{
    if (client->accessibleDescription() != text)
        client->setAccessibleDescription(text);
}

// A screen reader reads a dialog's description as the dialog opens: what its labels that are not hidden
// say now.
void TForm::ShowModal()
{
    QStringList texts;
    for (const QLabel* label : client->findChildren<QLabel*>()) {
        if (!label->isHidden())
            texts.append(label->text());
    }
    setAccessibleDescription(texts.join(u' '));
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
    new MenuBarKeys(this, bar);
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

// Escape closes a modal window as its OK does; a modeless one decides for itself.
void TForm::keyPressEvent(QKeyEvent* event)
{
    if (isModal() && event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        Close();
        return;
    }
    QWidget::keyPressEvent(event);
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

// A window first appears in the middle of the desktop, and later where it was left. Either way its
// top-left corner is never above or left of the desktop's free area: a window larger than the screen,
// or one a window manager pushed off it, still shows its top-left part, where a click reaches it.
void TForm::placeOnDesktop()
{
    const QScreen* screen = positioned ? QGuiApplication::screenAt(pos()) : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect desktop = screen->availableGeometry();
    const QPoint corner = positioned ? pos()
                                     : QPoint(desktop.x() + (desktop.width() - width()) / 2,
                                              desktop.y() + (desktop.height() - height()) / 2);
    move(std::max(corner.x(), desktop.x()), std::max(corner.y(), desktop.y()));
}
