/*
 * Sorts Qt events into the player's input and everything else, and turns a key press into a
 * TKeyPress. ReadKey settles Ctrl, Alt and Meta first; only a press without them goes on to the
 * plain keys, digits and letters.
 */
#include "platform/qt/Keyboard.h"

#include <QGuiApplication>
#include <QKeyEvent>

#include "core/KeyPlaces.h"

bool IsPlayerInput(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ShortcutOverride:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
      return true;
    default:
      return false;
  }
}

TKeyPress ReadKey(const QKeyEvent& event) {
  TKeyPress press;
  const int key = event.key();
  // X11 keycodes name the key's place, and Wayland reports the same (evdev + 8); other
  // platforms' scan codes mean other things.
  const QString platform = QGuiApplication::platformName();
  const bool xkb =
      platform == QLatin1String("xcb") || platform.startsWith(QLatin1String("wayland"));
  const unsigned keycode = xkb ? event.nativeScanCode() : 0;
  const Qt::KeyboardModifiers held =
      event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  // Ctrl must be held alone: Ctrl+Alt fails this test and returns an empty press below. Shift is
  // masked out above, so Ctrl+Shift+Q quits as well.
  if (held == Qt::ControlModifier) {
    char letter = LatinLetterAtX11Keycode(keycode);
    // The key's place goes before the layout's letter; with none found there, Key_S gives 'A' +
    // 18, 'S'.
    if (!letter && key >= Qt::Key_A && key <= Qt::Key_Z)
      letter = static_cast<char>('A' + (key - Qt::Key_A));
    press.Quit = key == Qt::Key_Q || letter == 'Q';
    if (!press.Quit) press.Command = letter;
    if (key == Qt::Key_Up) press.CommandArrow = -1;
    if (key == Qt::Key_Down) press.CommandArrow = 1;
  }
  if (held) return press;
  press.Space = key == Qt::Key_Space;
  press.Enter = key == Qt::Key_Return || key == Qt::Key_Enter;
  press.Escape = key == Qt::Key_Escape;
  if (key >= Qt::Key_0 && key <= Qt::Key_9) {
    press.Digit = static_cast<char>('0' + (key - Qt::Key_0));
  } else {
    press.Digit = DigitAtX11Keycode(keycode);
  }
  // A Latin layout types the letter its key shows; any other layout counts by the key's place.
  if (key >= Qt::Key_A && key <= Qt::Key_Z) {
    press.Latin = static_cast<char>('A' + (key - Qt::Key_A));
  } else if (const char byPlace = LatinLetterAtX11Keycode(keycode)) {
    press.Latin = byPlace;
  } else {
    // Qt's code for a Cyrillic letter key is the capital's Unicode value, so it can be looked up
    // as a character.
    press.Latin = LatinLetterAtRussianLetter(static_cast<char32_t>(key));
  }
  return press;
}
