// What the tests ask of the system in the browser's build, run under Node on the machine's own
// files.
#include "support/ThisSystem.h"

#include <emscripten.h>

#include <cstdlib>
#include <filesystem>

namespace {

// The browser's own converter: TextDecoder of the Windows-1251 code page; null where it has none.
EM_JS(char*, DecodeCp1251, (int byte), {
  try {
    const text = new TextDecoder("windows-1251", {fatal : true}).decode(new Uint8Array([byte]));
    const size = lengthBytesUTF8(text) + 1;
    const out = _malloc(size);
    stringToUTF8(text, out, size);
    return out;
  } catch (e) {
    return 0;
  }
});

}  // namespace

int OpenFileCount() {
  // The files the program opens are Node's own descriptors.
  std::error_code error;
  int count = 0;
  for (auto it = std::filesystem::directory_iterator("/proc/self/fd", error);
       !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
    ++count;
  }
  return count;
}

std::optional<std::string> SystemCp1251ToUtf8(char byte) {
  char* text = DecodeCp1251(static_cast<unsigned char>(byte));
  if (!text) return std::nullopt;
  std::string utf8(text);
  std::free(text);
  return utf8;
}

const char* WhyHolesAreRead() {
  return "the browser's file system knows no holes";
}

long ProcessCpuMs() {
  return static_cast<long>(emscripten_get_now());
}

std::size_t CommittedBytes() {
  return static_cast<std::size_t>(EM_ASM_DOUBLE({ return HEAP8.length; }));
}
