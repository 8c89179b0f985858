#pragma once
// Whether the desktop puts a window on the whole screen, or maximises it,
// when the program asks. A window manager does it; an X display without
// one (a bare Xvfb, a kiosk's X server) does neither, and the window then
// takes the screen's or the work area's size itself.

namespace kalvo {

// The application must exist. True on every desktop but an X display
// whose window manager does not say it takes both.
bool desktopTakesWindowStates();

}  // namespace kalvo
