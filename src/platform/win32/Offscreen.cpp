// The Win32 side of a program that shows no window: a window's picture, painted as the screen
// shows it and encoded as PNG by the Windows Imaging Component. Windows need nothing to stay off
// the screen: a window is shown only when asked.
#include <cstdio>
#include <vector>

#include "core/FileAccess.h"
#include "platform/Driver.h"

// The back end's own: its fonts and text conversions, then windows.h.
#include "platform/win32/WinApi.h"
#include "platform/win32/WinForm.h"

#include <objbase.h>
#include <wincodec.h>

namespace {

// Why a COM call failed, in the system's words where it has some.
std::string FailureWords(HRESULT result) {
  if (HRESULT_FACILITY(result) == FACILITY_WIN32) return SystemErrorWords(HRESULT_CODE(result));
  char code[32];
  std::snprintf(code, sizeof code, "HRESULT 0x%08lX", static_cast<unsigned long>(result));
  return code;
}

// Releases a COM interface when it goes.
template <class T>
class TCom {
 public:
  TCom() = default;
  ~TCom() {
    if (p_) p_->Release();
  }
  TCom(const TCom&) = delete;
  TCom& operator=(const TCom&) = delete;
  T* operator->() const { return p_; }
  T** operator&() { return &p_; }
  T* get() const { return p_; }

 private:
  T* p_ = nullptr;
};

// COM on this thread while it stands, where the thread had none.
class TComUse {
 public:
  TComUse() : result_(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) {}
  ~TComUse() {
    if (SUCCEEDED(result_)) CoUninitialize();
  }
  TComUse(const TComUse&) = delete;
  TComUse& operator=(const TComUse&) = delete;

 private:
  HRESULT result_;
};

// The bytes a stream in memory holds.
std::string BytesOf(IStream* stream, HRESULT& result) {
  STATSTG stat{};
  HGLOBAL memory = nullptr;
  if (FAILED(result = stream->Stat(&stat, STATFLAG_NONAME)) ||
      FAILED(result = GetHGlobalFromStream(stream, &memory))) {
    return {};
  }
  const auto* first = static_cast<const char*>(GlobalLock(memory));
  if (!first) {
    result = HRESULT_FROM_WIN32(GetLastError());
    return {};
  }
  std::string bytes(first, static_cast<std::size_t>(stat.cbSize.QuadPart));
  GlobalUnlock(memory);
  return bytes;
}

// Encodes rows of 24-bit BGR pixels, top row first, as a PNG file through the Windows Imaging
// Component and saves it; returns why it could not, or "".
std::string WritePng(const std::string& path, int width, int height,
                     const std::vector<BYTE>& pixels, UINT stride) {
  const TComUse com;
  TCom<IWICImagingFactory> factory;
  HRESULT result = CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                    IID_IWICImagingFactory, reinterpret_cast<void**>(&factory));
  if (FAILED(result)) return FailureWords(result);
  // Encoded in memory first: the file is then saved whole or not at all.
  TCom<IStream> stream;
  result = CreateStreamOnHGlobal(nullptr, TRUE, &stream);
  if (FAILED(result)) return FailureWords(result);
  TCom<IWICBitmapEncoder> encoder;
  TCom<IWICBitmapFrameEncode> frame;
  TCom<IPropertyBag2> options;
  WICPixelFormatGUID format = GUID_WICPixelFormat24bppBGR;
  const bool encoded =
      SUCCEEDED(result = factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, &encoder)) &&
      SUCCEEDED(result = encoder->Initialize(stream.get(), WICBitmapEncoderNoCache)) &&
      SUCCEEDED(result = encoder->CreateNewFrame(&frame, &options)) &&
      SUCCEEDED(result = frame->Initialize(options.get())) &&
      SUCCEEDED(result = frame->SetSize(static_cast<UINT>(width), static_cast<UINT>(height))) &&
      SUCCEEDED(result = frame->SetPixelFormat(&format)) &&
      (IsEqualGUID(format, GUID_WICPixelFormat24bppBGR) || (result = E_FAIL, false)) &&
      SUCCEEDED(result = frame->WritePixels(static_cast<UINT>(height), stride,
                                            static_cast<UINT>(pixels.size()),
                                            const_cast<BYTE*>(pixels.data()))) &&
      SUCCEEDED(result = frame->Commit()) && SUCCEEDED(result = encoder->Commit());
  if (!encoded) return FailureWords(result);
  const std::string png = BytesOf(stream.get(), result);
  if (png.empty()) return FailureWords(FAILED(result) ? result : E_FAIL);
  return SaveFileByRename(path, png);
}

// The window as the screen shows it, cropped to this size, as 24-bit BGR rows.
std::vector<BYTE> PictureOf(TForm& form, int width, int height, UINT& stride) {
  stride = (static_cast<UINT>(width) * 3 + 3) & ~3u;
  std::vector<BYTE> rows;
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  ReleaseDC(nullptr, screen);
  void* bits = nullptr;
  HBITMAP canvas = TopDownBitmap(width, height, 24, &bits);
  if (canvas && bits) {
    HGDIOBJ old = SelectObject(dc, canvas);
    WinFormOf(form).PaintInto(dc, width, height);
    GdiFlush();
    const auto* first = static_cast<const BYTE*>(bits);
    rows.assign(first, first + static_cast<std::size_t>(stride) * height);
    SelectObject(dc, old);
  }
  if (canvas) DeleteObject(canvas);
  DeleteDC(dc);
  return rows;
}

}  // namespace

void PrepareOffscreen(const std::string& /*program*/) {}

std::string SaveFormPicture(TForm& form, const std::string& path, int width, int height) {
  UINT stride = 0;
  const std::vector<BYTE> rows = PictureOf(form, width, height, stride);
  if (rows.empty()) return SystemErrorWords(static_cast<int>(GetLastError()));
  return WritePng(path, width, height, rows, stride);
}
