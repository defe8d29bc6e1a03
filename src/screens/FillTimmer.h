#pragma once
// The continue offer after a failed throw. Its price rule is shared with the knife, which
// only opens the offer when the balance covers the price.

class FillTimmer {
 public:
  // The stage for which an offer was last shown at the lower price; 0 at launch.
  static inline int BuyPreviouslyLevel = 0;
};
