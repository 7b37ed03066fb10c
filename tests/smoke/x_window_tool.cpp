// A tiny X11 client for the smoke test: waits for a program's top-level window (by its
// WM_CLASS) and asks it to close the way a window manager does (WM_DELETE_WINDOW).
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace {

// Reads _NET_WM_NAME as UTF-8; a window without that property, or with it in another type, gives
// an empty title.
std::string windowTitle(Display* display, Window window)
{
    Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    Atom netName = XInternAtom(display, "_NET_WM_NAME", False);
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    std::string title;
    // The length 1024 counts 32-bit units, so at most 4096 bytes of title are fetched.
    if (XGetWindowProperty(display, window, netName, 0, 1024, False, utf8, &type, &format, &count,
                           &after, &data) == Success &&
        data) {
        title.assign(reinterpret_cast<char*>(data), count);
        XFree(data);
    }
    return title;
}

// True when either part of WM_CLASS, instance name or class name, equals the wanted text exactly,
// letter case included; a window without WM_CLASS does not match.
bool hasClass(Display* display, Window window, const char* wanted)
{
    XClassHint hint{};
    if (!XGetClassHint(display, window, &hint))
        return false;
    const bool match = (hint.res_name && std::strcmp(hint.res_name, wanted) == 0) ||
                       (hint.res_class && std::strcmp(hint.res_class, wanted) == 0);
    XFree(hint.res_name);
    XFree(hint.res_class);
    return match;
}

// Looks only at direct children of the root window, so a window that a window manager has put
// inside a frame is not found. Returns the bottommost match in stacking order, or 0.
Window findViewable(Display* display, const char* wmClass)
{
    Window root, parent, *children = nullptr;
    unsigned int count = 0;
    Window found = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
        return 0;
    for (unsigned int i = 0; i < count && !found; ++i) {
        // A match must be viewable and wider than 200 pixels: at 200 a window is passed over, at
        // 201 it is taken.
        XWindowAttributes attributes;
        if (XGetWindowAttributes(display, children[i], &attributes) &&
            attributes.map_state == IsViewable && hasClass(display, children[i], wmClass) &&
            attributes.width > 200)
            found = children[i];
    }
    if (children)
        XFree(children);
    return found;
}

void requestClose(Display* display, Window window)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With no event mask the server delivers the event to the client that created the window. This
    // only asks: nothing here waits for the window to go.
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}

} // namespace

// Both commands wait up to 30 seconds and print the window; close then also sends the request.
// Exit code 0 means the window was found, 1 that none appeared in time, 2 wrong arguments or no
// display.
int main(int argc, char** argv)
{
    if (argc != 3 || (std::strcmp(argv[1], "wait") != 0 && std::strcmp(argv[1], "close") != 0)) {
        std::fprintf(stderr, "usage: %s wait|close WM_CLASS\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "cannot open the X display\n");
        return 2;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    Window window = 0;
    while (!(window = findViewable(display, argv[2])) &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    if (!window) {
        std::fprintf(stderr, "no window of class %s appeared\n", argv[2]);
        return 1;
    }
    XWindowAttributes attributes;
    XGetWindowAttributes(display, window, &attributes);
    std::printf("window 0x%lx %dx%d title \"%s\"\n", window, attributes.width, attributes.height,
                windowTitle(display, window).c_str());
    std::fflush(stdout);
    if (std::strcmp(argv[1], "close") == 0)
        requestClose(display, window);
    XCloseDisplay(display);
    return 0;
}
