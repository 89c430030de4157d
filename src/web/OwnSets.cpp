/*
 * Turns the form into its page window's id for sotnelov_offer_own_sets.
 */
#include "web/OwnSets.h"

#include "platform/web/WebForm.h"

extern "C" void sotnelov_offer_own_sets(int windowId);

void OfferOwnSetsIn(const TForm& window) {
  sotnelov_offer_own_sets(WebFormOf(window).Id());
}
