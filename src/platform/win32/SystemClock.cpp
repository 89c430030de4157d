/*
 * Reads the local time and the user's time format from Windows.
 */
#include "platform/SystemClock.h"

#include "platform/win32/WinApi.h"

double LocalDayFraction() {
  SYSTEMTIME now;
  GetLocalTime(&now);
  // Midnight gives 0 and noon 43200 / 86400 = 0.5; the result stays below 1.
  return ((now.wHour * 60 + now.wMinute) * 60 + now.wSecond + now.wMilliseconds / 1000.0) / 86400.0;
}

TTimeFormat SystemTimeFormat() {
  TTimeFormat format;
  wchar_t text[80] = {};
  if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_STIMEFORMAT, text, 80) > 0) {
    // "h" is the 12-hour clock's hour, "H" the 24-hour one's.
    format.TwelveHour = std::wstring(text).find(L'h') != std::wstring::npos;
  }
  if (format.TwelveHour) {
    // The returned length counts the closing null, so 1 means an empty marker, which leaves Am as
    // it was.
    if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_S1159, text, 80) > 1)
      format.Am = Utf8(text);
    if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_S2359, text, 80) > 1)
      format.Pm = Utf8(text);
  }
  return format;
}
