#pragma once

class TForm3;

// Puts «Редактор наборов» into the set chooser's title bar, beside «Свои наборы…»: the set
// editor on the sets the page plays now (the built-in ones and the player's own, all in the
// game's working folder). What it saves is downloaded and stays the page's own; «Играть» closes
// it and picks the set in the chooser (Editor.js).
void OfferEditorIn(TForm3& chooser);
