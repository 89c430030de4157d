// Sotnelov: a quiz game with a prize ladder of fifteen questions.
#include "Unit2/Unit2.h"
#include "Unit3/Unit3.h"
#include "core/DataFolder.h"
#include "main/main.h"
#include "platform/Application.h"

int main(int argc, char** argv) {
  // An installed game started in a folder without sets plays the sets installed with it.
  UseInstalledDataUnlessSetsAreHere(SOTNELOV_DATA_FROM_PROGRAM);
  TApplication application(argc, argv);
  Application->CreateForm(Form1);
  Application->CreateForm(Form2);
  Application->CreateForm(Form3);
  Application->Run();
  return 0;
}
