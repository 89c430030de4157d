# Where `cmake --install` puts things: the programs in bin/ and their data in share/sotnelov/,
# or with SOTNELOV_DEBIAN_LAYOUT (which tools/package sets) Debian's layout for games, the
# programs in games/ and their data in share/games/sotnelov/.
include(GNUInstallDirs)
option(SOTNELOV_DEBIAN_LAYOUT "Debian's layout for games: games/ and share/games/sotnelov/" OFF)
if(SOTNELOV_DEBIAN_LAYOUT)
  set(layout_programs games)
  set(layout_data ${CMAKE_INSTALL_DATADIR}/games/sotnelov)
else()
  set(layout_programs ${CMAKE_INSTALL_BINDIR})
  set(layout_data ${CMAKE_INSTALL_DATADIR}/sotnelov)
endif()
# Debian names the documents' folder after the package, which is in lower case.
set(SOTNELOV_INSTALL_DOCDIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/sotnelov)
set(SOTNELOV_INSTALL_GAMESDIR ${layout_programs} CACHE PATH "Folder of the programs, under the prefix")
set(SOTNELOV_INSTALL_DATADIR ${layout_data} CACHE PATH
    "Folder of the installed question sets and sounds, under the prefix")

# Each folder's full path under the build's prefix (FULL), and as an install script reads it,
# under the prefix the files are installed to (INSTALLED: a package's /usr whatever the build's).
foreach(dir GAMESDIR DATADIR DOCDIR)
  if(IS_ABSOLUTE "${SOTNELOV_INSTALL_${dir}}")
    set(SOTNELOV_FULL_${dir} "${SOTNELOV_INSTALL_${dir}}")
    set(SOTNELOV_INSTALLED_${dir} "${SOTNELOV_INSTALL_${dir}}")
  else()
    set(SOTNELOV_FULL_${dir} "${CMAKE_INSTALL_PREFIX}/${SOTNELOV_INSTALL_${dir}}")
    set(SOTNELOV_INSTALLED_${dir} "\${CMAKE_INSTALL_PREFIX}/${SOTNELOV_INSTALL_${dir}}")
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
