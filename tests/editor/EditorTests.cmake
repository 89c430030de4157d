# The editor's course written once against the form layer: each back end's test program builds
# it with its own player (the definitions of tests/game/Player.h).
set(SOTNELOV_EDITOR_TESTS ${PROJECT_SOURCE_DIR}/tests/editor/EditorCourseTest.cpp)
