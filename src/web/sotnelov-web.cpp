// Sotnelov in the browser: the game's windows in a page, with the six sets built in, the
// player's own sets taken from files given to the page, and the set editor.
#include "Unit2/Unit2.h"
#include "Unit3/Unit3.h"
#include "main/main.h"
#include "platform/Application.h"
#include "web/OwnSets.h"
#include "web/PageEditor.h"

int main(int argc, char** argv) {
  TApplication application(argc, argv);
  Application->CreateForm(Form1);
  Application->CreateForm(Form2);
  Application->CreateForm(Form3);
  // The player finds the sets of his own, and the editor of the sets, where he picks a set.
  OfferOwnSetsIn(*Form3);
  OfferEditorIn(*Form3);
  Application->Run();
  return 0;
}
