// The real X server and its window manager between the person and the program.
#include "sequence/XDesktop.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QStyleHints>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <map>
#include <stdexcept>

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <xcb/xcb.h>

namespace {

// The program is at rest after this many rounds in a row in which nothing but the window manager's answer
// reached it: the second shows that handling the first's left nothing going.
constexpr int kQuietRounds = 2;
// Past this the program is not coming to rest; a row that does so is no row.
constexpr int kLongestSettleMs = 20000;
// A person's next click at the same place comes this much after the double-click interval.
constexpr int kAfterDoubleClickMs = 50;
constexpr int kLeftButton = 1;
// Where the pointer comes from to click, within whatever it is aimed at.
const QPoint kBeside(2, 2);
// The server tells which keys are down in a map of a bit per key code.
constexpr int kKeymapBytes = 32;
// EWMH's question for a window's frame, which a window manager answers by setting a property on it.
const char kAskAtom[] = "_NET_REQUEST_FRAME_EXTENTS";
const char kAnswerAtom[] = "_NET_FRAME_EXTENTS";

const std::map<int, unsigned long> kKeysyms = {
    {Qt::Key_Left, XK_Left},     {Qt::Key_Right, XK_Right},   {Qt::Key_Up, XK_Up},
    {Qt::Key_Down, XK_Down},     {Qt::Key_Home, XK_Home},     {Qt::Key_End, XK_End},
    {Qt::Key_Space, XK_space},   {Qt::Key_Return, XK_Return}, {Qt::Key_Escape, XK_Escape},
    {Qt::Key_Tab, XK_Tab},       {Qt::Key_Backspace, XK_BackSpace}, {Qt::Key_F10, XK_F10},
    {Qt::Key_F4, XK_F4},         {Qt::Key_Alt, XK_Alt_L},
};

xcb_connection_t* programConnection()
{
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

std::runtime_error failure(const char* what)
{
    return std::runtime_error(std::string("on the X server: ") + what);
}

} // namespace

XDesktop::XDesktop()
    : display(programConnection() ? XOpenDisplay(nullptr) : nullptr)
{
    if (!display)
        throw failure("the program is not shown on an X display this player can open");
    int event = 0;
    int error = 0;
    int major = 0;
    int minor = 0;
    if (!XTestQueryExtension(display, &event, &error, &major, &minor)) {
        XCloseDisplay(display);
        throw failure("the server has no test extension to press keys and click with");
    }
    askAtom = XInternAtom(display, kAskAtom, False);
    answerAtom = XInternAtom(display, kAnswerAtom, False);
    pinged.create();
    QCoreApplication::instance()->installNativeEventFilter(this);
    startClean();
}

XDesktop::~XDesktop()
{
    QCoreApplication::instance()->removeNativeEventFilter(this);
    XCloseDisplay(display);
}

void XDesktop::Press(int key)
{
    pressKey(kKeysyms.at(key), false);
}

// Printable Latin-1 characters are their own key symbols; a capital is its letter's key with Shift.
void XDesktop::Type(QChar character)
{
    pressKey(character.unicode(), character.isUpper());
}

// Down and up, as a person's finger: the program handles the press before the key comes up.
void XDesktop::pressKey(unsigned long keysym, bool shifted)
{
    const KeyCode key = XKeysymToKeycode(display, keysym);
    const KeyCode shift = XKeysymToKeycode(display, XK_Shift_L);
    if (key == 0 || shift == 0)
        throw failure("a key the player presses is not on the server's keyboard");
    if (shifted)
        hold({false, shift});
    hold({false, key});
    lift();
}

// The pointer moves there first, as a hand's does, and whatever lies there on the screen takes the click.
// It comes from just beside the place, as a hand's last move does: Qt passes over a move to where it last
// saw the pointer, which may be where the last run left it, while the pointer went elsewhere unseen.
void XDesktop::Click(QWidget* window, QPoint at)
{
    const QPoint place = window->mapToGlobal(inside(window, at));
    const QPoint beside = window->mapToGlobal(inside(window, at + kBeside));
    keepClicksApart(place);
    if (beside != place)
        moveTo(beside);
    moveTo(place);
    sinceLastPress.start();
    lastPress = place;
    hold({true, kLeftButton});
    lift();
}

void XDesktop::moveTo(QPoint place)
{
    XTestFakeMotionEvent(display, -1, place.x(), place.y(), CurrentTime);
    XSync(display, False);
    Settle();
}

void XDesktop::hold(Held down)
{
    fake(down, true);
    held.push_back(down);
    Settle();
}

// Whatever is held comes up, the last pressed first.
void XDesktop::lift()
{
    if (held.empty())
        return;
    for (auto up = held.rbegin(); up != held.rend(); ++up)
        fake(*up, false);
    held.clear();
    settleRounds();
}

void XDesktop::fake(Held input, bool down)
{
    if (input.button)
        XTestFakeButtonEvent(display, input.code, down, CurrentTime);
    else
        XTestFakeKeyEvent(display, input.code, down, CurrentTime);
    XSync(display, False);
}

// Whatever lies on the screen at that place: another window may cover the one aimed at.
QWidget* XDesktop::WidgetAt(QWidget* window, QPoint at) const
{
    return QApplication::widgetAt(window->mapToGlobal(inside(window, at)));
}

// Keys and the button a process that died left down come up, and the pointer goes to the bottom-right
// corner of the screen, beyond the largest window a run makes.
void XDesktop::startClean()
{
    char keys[kKeymapBytes] = {};
    XQueryKeymap(display, keys);
    for (int code = 0; code < kKeymapBytes * 8; ++code) {
        if (keys[code / 8] & (1 << (code % 8)))
            XTestFakeKeyEvent(display, static_cast<unsigned>(code), False, CurrentTime);
    }
    const int screen = DefaultScreen(display);
    Window root = 0;
    Window child = 0;
    int x = 0;
    int y = 0;
    unsigned buttons = 0;
    XQueryPointer(display, RootWindow(display, screen), &root, &child, &x, &y, &x, &y, &buttons);
    if (buttons & Button1Mask)
        XTestFakeButtonEvent(display, kLeftButton, False, CurrentTime);
    XTestFakeMotionEvent(display, screen, DisplayWidth(display, screen) - 1, DisplayHeight(display, screen) - 1,
                         CurrentTime);
    XSync(display, False);
    Settle();
}

// Two presses at one place sooner than the double-click interval make a double click, which no step means.
void XDesktop::keepClicksApart(QPoint at)
{
    const QStyleHints* hints = QGuiApplication::styleHints();
    if (!sinceLastPress.isValid() || (at - lastPress).manhattanLength() > hints->mouseDoubleClickDistance())
        return;
    const qint64 wait = hints->mouseDoubleClickInterval() + kAfterDoubleClickMs - sinceLastPress.elapsed();
    if (wait > 0)
        QThread::msleep(static_cast<unsigned long>(wait));
}

// A dialog the press opened plays the next steps in its own loop, from inside this one: the finger comes up
// first, as a person's does before doing anything else.
void XDesktop::Settle()
{
    if (settling > 0)
        lift();
    ++settling;
    const auto settled = qScopeGuard([this] { --settling; });
    settleRounds();
}

// At rest when rounds in a row bring the program nothing but the window manager's answer, and the
// program waits for no window to take the keyboard. Once the server has done the input, everything it
// sent comes before the window manager's next answer.
void XDesktop::settleRounds()
{
    QElapsedTimer clock;
    clock.start();
    for (int quiet = 0; quiet < kQuietRounds;) {
        if (clock.elapsed() > kLongestSettleMs)
            throw failure("the program never came to rest");
        const long before = eventsSeen;
        pingWindowManager();
        const bool calm = eventsSeen == before && !waitingForFocus();
        quiet = calm ? quiet + 1 : 0;
        if (waitingForFocus())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
}

// Asked on the program's own connection for a window's frame, the window manager answers once it has
// handled everything sent to it before, the program's requests and what the server made of them; and
// what it did meanwhile reaches the program before the answer does.
void XDesktop::pingWindowManager()
{
    xcb_connection_t* connection = programConnection();
    xcb_client_message_event_t ask{};
    ask.response_type = XCB_CLIENT_MESSAGE;
    ask.format = 32;
    ask.window = static_cast<xcb_window_t>(pinged.winId());
    ask.type = static_cast<xcb_atom_t>(askAtom);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    xcb_send_event(connection, false, root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&ask));
    xcb_flush(connection);
    ++pingsSent;
    // Wakes the wait below should no answer come.
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.start(kLongestSettleMs);
    while (pingsAnswered != pingsSent) {
        if (!deadline.isActive())
            throw failure("the window manager does not answer");
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    QCoreApplication::processEvents();
}

// Qt waits a while for another of its windows to take the keyboard before it counts itself inactive;
// a person is slower than that.
bool XDesktop::waitingForFocus() const
{
    return focusLeft && QGuiApplication::focusWindow();
}

bool XDesktop::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    const int type = event->response_type & ~0x80;
    // Asked about the window, the window manager sets more than its answer on it and configures it too.
    if (type == XCB_PROPERTY_NOTIFY) {
        const auto* property = static_cast<const xcb_property_notify_event_t*>(message);
        if (property->window == pinged.winId()) {
            pingsAnswered += property->atom == answerAtom ? 1 : 0;
            return true;
        }
    }
    if (type == XCB_CONFIGURE_NOTIFY && static_cast<const xcb_configure_notify_event_t*>(message)->window == pinged.winId())
        return true;
    if (type == XCB_FOCUS_IN || type == XCB_FOCUS_OUT) {
        const auto* focus = static_cast<const xcb_focus_in_event_t*>(message);
        if (focus->detail != XCB_NOTIFY_DETAIL_POINTER)
            focusLeft = type == XCB_FOCUS_OUT;
    }
    ++eventsSeen;
    return false;
}
