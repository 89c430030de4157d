# Debian's layout for games: the program in games/, its data in share/games/sotnelov/.
include(GNUInstallDirs)
# Debian names the documents' folder after the package, which is in lower case.
set(SOTNELOV_INSTALL_DOCDIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/sotnelov)
set(SOTNELOV_INSTALL_GAMESDIR games CACHE PATH "Folder of the program, under the prefix")
set(SOTNELOV_INSTALL_DATADIR ${CMAKE_INSTALL_DATADIR}/games/sotnelov CACHE PATH
    "Folder of the installed question sets and sounds, under the prefix")

foreach(dir GAMESDIR DATADIR DOCDIR)
  if(IS_ABSOLUTE "${SOTNELOV_INSTALL_${dir}}")
    set(SOTNELOV_FULL_${dir} "${SOTNELOV_INSTALL_${dir}}")
  else()
    set(SOTNELOV_FULL_${dir} "${CMAKE_INSTALL_PREFIX}/${SOTNELOV_INSTALL_${dir}}")
  endif()
endforeach()
# The program finds its data from where it lies, so the tree works under any prefix.
file(RELATIVE_PATH SOTNELOV_DATA_FROM_PROGRAM ${SOTNELOV_FULL_GAMESDIR} ${SOTNELOV_FULL_DATADIR})

set(SOTNELOV_APP_ID ru.sotnelov.Sotnelov)
set(SOTNELOV_RELEASE_DATE 2026-12-16)
set(SOTNELOV_RELEASE_YEAR 2026)
set(SOTNELOV_MAINTAINER "The Sotnelov developers <maintainers@users.noreply.c-seed-8208180d.example>")
set(SOTNELOV_SCREENSHOT_URL "https://sotnelov.example/screenshot.png" CACHE STRING
    "Where the screenshot of the AppStream metadata is published")
