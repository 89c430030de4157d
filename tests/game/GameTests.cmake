# The game's tests written once against the form layer: each back end's test program builds them
# with its own player (the definitions of Player.h).
set(SOTNELOV_GAME_TESTS
  ${PROJECT_SOURCE_DIR}/tests/game/Answering.cpp
  ${PROJECT_SOURCE_DIR}/tests/game/AnsweringTest.cpp
  ${PROJECT_SOURCE_DIR}/tests/game/GameCourseTest.cpp
  ${PROJECT_SOURCE_DIR}/tests/game/GameWindow.cpp
  ${PROJECT_SOURCE_DIR}/tests/game/LifelinesTest.cpp
)
