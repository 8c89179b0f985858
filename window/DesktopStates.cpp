#include "DesktopStates.h"

#include <xcb/xcb.h>

#include <QGuiApplication>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace kalvo {

namespace {

struct FreeReply {
  void operator()(void* reply) const { std::free(reply); }
};

// The atoms of these names, all asked before any answer is read, so that
// the X server is waited for once rather than once a name. XCB_ATOM_NONE
// for a name the server does not know: no window manager has named it.
std::vector<xcb_atom_t> atomsNamed(xcb_connection_t* x,
                                   std::initializer_list<std::string_view> names) {
  std::vector<xcb_intern_atom_cookie_t> asked;
  for (std::string_view name : names)
    asked.push_back(xcb_intern_atom(x, 1, static_cast<std::uint16_t>(name.size()), name.data()));
  std::vector<xcb_atom_t> atoms;
  for (const xcb_intern_atom_cookie_t cookie : asked) {
    const std::unique_ptr<xcb_intern_atom_reply_t, FreeReply> reply(
        xcb_intern_atom_reply(x, cookie, nullptr));
    atoms.push_back(reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE));
  }
  return atoms;
}

// What the window manager says it does: the atoms of _NET_SUPPORTED on
// the root window, which only a running window manager sets.
bool managerSupports(xcb_connection_t* x, xcb_window_t root, xcb_atom_t supported,
                     std::span<const xcb_atom_t> states) {
  if (supported == XCB_ATOM_NONE) return false;
  const std::unique_ptr<xcb_get_property_reply_t, FreeReply> reply(xcb_get_property_reply(
      x, xcb_get_property(x, 0, root, supported, XCB_ATOM_ATOM, 0, 4096), nullptr));
  if (!reply || reply->format != 32) return false;
  const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
  const int count = xcb_get_property_value_length(reply.get()) / 4;
  return std::all_of(states.begin(), states.end(), [&](xcb_atom_t state) {
    return state != XCB_ATOM_NONE && std::find(atoms, atoms + count, state) != atoms + count;
  });
}

}  // namespace

bool desktopTakesWindowStates() {
  const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                            : nullptr;
  if (!x11 || !x11->connection()) return true;
  xcb_connection_t* x = x11->connection();
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(x)).data;
  if (!screen) return true;
  const std::vector<xcb_atom_t> atoms =
      atomsNamed(x, {"_NET_SUPPORTED", "_NET_WM_STATE_FULLSCREEN", "_NET_WM_STATE_MAXIMIZED_VERT",
                     "_NET_WM_STATE_MAXIMIZED_HORZ"});
  return managerSupports(x, screen->root, atoms.front(), std::span(atoms).subspan(1));
}

}  // namespace kalvo
