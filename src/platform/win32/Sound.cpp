/*
 * Hands each path to the seam if one is set, else resolves it for a player made on first use.
 */
#include "platform/Sound.h"

#include <memory>

#include "WaveOutPlayer.h"
#include "platform/SoundPath.h"

namespace {
std::function<void(const std::string&)> SoundSeam;
std::unique_ptr<TWaveOutPlayer> Player;
}  // namespace

void PlaySound(const std::string& path) {
  if (SoundSeam) {
    SoundSeam(path);
    return;
  }
  if (!Player) Player = std::make_unique<TWaveOutPlayer>();
  Player->Play(SoundFilePath(path));
}

void StopSound() {
  // Destroying the player cuts the sound short and joins its thread.
  Player.reset();
}

void SetSoundSeam(std::function<void(const std::string&)> play) {
  SoundSeam = std::move(play);
}
