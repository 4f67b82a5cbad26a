// A window: a client area that controls sit on, an optional menu bar, and modeless or modal showing.
#pragma once

#include <QWidget>

class QEventLoop;
class QMenuBar;

class TForm : public QWidget {
public:
    explicit TForm(QWidget* owner = nullptr, Qt::WindowFlags flags = Qt::Window);

    // The surface below the menu bar; controls are placed on it in client coordinates.
    QWidget* ClientArea() const { return client; }
    int ClientWidth() const;
    int ClientHeight() const;
    void SetClientWidth(int value);
    void SetClientHeight(int value);
    // What assistive tools say about the client area; they are told only when it changes.
    void SetClientDescription(const QString& text);

    // The client area's background.
    void SetColor(const QColor& colour);
    // The first of the families that is installed, at a height in pixels.
    void SetFont(const QStringList& families, int pixelSize);

    QString Caption() const { return windowTitle(); }
    void SetCaption(const QString& caption) { setWindowTitle(caption); }

    // Centred on the desktop the first time, then shown where it was left; never with its top-left
    // corner off the desktop.
    void Show();
    // Centred in the area, such as the free area of a screen, whatever it was before.
    void ShowCentredIn(const QRect& area);
    void Hide() { hide(); }
    // Returns once the form has been closed.
    void ShowModal();
    void Close() { close(); }
    bool Visible() const { return isVisible(); }
    // The free area of the screen the form is on, without the desktop's panels.
    QRect MonitorWorkArea() const;

    // Runs a modal wait on this form; the real presenter of modal windows calls it.
    void RunModalLoop();

protected:
    void SetMenuBar(QMenuBar* bar);
    // The form's OnResize; called once the form has been shown, through the handler dispatch.
    virtual void FormResize() {}

    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    int menuHeight() const;
    void placeClientArea();
    void placeOnDesktop();
    void showOnTop();

    QWidget* client;
    QMenuBar* menuBar = nullptr;
    QEventLoop* modalLoop = nullptr;
    bool positioned = false;
    bool shown = false;
};
