#pragma once
#include <functional>
#include <string>

// Starts playing a WAV file and returns at once; a sound of the program that is still playing
// stops. The path may be in the program's own form ("wav\ANGELS_F.WAV"): "\" separates folders
// and letter case does not matter. A missing file plays a short beep of our own. Without an
// audio server nothing is heard and nothing is said.
void PlaySound(const std::string& path);

// Stops the sound and the player thread; the next PlaySound starts them again.
void StopSound();

// Tests take the sound requests instead of the player; an empty function restores it.
void SetSoundSeam(std::function<void(const std::string&)> play);
