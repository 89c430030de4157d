// Sotnelov: a quiz game with a prize ladder of fifteen questions.
#include "Application.h"
#include "Unit2.h"
#include "Unit3.h"
#include "main.h"

int main(int argc, char** argv) {
  TApplication application(argc, argv);
  Application->CreateForm(Form1);
  Application->CreateForm(Form2);
  Application->CreateForm(Form3);
  Application->Run();
  return 0;
}
