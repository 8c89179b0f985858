# SPDX-License-Identifier: GPL-3.0-or-later
# Debian's hardening, for a build of the game outside a Debian package (the
# package takes its flags from dpkg-buildflags: debian/rules): a
# position-independent program loaded with every relocation read-only and
# bound at start (relro, bind-now), buffer checks by the C library (fortify,
# which needs the -O2 of RelWithDebInfo or Release), and stack protection.
option(KALVO_HARDEN "Build with Debian's hardening flags outside a package" OFF)
if(KALVO_HARDEN)
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  include(CheckPIESupported)
  check_pie_supported()
  add_compile_options(-fstack-protector-strong -fstack-clash-protection -fcf-protection
                      -Wformat -Werror=format-security)
  add_compile_definitions($<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>)
  add_link_options(-Wl,-z,relro -Wl,-z,now)
endif()
