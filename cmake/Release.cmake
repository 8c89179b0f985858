# SPDX-License-Identifier: GPL-3.0-or-later
# The names the game is known by outside its own folder, and its release as
# the changelog records it.
#
# The project's home is codeberg.org/kalvo2/kalvo2, whose pages are
# kalvo2.codeberg.page: the desktop entry, the AppStream metadata and the
# window's desktop file name all take their id from that domain, here and
# nowhere else.
set(KALVO_APP_ID page.codeberg.kalvo2.kalvo2)
set(KALVO_HOMEPAGE https://codeberg.org/kalvo2/kalvo2)
# The makers are known by the domain without the game's own name.
string(REGEX REPLACE "[.][^.]+$" "" KALVO_DEVELOPER_ID ${KALVO_APP_ID})

# debian/changelog is the one record of each release: its first entry gives
# the version, which must be the project's, and the date of the release, which
# the AppStream metadata and the manual pages show and a package build takes
# as the time of every file it packs.
file(STRINGS ${PROJECT_SOURCE_DIR}/debian/changelog KALVO_CHANGELOG_HEAD LIMIT_COUNT 1)
if(NOT KALVO_CHANGELOG_HEAD MATCHES "^kalvo2 \\(([^)]+)\\) ")
  message(FATAL_ERROR "debian/changelog does not start with an entry of kalvo2.")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "debian/changelog's latest version is ${CMAKE_MATCH_1}, "
    "the project's is ${PROJECT_VERSION}: give the release an entry.")
endif()
file(STRINGS ${PROJECT_SOURCE_DIR}/debian/changelog KALVO_CHANGELOG_TRAILER
  REGEX "^ -- .*  [A-Z][a-z][a-z], " LIMIT_COUNT 1)
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
if(NOT KALVO_CHANGELOG_TRAILER MATCHES ", ([0-9]?[0-9]) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
  message(FATAL_ERROR "debian/changelog's latest entry has no date.")
endif()
math(EXPR day "${CMAKE_MATCH_1} + 0")
set(year ${CMAKE_MATCH_3})
list(FIND months ${CMAKE_MATCH_2} month)
if(month LESS 0)
  message(FATAL_ERROR "debian/changelog's latest entry has no month: ${CMAKE_MATCH_2}.")
endif()
math(EXPR month "${month} + 1" OUTPUT_FORMAT DECIMAL)
if(month LESS 10)
  string(PREPEND month 0)
endif()
if(day LESS 10)
  string(PREPEND day 0)
endif()
set(KALVO_RELEASE_DATE ${year}-${month}-${day})
# "December 2026" and "Декабрь 2026" for the manual pages' footers.
set(english January February March April May June July August September October November December)
set(russian Январь Февраль Март Апрель Май Июнь Июль Август Сентябрь Октябрь Ноябрь Декабрь)
math(EXPR index "${month} - 1")
list(GET english ${index} name)
set(KALVO_RELEASE_MONTH_EN "${name} ${year}")
list(GET russian ${index} name)
set(KALVO_RELEASE_MONTH_RU "${name} ${year}")
unset(months)
unset(english)
unset(russian)
unset(index)
unset(name)
unset(day)
unset(month)
unset(year)
