# GoogleTest built from its sources with the build's own compiler (a cross compiler, Emscripten),
# where Debian's googletest package puts them.
set(SOTNELOV_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's sources")
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${SOTNELOV_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
