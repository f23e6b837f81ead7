#include "platform/windows/WindowSystem.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace sv {

namespace {

xcb_connection_t* connection() {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(xcb_connection_t* c, const char* name) {
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name);
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, cookie, nullptr);
    const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return a;
}

// The window named by a WINDOW property, or none.
xcb_window_t windowProperty(xcb_connection_t* c, xcb_window_t on, xcb_atom_t property) {
    const xcb_get_property_cookie_t cookie = xcb_get_property(c, 0, on, property, XCB_ATOM_WINDOW, 0, 1);
    xcb_get_property_reply_t* reply = xcb_get_property_reply(c, cookie, nullptr);
    xcb_window_t w = XCB_WINDOW_NONE;
    if (reply && reply->format == 32 && xcb_get_property_value_length(reply) >= 4)
        w = *static_cast<xcb_window_t*>(xcb_get_property_value(reply));
    std::free(reply);
    return w;
}

}  // namespace

bool windowManagerRuns() {
    xcb_connection_t* c = connection();
    if (!c) return false;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const xcb_atom_t check = atom(c, "_NET_SUPPORTING_WM_CHECK");
    if (check == XCB_ATOM_NONE) return false;
    // A running manager's check window names itself; a stale entry left by a
    // manager that has ended names a window that no longer exists.
    const xcb_window_t child = windowProperty(c, root, check);
    return child != XCB_WINDOW_NONE && windowProperty(c, child, check) == child;
}

void askForFixedWindow(QWidget* window) {
    xcb_connection_t* c = connection();
    if (!c || !window) return;
    const xcb_window_t id = static_cast<xcb_window_t>(window->winId());
    const xcb_atom_t hints = atom(c, "_MOTIF_WM_HINTS");
    if (hints == XCB_ATOM_NONE) return;
    // The Motif hints are the one way to take "move" from a window: Qt always
    // allows it. Functions and decorations the window keeps:
    enum : uint32_t {
        kFunctions = 1, kDecorations = 2,                 // which fields count
        kFuncMinimize = 8, kFuncClose = 32,               // no move, resize, maximise
        kDecorBorder = 2, kDecorTitle = 8, kDecorMenu = 16, kDecorMinimize = 32,
    };
    const uint32_t value[5] = {kFunctions | kDecorations, kFuncMinimize | kFuncClose,
                               kDecorBorder | kDecorTitle | kDecorMenu | kDecorMinimize, 0, 0};
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, hints, hints, 32, 5, value);
    xcb_flush(c);
    // Openbox 3.6 (Debian 12) takes these hints and the equal minimum and
    // maximum size as meant: its allowed actions have no move, resize or
    // maximise. Its default title layout ("NLIMC") still draws a maximise
    // button, which does nothing: it draws each button that has a shown one
    // between itself and the title, and the minimise button is there. Motif
    // hints cannot take the minimise button away from Openbox either, so no
    // hint removes that drawing; a layout without it ("NLMIC") shows none.
}

void coverScreen(QWidget* window, QSize screenPixels) {
    window->setFixedSize(screenPixels);
    const QScreen* screen = window->screen();
    if (!screen || screen->size() != screenPixels) {
        window->move(0, 0);
        return;
    }
    window->move(screen->geometry().topLeft());
    window->setWindowState(window->windowState() | Qt::WindowFullScreen);
}

}  // namespace sv
