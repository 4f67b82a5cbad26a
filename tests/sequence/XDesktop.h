// The real X server and its window manager between the person and the program: keys and clicks are made
// by the server's test extension as a keyboard's and a mouse's are, and go where the server sends them.
// After each the player waits until the program has handled everything they set going, the window
// manager's answers included, so that a row plays the same every time.
#pragma once

#include "sequence/Desktop.h"

#include <QAbstractNativeEventFilter>
#include <QElapsedTimer>
#include <QWindow>

#include <vector>

typedef struct _XDisplay Display;

class XDesktop : public Desktop, private QAbstractNativeEventFilter {
public:
    // Talks to the display the application shows on, with no key or button down and the pointer where no
    // window of the program comes, so that a run begins the same whatever the last one left. Throws when
    // the application is not on an X server.
    XDesktop();
    ~XDesktop() override;
    XDesktop(const XDesktop&) = delete;
    XDesktop& operator=(const XDesktop&) = delete;

    void Press(int key) override;
    void Type(QChar character) override;
    void Click(QWidget* window, QPoint at) override;
    using Desktop::Click;
    QWidget* WidgetAt(QWidget* window, QPoint at) const override;
    void Settle() override;

private:
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;
    // A key or the mouse button, by its code.
    struct Held {
        bool button;
        unsigned code;
    };

    void startClean();
    void pressKey(unsigned long keysym, bool shifted);
    void moveTo(QPoint place);
    void hold(Held down);
    void lift();
    void fake(Held input, bool down);
    void settleRounds();
    void pingWindowManager();
    bool waitingForFocus() const;
    void keepClicksApart(QPoint at);

    Display* display;
    // An unshown window of the program's connection, which the window manager is asked about.
    QWindow pinged;
    unsigned long askAtom = 0;
    unsigned long answerAtom = 0;
    int pingsSent = 0;
    int pingsAnswered = 0;
    long eventsSeen = 0;
    // A window lost the keyboard and none took it since: the program waits a while for one to, then
    // counts itself inactive.
    bool focusLeft = false;
    QElapsedTimer sinceLastPress;
    QPoint lastPress;
    std::vector<Held> held;
    int settling = 0; // settles under way, the outer ones waiting for a dialog's loop to end
};
