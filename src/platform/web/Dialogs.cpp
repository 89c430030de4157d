/*
 * Builds a message box as an ordinary form and runs it as a modal window. The constructor breaks
 * the message into lines, measures them, and places the icon, text and buttons before it sizes the
 * window around them. A click or an access key stores the answer in ModalResult and closes the
 * box; FormClose fills in the escape answer where none was stored, so that answer must be settled
 * while the buttons are made.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "platform/Button.h"
#include "platform/Dialogs.h"
#include "platform/Driver.h"
#include "platform/Form.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/web/Page.h"
#include "platform/web/WebControl.h"

namespace {

// Button is the bit looked for in the mask the caller passes; an "&" at the start of Caption makes
// the next letter the access key.
struct TBoxButton {
  TMsgDlgButton Button;
  const char* Caption;
  TModalResult Result;
};

// The order counts: buttons stand in it from left to right, the first one present becomes the
// default, and a later one can take Esc over from an earlier one.
constexpr TBoxButton kButtons[] = {
    {mbYes, "&Yes", mrYes},
    {mbNo, "&No", mrNo},
    {mbOK, "OK", mrOk},
    {mbCancel, "Cancel", mrCancel},
};

const char* IconFor(TMsgDlgType type) {
  switch (type) {
    case mtWarning:
      return "warning.svg";
    case mtError:
      return "error.svg";
    case mtInformation:
      return "information.svg";
    case mtConfirmation:
      return "question.svg";
  }
  return "";
}

constexpr int kMargin = 16;
constexpr int kIconSize = 32;
constexpr int kTextLeft = kMargin + kIconSize + 12;
// In pixels. A single word wider than this still gets a line of its own, unbroken.
constexpr int kMostTextWidth = 520;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 23;
constexpr int kButtonGap = 8;

// A line of the message as a label's caption: "&" shows as it stands.
std::string AsCaption(const std::string& line) {
  std::string caption;
  for (char c : line) caption += c == '&' ? std::string("&&") : std::string(1, c);
  return caption;
}

// The message's lines, broken between words where a line would be wider than a box shows.
std::vector<std::string> Lines(const std::string& message, const TFont& font) {
  // Measures the text with its "&" doubled, the same form in which the label receives it.
  const auto width = [&font](const std::string& text) {
    int size[2] = {0, 0};
    sotnelov_measure(AsCaption(text).c_str(), font.Name.Get().c_str(), font.PixelSize(), font.Bold,
                     size);
    return size[0];
  };
  std::vector<std::string> lines;
  std::size_t start = 0;
  // With <= an empty message still gives one empty line, and "a\n" gives "a" and an empty line, so
  // the result always holds at least one.
  while (start <= message.size()) {
    const std::size_t end = std::min(message.find('\n', start), message.size());
    std::string line;
    std::size_t at = start;
    while (at < end) {
      std::size_t next = message.find(' ', at);
      // The space found may belong to a later line of the message; the word then ends with this
      // line.
      if (next == std::string::npos || next > end) next = end;
      const std::string word = message.substr(at, next - at);
      const std::string longer = line.empty() ? word : line + " " + word;
      if (!line.empty() && width(longer) > kMostTextWidth) {
        lines.push_back(line);
        line = word;
      } else {
        line = longer;
      }
      at = next + 1;
    }
    lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

// The message box: the type's icon, the message and the buttons, the first the default. Esc,
// the close box and the buttons' access keys answer as on the desktop.
class TMessageBox : public TForm {
 public:
  TMessageBox(const std::string& title, const std::string& message, TMsgDlgType type, int buttons) {
    Caption = title;
    BorderStyle = bsSingle;
    BorderIcons = biSystemMenu;
    Position = poScreenCenter;
    Color = RGB(240, 240, 240);
    Font.Set("Arial", -12, false, clWindowText);
    AccessibleDescription = message;

    auto* text = new TLabel(this);
    text->Font.Assign(Font);
    text->WordWrap = true;
    const std::vector<std::string> lines = Lines(message, Font);
    int textWidth = 0;
    TControlDriver::TExtent line;
    std::string wrapped;
    for (const std::string& each : lines) {
      text->Caption = AsCaption(each);
      line = text->Driver().CaptionExtent();
      textWidth = std::max(textWidth, line.Width);
      wrapped += (wrapped.empty() ? "" : "\n") + AsCaption(each);
    }
    text->Caption = wrapped;
    // Adds 3.3% of the font's pixel size, rounded: 12 gives 896 / 1000 = 0 more pixels, 16 gives
    // 1028 / 1000 = 1. The caption height is that of the last line measured.
    const int lineHeight = line.Height + (Font.PixelSize() * 33 + 500) / 1000;
    const int textHeight = static_cast<int>(lines.size()) * lineHeight;
    // Text lower than the icon is centred on it: a height of 14 gives 16 + (32 - 14) / 2 = 25.
    // Taller text starts level with the icon.
    const int top = kMargin + std::max(0, (kIconSize - textHeight) / 2);
    text->SetBounds(kTextLeft, top, textWidth + 2, textHeight);

    auto* icon = new TImage(this);
    icon->SetBounds(kMargin, kMargin, kIconSize, kIconSize);
    icon->LoadPicture(IconFor(type));

    std::vector<TButton*> made;
    TModalResult escape = mrCancel;
    bool escapeChosen = false;
    for (const TBoxButton& b : kButtons) {
      if (!(buttons & b.Button)) continue;
      auto* button = new TButton(this);
      button->Caption = b.Caption;
      button->Default = made.empty();
      const TModalResult result = b.Result;
      button->OnClick = [this, result] {
        ModalResult = result;
        Close();
      };
      // Cancel takes Esc before No, and No before OK; Yes never takes it. With Yes, No and Cancel,
      // No has it first, then loses it to Cancel. OK leaves escapeChosen false, as it answers Esc
      // only until a better button comes.
      if (b.Button == mbNo || b.Button == mbCancel || (b.Button == mbOK && !escapeChosen)) {
        escape = result;
        escapeChosen = b.Button != mbOK;
        for (TButton* other : made) other->Cancel = false;
        button->Cancel = true;
      }
      // Stores 'Y' for "&Yes" and 'N' for "&No", capitals like those ReadKey puts in Latin.
      if (b.Caption[0] == '&') keys_.emplace_back(b.Caption[1], button);
      made.push_back(button);
    }
    escape_ = escape;
    // The last button has no gap after it: three take 3 * 83 - 8 = 241 pixels.
    const int buttonsWidth =
        static_cast<int>(made.size()) * (kButtonWidth + kButtonGap) - kButtonGap;
    // The wider of the text row and the button row decides. A text of 200 with two buttons gives
    // max(276, 190) = 276, and the buttons start at (276 - 158) / 2 = 59.
    const int width = std::max(kTextLeft + textWidth + kMargin, buttonsWidth + 2 * kMargin);
    const int buttonsTop = kMargin + std::max(kIconSize, textHeight) + kMargin;
    int left = (width - buttonsWidth) / 2;
    for (TButton* button : made) {
      button->SetBounds(left, buttonsTop, kButtonWidth, kButtonHeight);
      left += kButtonWidth + kButtonGap;
    }
    ClientWidth = width;
    ClientHeight = buttonsTop + kButtonHeight + kMargin - 4;
  }

 protected:
  // The bare letter is enough, with or without Shift; ReadKey leaves Latin unset when Ctrl, Alt or
  // Meta is held.
  bool FormKeyDown(const TKeyPress& key) override {
    for (const auto& [letter, button] : keys_) {
      if (key.Latin == letter) {
        button->Click();
        return true;
      }
    }
    return false;
  }
  // Esc and the close box answer as the button for "no" does.
  void FormClose() override {
    // An answer set by a button's click is kept.
    if (ModalResult == mrNone) ModalResult = escape_;
  }

 private:
  std::vector<std::pair<char, TButton*>> keys_;
  TModalResult escape_ = mrCancel;
};

}  // namespace

int RunMessageBox(const std::string& title, const std::string& message, TMsgDlgType type,
                  int buttons) {
  TMessageBox box(title, message, type, buttons);
  return box.ShowModal();
}
