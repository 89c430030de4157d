// Imports winmm.dll the usual way, as the game once did: beside the planted winmm.dll it must load
// that one, which shows that the test's planting works.
#include <windows.h>

#include <mmsystem.h>

int main() {
  return static_cast<int>(waveOutGetNumDevs() > 1000);
}
