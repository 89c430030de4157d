# The core's tests, the same sources on every system: each build adds what it asks of its own
# system (support/ThisSystem.h) and runs them there.
set(SOTNELOV_CORE_TESTS
  ${PROJECT_SOURCE_DIR}/tests/core/AccessKeyTest.cpp
  ${PROJECT_SOURCE_DIR}/tests/core/DataFolderTest.cpp
  ${PROJECT_SOURCE_DIR}/tests/core/KeyPlacesTest.cpp
  ${PROJECT_SOURCE_DIR}/tests/core/LadderTest.cpp
  ${PROJECT_SOURCE_DIR}/tests/core/LifelinesTest.cpp
  ${PROJECT_SOURCE_DIR}/tests/core/ScreenMathTest.cpp
  ${PROJECT_SOURCE_DIR}/tests/core/SetFileTest.cpp
  ${PROJECT_SOURCE_DIR}/tests/core/SetTextTest.cpp
  ${PROJECT_SOURCE_DIR}/tests/core/ShippedSetsTest.cpp
  ${PROJECT_SOURCE_DIR}/tests/core/SpokenTest.cpp
  ${PROJECT_SOURCE_DIR}/tests/core/TextEncodingTest.cpp
  ${PROJECT_SOURCE_DIR}/tests/core/TimeTextTest.cpp
  ${PROJECT_SOURCE_DIR}/tests/core/WaveFileTest.cpp
)
