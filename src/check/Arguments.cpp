/*
 * Turns the checker's command line into a TCheckRequest and holds the help text. ReadArguments
 * makes two passes: the first handles options and collects the remaining arguments as places, the
 * second expands each place into set files, six for a folder and one for anything else. A bad
 * option ends the first pass at once with UsageError filled in, so Sets is still empty then.
 */
#include "check/Arguments.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "check/Shown.h"
#include "core/PathCase.h"
#include "core/SetFile.h"

namespace {

namespace fs = std::filesystem;

// The error_code overload reports failure by returning false instead of throwing, so a path that
// is missing or can't be examined counts as a file, and so does an empty one.
bool IsFolder(const std::string& path) {
  std::error_code error;
  return fs::is_directory(fs::u8path(path), error);
}

// On Windows the preferred separator is "\", so both slashes match there; elsewhere both tests
// mean "/".
bool IsSeparator(char c) {
  return c == '/' || c == fs::path::preferred_separator;
}

// The name of the file a path leads to; "\" separates too on Windows.
std::string FileNameOf(const std::string& path) {
  return fs::u8path(path).filename().u8string();
}

// The other names of the folder that differ from the used one only in letter case.
std::vector<std::string> TwinsOf(const std::string& folder, const std::string& used) {
  const std::string name = FileNameOf(used);
  std::vector<std::string> twins = NamesIgnoringCase(folder, name);
  // The used name matches itself when case is ignored, so it is taken out. With "1.txt" used and
  // "1.TXT" beside it, only "1.TXT" remains.
  twins.erase(std::remove(twins.begin(), twins.end(), name), twins.end());
  return twins;
}

// Appends six entries for the folder, all with the same number, without testing that the files
// exist. The folder must not be empty, because its last character is read; ReadArguments ensures
// this by calling only for paths that passed IsFolder.
void AddFolder(std::vector<TSetToCheck>& sets, std::string folder, int number) {
  // A drive's root ("C:\") keeps its separator: "C:" alone is that drive's working folder.
  while (folder.size() > 1 && IsSeparator(folder.back()) && folder[folder.size() - 2] != ':') {
    folder.pop_back();
  }
  // After trimming, only a root such as "/" or "C:\" still ends in a separator, and adding another
  // would double it.
  const std::string prefix = IsSeparator(folder.back()) ? folder : folder + "/";
  for (std::uint8_t n = 1; n <= 6; ++n) {
    const std::string path = ResolvePathIgnoringCase(prefix + SetFileName(n));
    // For the working folder the leading "./" is dropped from the printed name only: "./1.txt" is
    // shown as "1.txt" but still read through the full path.
    const bool here = folder == "." && path.size() > 2 && path[0] == '.' && IsSeparator(path[1]);
    sets.push_back({here ? path.substr(2) : path, path, number, TwinsOf(folder, path)});
  }
}

// "1024x768" (or with "×" or "X"); false for anything else or a screen no one has.
bool ReadScreen(const std::string& text, int& width, int& height) {
  std::string plain = text;
  const std::string times = "×";
  // "×" takes two bytes in UTF-8, hence the length of 2; only the first one is replaced.
  if (const std::size_t at = plain.find(times); at != std::string::npos) plain.replace(at, 2, "x");
  char x = 0, rest = 0;
  // Exactly three conversions must succeed. "1024x768" gives 3, "1024x" gives 2, and "1024x768px"
  // gives 4 because the trailing %c catches the "p". The outputs may already be overwritten when
  // this returns false.
  if (std::sscanf(plain.c_str(), "%d%c%d%c", &width, &x, &height, &rest) != 3) return false;
  if (x != 'x' && x != 'X') return false;
  return width >= 320 && width <= 16384 && height >= 240 && height <= 16384;
}

}  // namespace

// Cuts at the last dot only, so "1.fixed.txt" gives "1.fixed". A name whose only dot comes first,
// such as ".txt", is kept whole.
std::string TSetToCheck::Stem() const {
  std::string name = FileNameOf(Path);
  const std::size_t dot = name.find_last_of('.');
  if (dot != std::string::npos && dot > 0) name.resize(dot);
  return name;
}

TCheckRequest ReadArguments(const std::vector<std::string>& arguments) {
  TCheckRequest request;
  std::vector<std::string> places;
  // Cleared by "--", after which every argument is a place, even one that starts with a dash.
  bool options = true;
  // The value of an option given as "--name VALUE" or "--name=VALUE"; false when it is missing.
  auto value = [&](std::size_t& i, const std::string& name, std::string& out) {
    const std::string& argument = arguments[i];
    if (argument == name) {
      if (i + 1 == arguments.size()) return false;
      // Advancing the caller's index keeps the loop from reading the value again as an argument of
      // its own. The value is taken as it stands, even if it starts with a dash.
      out = arguments[++i];
    } else {
      // Relies on the caller having matched the argument with is(), so the character after the
      // name is "=": "--render=out" gives "out". An empty rest, as in "--render=", counts as
      // missing.
      out = argument.substr(name.size() + 1);
    }
    return !out.empty();
  };
  auto is = [&](const std::string& argument, const std::string& name) {
    // Searching backwards from position 0 tests the prefix alone. The "=" is part of it, so
    // "--renders" doesn't match and ends up as an unknown option.
    return argument == name || argument.rfind(name + "=", 0) == 0;
  };
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (options && argument == "--") {
      options = false;
    } else if (options && (argument == "--help" || argument == "-h")) {
      request.Help = true;
    } else if (options && argument == "--fix") {
      request.Fix = true;
    } else if (options && is(argument, "--render")) {
      if (!value(i, "--render", request.RenderFolder)) {
        request.UsageError = "после --render нужна папка для картинок";
        return request;
      }
    } else if (options && is(argument, "--screen")) {
      std::string screen;
      // The size is parsed only when a value was found; either failure gives the same message.
      if (!value(i, "--screen", screen) ||
          !ReadScreen(screen, request.ScreenWidth, request.ScreenHeight)) {
        request.UsageError =
            "после --screen нужен размер экрана ШИРИНАxВЫСОТА, например 1024x768 (не меньше "
            "320x240)";
        return request;
      }
    } else if (options && argument.size() > 1 && argument[0] == '-') {
      // A lone "-" doesn't get here, as the size test above lets it through as a place.
      request.UsageError = "неизвестный ключ " + ShownName(argument);
      return request;
    } else {
      places.push_back(argument);
    }
  }
  // Going through the list of places makes the default behave exactly like an explicit ".".
  if (places.empty()) places.push_back(".");
  int folders = 0;
  for (const std::string& place : places) {
    if (IsFolder(place)) {
      // The number advances per folder argument, so a folder named twice gets two different
      // numbers.
      AddFolder(request.Sets, place, folders++);
    } else {
      // The path is kept exactly as typed, with no search ignoring letter case and no twins, and
      // -1 keeps it out of the folder numbering.
      request.Sets.push_back({place, place, -1, {}});
    }
  }
  return request;
}

// A const at namespace scope is local to its file by default; the extern declaration in the header
// is what lets other files link to it. The option names, the 800x600 default and the smallest
// screen are fixed in code, so a change there needs a matching change in these texts.
const char* const kUsage =
    "Использование: sotnelov-check [--screen ШxВ] [--render ПАПКА] [--fix] [ФАЙЛ|ПАПКА]...\n"
    "\n"
    "Проверяет наборы вопросов игры «Сотнелов» так, как их прочтёт игра, и сообщает о каждой\n"
    "найденной беде строкой вида ФАЙЛ:СТРОКА: error|warning|note: текст, на строке, которая\n"
    "её вызвала. Без ФАЙЛА и ПАПКИ проверяет наборы 1.txt … 6.txt текущей папки; ПАПКА значит\n"
    "её шесть наборов (имена в любом регистре, как их ищет игра); ФАЙЛ — один набор.\n"
    "\n"
    "  --screen ШxВ    мерить тексты на экране этого размера (например, 1024x768), в окне\n"
    "                  игры, растянутом, как его растягивает игра; по умолчанию 800x600,\n"
    "                  самый маленький и самый строгий\n"
    "  --render ПАПКА  сохранить в ПАПКУ картинку окна игры для каждого вопроса,\n"
    "                  НАБОР-NN.png (например, 1-07.png), 800 × 600 или растянутую для\n"
    "                  --screen; экран для этого не нужен\n"
    "  --fix           записать рядом с набором исправленную копию (1.fixed.txt): Windows-1251\n"
    "                  и CRLF, без BOM, лишних CR, Ctrl-Z, пустых строк между вопросами и\n"
    "                  пробелов и точки вокруг номера; набор в KOI8-R или CP866 перекодирует\n"
    "                  в Windows-1251; исходный файл не меняется, а там, где исправление\n"
    "                  потребовало бы догадки, копия не пишется (код выхода 1)\n"
    "  -h, --help      показать эту справку\n"
    "\n"
    "Что находит проверка:\n"
    "  error    файл не читается (сообщение игры: «File not found», «File access denied», …)\n"
    "  error    это не текст (картинка, архив, документ Word, PDF, RTF, нулевые байты)\n"
    "  error    в наборе нет ни одного вопроса; вопросов меньше 15\n"
    "  error    кодировка KOI8-R или CP866 (её исправит --fix или команда iconv)\n"
    "  error    строка в UTF-8 среди Windows-1251 или строка в Windows-1251 среди UTF-8\n"
    "  error    строки сдвинулись: пустая строка между вопросами, заголовок над первым\n"
    "           вопросом, потерянная или лишняя строка — на строке, где начинается сдвиг\n"
    "  error    строка номера правильного ответа — не целое число: игра прервёт загрузку\n"
    "  error    файл кончился посреди вопроса; строки разделены одним CR, без LF\n"
    "  warning  номер правильного ответа хранится вне 1..4 (5, 0, -1): любой ответ проиграет\n"
    "  warning  после номера назван другой ответ («3 (Москва)», а Москва — ответ b)\n"
    "  warning  вопросов больше 15: лишние игра не задаст никогда\n"
    "  warning  пустой вопрос или ответ; вопрос повторяется в наборе\n"
    "  warning  два ответа одного вопроса читаются одинаково (регистр, ё и е, латинские\n"
    "           буквы, похожие на русские, не в счёт)\n"
    "  warning  одиночный «&»: он пропадёт, а следующая буква будет подчёркнута («&&» даёт «&»)\n"
    "  warning  вопрос или ответ не помещается в свою рамку на экране (какой край обрезан)\n"
    "  warning  знак, которого нет в шрифте игры (например, эмодзи), и байт 0x98, которому\n"
    "           в Windows-1251 нет знака\n"
    "  warning  CR без LF внутри строки; рядом лежит тот же набор с именем в другом регистре\n"
    "  note     номер записан иначе, чем 1..4, но читается как 1..4 (257, $4, «2 — Волга»)\n"
    "  note     пустая строка перед номером правильного ответа (игра её пропускает)\n"
    "  note     латинская буква внутри русского слова; ответ со своей меткой («б) …»);\n"
    "           такой же вопрос в другом наборе папки\n"
    "  note     кодировка, метка BOM, концы строк, Ctrl-Z до конца файла\n"
    "  note     итог набора: сколько вопросов будет в игре, как распределены правильные\n"
    "           ответы и можно ли пройти игру до конца\n"
    "Невидимые и похожие знаки в «» названы: ⟨неразрывный пробел⟩, ⟨U+200B⟩,\n"
    "⟨латинская M⟩; невидимые знаки в именах файлов и папок — тоже (⟨U+202E⟩).\n"
    "\n"
    "Код выхода: 0 без ошибок, 1 при ошибках, 2 при неверной командной строке.\n";
