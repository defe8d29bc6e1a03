/*
 * Prices a continue by stage number: stage 7 costs 14 apples, or 28 after an earlier offer.
 */
#include "gameplay/state/ContinuePrice.h"

#include "gameplay/state/StoredNumbers.h"
#include "gameplay/state/calculation.h"

int continuePrice() {
  const int applesPerStage = continueOffer::stageOfLastOffer == calculation::Stage ? 4 : 2;
  return StoredNumbers::price(applesPerStage, calculation::Stage);
}
