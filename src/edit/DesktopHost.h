#pragma once
#include <memory>
#include <string>

#include "check/GameWindowGauge.h"
#include "edit/EditorForm.h"

// The editor's host on Linux and Windows: the game's own main window, made for the 800 x 600
// screen the checker measures on whatever screen the editor is on, the system's folder dialog,
// and the game program beside the editor's.
class TDesktopHost : public TEditorHost {
 public:
  TDesktopHost();
  ~TDesktopHost() override;
  TDesktopHost(const TDesktopHost&) = delete;
  TDesktopHost& operator=(const TDesktopHost&) = delete;

  const TScreenGauge& Gauge() override { return *gauge_; }
  std::string AskForFolder(const std::string& start) override;
  std::string Play(const std::string& folder, int set) override;
  void AskForQuestions(const std::string& start, TTakeQuestions take) override;
  std::string ClipboardText() override;
  void SaveExport(const std::string& name, const std::string& text) override;

 private:
  std::unique_ptr<TGameWindowGauge> gauge_;
};
