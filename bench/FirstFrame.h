// How long a program takes from its start to its first whole frame on the screen of a private X display.
#pragma once

#include "support/XSession.h"

#include <QProcessEnvironment>
#include <QRect>
#include <QRegion>
#include <QString>

#include <xcb/xcb.h>

#include <vector>

// Watches the display from a connection of its own, never from inside the program: the program's window
// counts as on the screen once it is mapped at its maximized size and the X server has had its whole
// client area drawn into since it last took that size (DAMAGE on the root window, which reports any
// drawing into any window). That is the moment a person sees the whole window.
class FirstFrameWatcher {
public:
    explicit FirstFrameWatcher(const XSession& x);
    ~FirstFrameWatcher();
    FirstFrameWatcher(const FirstFrameWatcher&) = delete;
    FirstFrameWatcher& operator=(const FirstFrameWatcher&) = delete;

    // Starts the program, in its own folder, and returns the milliseconds until its first whole frame;
    // then ends it. Throws when no frame comes in time or the program ends first.
    double timeToFirstFrame(const QString& program);

private:
    struct Watch;
    void handle(xcb_generic_event_t* event, Watch& watch);
    void adopt(xcb_window_t window, Watch& watch);
    void findMapped(Watch& watch);
    bool framed(Watch& watch);
    QRect screenRect(xcb_window_t window);
    // A property of 32-bit numbers, empty when the window has none.
    std::vector<quint32> cardinals(xcb_window_t window, const char* name);
    qint64 pidOf(xcb_window_t window);
    // The size a maximized window of the program gets: the work area without the manager's frame.
    QSize maximizedSize(xcb_window_t window);
    void drain();

    QProcessEnvironment environment;
    xcb_connection_t* connection = nullptr;
    xcb_window_t root = 0;
    quint8 damageEvent = 0;
};
