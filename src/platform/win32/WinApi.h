#pragma once
// The Windows API for the back end's sources. The form layer's own headers come first: windows.h
// defines RGB as a macro, which would break the constexpr RGB of our colours.
#include "platform/Colors.h"
#include "platform/Font.h"

#include <windows.h>

#include <string>

// Program texts are UTF-8; the system's calls take UTF-16.
std::wstring Wide(const std::string& text);
std::string Utf8(const std::wstring& text);

// The colour as GDI paints it; system colours take the values this program stands for.
COLORREF ToColorRef(TColor color);
// The font as GDI draws it; kept until the program ends, so that a handle never dangles.
HFONT FontHandle(const TFont& font);
// The font of a system control that lays out text itself (a field, a list): the control's own,
// but where the system's text layout is known to fail on it.
HFONT SystemControlFontHandle(const TFont& font);

// A device-independent bitmap for GDI to paint into, its rows from the top, of 24 or 32 bits a
// pixel, which lie at `bits`. Null where the system cannot make it.
HBITMAP TopDownBitmap(int width, int height, WORD bitsPerPixel, void** bits);

// The program's message handling, shared by the main loop, modal windows and ProcessMessages:
// drops what must be dropped, lets forms take their keys, then dispatches.
void HandleMessage(MSG& message);

// A window that only takes messages, of a class of its own: every loop of the main thread
// dispatches them, a message box's too. Null where the system refuses it.
HWND MakeMessageWindow(const wchar_t* className, WNDPROC procedure);

// Whether presses on this window are being dropped (see InputBlock.h).
bool InputBlockedFor(HWND window);

// Whether the message is a player's press: a key, a mouse button, the wheel.
bool IsPlayerInput(UINT message);
