#include "DesktopStates.h"

#include <xcb/xcb.h>

#include <QGuiApplication>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string_view>

namespace kalvo {

namespace {

struct FreeReply {
  void operator()(void* reply) const { std::free(reply); }
};

xcb_atom_t atomNamed(xcb_connection_t* x, std::string_view name) {
  const std::unique_ptr<xcb_intern_atom_reply_t, FreeReply> reply(xcb_intern_atom_reply(
      x, xcb_intern_atom(x, 1, static_cast<std::uint16_t>(name.size()), name.data()), nullptr));
  return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// What the window manager says it does: the atoms of _NET_SUPPORTED on
// the root window, which only a running window manager sets.
bool managerSupports(xcb_connection_t* x, xcb_window_t root,
                     std::initializer_list<std::string_view> states) {
  const xcb_atom_t supported = atomNamed(x, "_NET_SUPPORTED");
  if (supported == XCB_ATOM_NONE) return false;
  const std::unique_ptr<xcb_get_property_reply_t, FreeReply> reply(xcb_get_property_reply(
      x, xcb_get_property(x, 0, root, supported, XCB_ATOM_ATOM, 0, 4096), nullptr));
  if (!reply || reply->format != 32) return false;
  const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
  const int count = xcb_get_property_value_length(reply.get()) / 4;
  return std::all_of(states.begin(), states.end(), [&](std::string_view state) {
    const xcb_atom_t atom = atomNamed(x, state);
    return atom != XCB_ATOM_NONE && std::find(atoms, atoms + count, atom) != atoms + count;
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
  return managerSupports(x, screen->root,
                         {"_NET_WM_STATE_FULLSCREEN", "_NET_WM_STATE_MAXIMIZED_VERT",
                          "_NET_WM_STATE_MAXIMIZED_HORZ"});
}

}  // namespace kalvo
