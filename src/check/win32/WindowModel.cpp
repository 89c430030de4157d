#include "check/WindowModel.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "core/FileAccess.h"
#include "main/main.h"
#include "platform/Application.h"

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

std::unique_ptr<TApplication> StartOffscreen(int& argc, char** argv, int width, int height) {
  auto application = std::make_unique<TApplication>(argc, argv);
  Screen->Assume(width, height);
  return application;
}

struct TWindowModel::TState {
  HDC Gauge = nullptr;  // holds the answers' font
  HGDIOBJ FontBefore = nullptr;
  bool Com = false;
};

TWindowModel::TWindowModel() : state_(std::make_unique<TState>()) {
  MakeGameWindow();
  state_->Gauge = CreateCompatibleDC(nullptr);
  // The answers' font as their label draws it.
  state_->FontBefore = SelectObject(state_->Gauge, FontHandle(Form1->LabelAnswerA->Font));
  const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  state_->Com = SUCCEEDED(com);
}

TWindowModel::~TWindowModel() {
  SelectObject(state_->Gauge, state_->FontBefore);
  DeleteDC(state_->Gauge);
  delete Form1;
  Form1 = nullptr;
  if (state_->Com) CoUninitialize();
}

bool TWindowModel::CanShow(char32_t character) const {
  if (character < 0x80) return true;
  // Past the first 65 536 only a surrogate pair names it, which GDI's glyph look-up cannot
  // take; the game's font has none of those letters.
  if (character > 0xFFFF) return false;
  const wchar_t letter = static_cast<wchar_t>(character);
  WORD glyph = 0;
  return GetGlyphIndicesW(state_->Gauge, &letter, 1, &glyph, GGI_MARK_NONEXISTING_GLYPHS) == 1 &&
         glyph != 0xFFFF;
}

std::string TWindowModel::MeasuredFamily() const {
  wchar_t face[LF_FACESIZE] = {};
  const int length = GetTextFaceW(state_->Gauge, LF_FACESIZE, face);
  return length > 0 ? Utf8(std::wstring(face, wcsnlen(face, LF_FACESIZE))) : std::string();
}

std::string TWindowModel::SaveQuestion(const TQuestionStore& store, int number,
                                       const std::string& path) {
  const TPageSize page = ShowQuestion(store, number);
  const int width = page.Width, height = page.Height;
  UINT stride = 0;
  const std::vector<BYTE> rows = PictureOf(*Form1, width, height, stride);
  if (rows.empty()) return SystemErrorWords(static_cast<int>(GetLastError()));
  return WritePng(path, width, height, rows, stride);
}
