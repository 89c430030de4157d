#include "check/Arguments.h"

#include <sys/stat.h>

#include "core/PathCase.h"
#include "core/SetFile.h"

namespace {

bool IsFolder(const std::string& path) {
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

void AddFolder(std::vector<TSetToCheck>& sets, const std::string& folder) {
  for (std::uint8_t n = 1; n <= 6; ++n) {
    const std::string path = ResolvePathIgnoringCase(folder + "/" + SetFileName(n));
    const bool here = folder == ".";
    sets.push_back({here && path.rfind("./", 0) == 0 ? path.substr(2) : path, path});
  }
}

}  // namespace

std::string TSetToCheck::Stem() const {
  std::string name = Path.substr(Path.find_last_of('/') + 1);
  const std::size_t dot = name.find_last_of('.');
  if (dot != std::string::npos && dot > 0) name.resize(dot);
  return name;
}

TCheckRequest ReadArguments(const std::vector<std::string>& arguments) {
  TCheckRequest request;
  std::vector<std::string> places;
  bool options = true;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (options && argument == "--") {
      options = false;
    } else if (options && (argument == "--help" || argument == "-h")) {
      request.Help = true;
    } else if (options && argument == "--render") {
      if (i + 1 == arguments.size() || arguments[i + 1].empty()) {
        request.UsageError = "после --render нужна папка для картинок";
        return request;
      }
      request.RenderFolder = arguments[++i];
    } else if (options && argument.rfind("--render=", 0) == 0) {
      request.RenderFolder = argument.substr(9);
      if (request.RenderFolder.empty()) {
        request.UsageError = "после --render нужна папка для картинок";
        return request;
      }
    } else if (options && argument.size() > 1 && argument[0] == '-') {
      request.UsageError = "неизвестный ключ " + argument;
      return request;
    } else {
      places.push_back(argument);
    }
  }
  if (places.empty()) places.push_back(".");
  for (const std::string& place : places) {
    if (IsFolder(place)) {
      AddFolder(request.Sets, place);
    } else {
      request.Sets.push_back({place, place});
    }
  }
  return request;
}

const char* const kUsage =
    "Использование: sotnelov-check [--render ПАПКА] [ФАЙЛ|ПАПКА]...\n"
    "\n"
    "Проверяет наборы вопросов игры «Сотнелов» так, как их прочтёт игра, и сообщает о каждой\n"
    "найденной беде строкой вида ФАЙЛ:СТРОКА: error|warning|note: текст.\n"
    "Без ФАЙЛА и ПАПКИ проверяет наборы 1.txt … 6.txt текущей папки; ПАПКА значит её шесть\n"
    "наборов (имена в любом регистре, как их ищет игра); ФАЙЛ проверяется как один набор.\n"
    "\n"
    "  --render ПАПКА  сохранить в ПАПКУ картинку окна игры 800 × 600 для каждого вопроса,\n"
    "                  НАБОР-NN.png (например, 1-07.png); экран для этого не нужен\n"
    "  -h, --help      показать эту справку\n"
    "\n"
    "Что находит проверка:\n"
    "  error    файл не читается (сообщение игры: «File not found», «File access denied», …)\n"
    "  error    строка номера правильного ответа — не целое число: игра прервёт загрузку\n"
    "  error    строки разделены одним CR, без LF: весь файл станет одной строкой\n"
    "  warning  номер правильного ответа хранится вне 1..4 (5, 0, -1): любой ответ проиграет\n"
    "  note     номер записан иначе, чем 1..4, но читается как 1..4 (257, $4, «2 — Волга»)\n"
    "  warning  вопросов меньше 15: недостающие придут из набора, сыгранного раньше\n"
    "  note     строки после пятнадцатого вопроса игра не читает\n"
    "  warning  пустой вопрос или ответ\n"
    "  warning  два ответа одного вопроса читаются одинаково\n"
    "  warning  одиночный «&»: он пропадёт, а следующая буква будет подчёркнута («&&» даёт «&»)\n"
    "  warning  вопрос или ответ не помещается в свою рамку на экране 800 × 600\n"
    "  warning  пустая строка на месте номера правильного ответа: дальше всё сдвинется\n"
    "  warning  пустые строки в конце файла станут лишним пустым вопросом\n"
    "  warning  CR без LF внутри строки; байты не UTF-8 в файле, начатом в UTF-8\n"
    "  note     кодировка (UTF-8 или Windows-1251), метка BOM, концы строк, Ctrl-Z до конца файла\n"
    "\n"
    "Код выхода: 0 без ошибок, 1 при ошибках, 2 при неверной командной строке.\n";
