/*
 * Sends a request to the seam, which gets the path as written, or else to the player, which gets
 * the path SoundFilePath makes of it. The player is made at the first request that needs it.
 */
#include "platform/Sound.h"

#include <memory>

#include "platform/SoundPath.h"
#include "platform/SoundPlayer.h"

namespace {
std::function<void(const std::string&)> SoundSeam;
std::unique_ptr<TSoundPlayer> Player;
}  // namespace

void PlaySound(const std::string& path) {
  if (SoundSeam) {
    SoundSeam(path);
    return;
  }
  if (!Player) Player = std::make_unique<TSoundPlayer>();
  Player->Play(SoundFilePath(path));
}

void StopSound() {
  Player.reset();
}

void SetSoundSeam(std::function<void(const std::string&)> play) {
  SoundSeam = std::move(play);
}
