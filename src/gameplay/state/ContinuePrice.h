#pragma once
// What a continue costs: the knife's failure asks whether the player can afford it, and the
// continue offer shows and charges it.
namespace continueOffer {

// The stage for which an offer was last shown at the lower price; 0 at launch.
inline int stageOfLastOffer = 0;

}  // namespace continueOffer

// The price of a continue in the stage being played: 2 apples per stage number, 4 when an
// offer was shown in this stage already.
int continuePrice();
