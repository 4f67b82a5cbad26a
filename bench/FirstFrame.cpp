// How long a program takes from its start to its first whole frame on the screen of a private X display.
#include "FirstFrame.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>

#include <xcb/damage.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>
#include <stdexcept>

#include <poll.h>

namespace {

constexpr int kFrameTimeoutMs = 20000;
// Bounds each sleep in the wait loop, because neither the program's exit nor an event xcb queued
// while waiting for a reply wakes a poll on the socket.
constexpr int kPollMs = 50;

template <typename Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

// Takes ownership of a reply that xcb allocated with malloc. A failed request gives null, so
// callers test the pointer before reading it.
template <typename Reply>
ReplyPtr<Reply> own(Reply* reply)
{
    return ReplyPtr<Reply>(reply, &std::free);
}

std::runtime_error failure(const QString& text)
{
    return std::runtime_error(text.toStdString());
}

} // namespace

// State of one run, filled by handle and judged by framed; a new one is made for each program
// started.
struct FirstFrameWatcher::Watch {
    qint64 pid = 0;
    std::set<xcb_window_t> created; // top-level windows made since the start, the manager's frames too
    xcb_window_t window = 0;        // the program's window, once mapped
    QSize size;                     // its size as last configured
    QSize maximized;                // the size it takes maximized, once the manager says so
    QRegion painted;                // drawn on the screen since it took that size
    // Set by drawing, adoption or a new size, and cleared by framed, so the server is queried
    // again only after something happened.
    bool changed = false;
};

FirstFrameWatcher::FirstFrameWatcher(const XSession& x)
    : environment(x.environment())
{
    const QByteArray display = environment.value(QStringLiteral("DISPLAY")).toLocal8Bit();
    int screenNumber = 0;
    connection = xcb_connect(display.constData(), &screenNumber);
    // xcb_connect returns a connection object even on failure, so the error has to be asked for.
    if (xcb_connection_has_error(connection))
        throw failure(QStringLiteral("cannot connect to the display ") + QString::fromLocal8Bit(display));
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    for (int i = 0; i < screenNumber; ++i)
        xcb_screen_next(&screens);
    root = screens.data->root;

    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection, &xcb_damage_id);
    if (!damage || !damage->present)
        throw failure(QStringLiteral("the display has no DAMAGE extension"));
    // The server assigns extension event codes at run time, so the code to compare with is
    // computed from the extension's base.
    damageEvent = damage->first_event + XCB_DAMAGE_NOTIFY;
    // The DAMAGE protocol wants the version negotiated before its other requests; the reply itself
    // is not needed.
    own(xcb_damage_query_version_reply(connection, xcb_damage_query_version(connection, 1, 1), nullptr));
    // On the root this mask reports the creation, mapping and resizing of top-level windows.
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    // Damage on the root also covers drawing in the windows below it, in screen coordinates. Raw
    // rectangles arrive for each drawing operation without the damage having to be subtracted
    // first.
    xcb_damage_create(connection, xcb_generate_id(connection), root, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
    // The round trip in here also makes sure the server has handled the requests above before a
    // program is started.
    drain();
}

FirstFrameWatcher::~FirstFrameWatcher()
{
    xcb_disconnect(connection);
}

double FirstFrameWatcher::timeToFirstFrame(const QString& program)
{
    drain();
    Watch watch;
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(QFileInfo(program).absolutePath());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    QElapsedTimer clock;
    // Started just before the launch, so creating the process counts towards the result.
    clock.start();
    process.start(program, {});
    watch.pid = process.processId();
    double elapsed = -1;
    while (elapsed < 0) {
        // The queue is emptied before framed is asked, so a burst of damage costs one check with
        // its round trips instead of one per rectangle.
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            handle(event, watch);
            std::free(event);
        }
        if (watch.changed && framed(watch)) {
            elapsed = double(clock.nsecsElapsed()) / 1e6;
            break;
        }
        if (clock.elapsed() > kFrameTimeoutMs || process.waitForFinished(0))
            throw failure(QStringLiteral("%1 showed no whole frame: %2").arg(program, QString::fromLocal8Bit(process.readAllStandardError())));
        pollfd descriptor{xcb_get_file_descriptor(connection), POLLIN, 0};
        poll(&descriptor, 1, kPollMs);
    }
    // The program would keep its window open, so it is ended here, outside the measured time;
    // events from its closing are dropped by the drain of the next run.
    process.kill();
    process.waitForFinished();
    return elapsed;
}

void FirstFrameWatcher::handle(xcb_generic_event_t* event, Watch& watch)
{
    // The top bit marks events sent by another client, such as a window manager; without it both
    // kinds compare alike.
    const quint8 type = event->response_type & 0x7f;
    if (type == damageEvent) {
        const auto* damage = reinterpret_cast<xcb_damage_notify_event_t*>(event);
        watch.painted += QRect(damage->area.x, damage->area.y, damage->area.width, damage->area.height);
        watch.changed = true;
    } else if (type == XCB_CREATE_NOTIFY) {
        const auto* created = reinterpret_cast<xcb_create_notify_event_t*>(event);
        if (created->parent != root)
            return;
        watch.created.insert(created->window);
        // The manager may reparent the window into a frame, after which the root no longer reports
        // it. Selecting on the window itself keeps its map and resize events coming.
        const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection, created->window, XCB_CW_EVENT_MASK, &mask);
        // Sent at once, since a request left in the buffer would let the window map unheard.
        xcb_flush(connection);
    } else if (type == XCB_MAP_NOTIFY) {
        const auto* mapped = reinterpret_cast<xcb_map_notify_event_t*>(event);
        if (!watch.window && watch.created.count(mapped->window) && pidOf(mapped->window) == watch.pid)
            adopt(mapped->window, watch);
    } else if (type == XCB_CONFIGURE_NOTIFY) {
        const auto* configured = reinterpret_cast<xcb_configure_notify_event_t*>(event);
        const QSize size(configured->width, configured->height);
        // A resize can be reported twice, through the root and through the window, and a move
        // keeps the size. Neither may discard the drawing collected so far.
        if (configured->window != watch.window || size == watch.size)
            return;
        watch.size = size;
        // Drawing at the old size does not count: what was painted at 640 x 480 is dropped when
        // the window becomes 1918 x 1054.
        watch.painted = QRegion();
        watch.changed = true;
    }
}

void FirstFrameWatcher::adopt(xcb_window_t window, Watch& watch)
{
    watch.window = window;
    watch.size = screenRect(window).size();
    watch.painted = QRegion();
    watch.changed = true;
}

// On a busy machine the program may map its window before this connection has asked to hear of it; the
// drawing that follows finds it all the same.
void FirstFrameWatcher::findMapped(Watch& watch)
{
    for (const xcb_window_t window : watch.created) {
        const auto attributes = own(
            xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window), nullptr));
        // Windows stay in the set after they are destroyed, so a missing reply is normal here.
        if (attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE && pidOf(window) == watch.pid) {
            // adopt clears the region, but here the drawing may already have happened and would
            // not be reported again, so it is put back.
            const QRegion painted = watch.painted;
            adopt(window, watch);
            watch.painted = painted;
            return;
        }
    }
}

bool FirstFrameWatcher::framed(Watch& watch)
{
    // Cleared before the queries, so that an adoption in findMapped sets it again and brings
    // another check.
    watch.changed = false;
    if (!watch.window)
        findMapped(watch);
    if (!watch.window)
        return false;
    if (watch.maximized.isEmpty())
        watch.maximized = maximizedSize(watch.window);
    if (watch.size != watch.maximized)
        return false;
    return watch.painted.contains(screenRect(watch.window));
}

QRect FirstFrameWatcher::screenRect(xcb_window_t window)
{
    const auto geometry = own(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
    // Inside a manager's frame the geometry's position is relative to that frame, so the window's
    // origin is translated to the root to match the damage rectangles.
    const auto corner =
        own(xcb_translate_coordinates_reply(connection, xcb_translate_coordinates(connection, window, root, 0, 0), nullptr));
    if (!geometry || !corner)
        return {};
    return QRect(corner->dst_x, corner->dst_y, geometry->width, geometry->height);
}

std::vector<quint32> FirstFrameWatcher::cardinals(xcb_window_t window, const char* name)
{
    const auto atom = own(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr));
    if (!atom)
        return {};
    // Reads at most 16 values of 32 bits from the start of the property.
    const auto property = own(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, atom->atom, XCB_ATOM_CARDINAL, 0, 16), nullptr));
    if (!property || property->format != 32)
        return {};
    const auto* values = static_cast<const quint32*>(xcb_get_property_value(property.get()));
    // The length is in bytes, so 16 bytes give four values. They are copied because the reply is
    // freed on return.
    return std::vector<quint32>(values, values + xcb_get_property_value_length(property.get()) / 4);
}

qint64 FirstFrameWatcher::pidOf(xcb_window_t window)
{
    const std::vector<quint32> pid = cardinals(window, "_NET_WM_PID");
    // No process has the id -1, so a window without the property matches no program.
    return pid.empty() ? -1 : qint64(pid.front());
}

// Empty until the manager has framed the window.
QSize FirstFrameWatcher::maximizedSize(xcb_window_t window)
{
    const std::vector<quint32> area = cardinals(root, "_NET_WORKAREA");
    const std::vector<quint32> frame = cardinals(window, "_NET_FRAME_EXTENTS");
    if (area.size() < 4 || frame.size() < 4)
        return {};
    // The work area holds x, y, width, height and the frame left, right, top, bottom. An area of
    // 1920 x 1080 with extents 1, 1, 25, 1 leaves 1918 x 1054.
    return QSize(int(area[2] - frame[0] - frame[1]), int(area[3] - frame[2] - frame[3]));
}

// What came before this run, or from the program of the last one, is left behind.
void FirstFrameWatcher::drain()
{
    // Any request with a reply would do: once it is answered, the events the server sent earlier
    // are in the queue, and the loop can discard them.
    own(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection))
        std::free(event);
}
