#pragma once

class TForm;

// Puts «Свои наборы…» and «Сохранить игру с этими наборами» into the window's title bar: the
// first opens a folder or files of the player's own, the second saves a copy of the page with
// them built in (OwnSets.js).
void OfferOwnSetsIn(const TForm& window);
