/*
 * Sets up the continue offer when shown: it fixes the price in calculation::Apple_Over, shows it
 * and opens the page. Closing the offer asks the manager for SetOn and then hides the object.
 * PlaySound and onClickBack are registered so that they can be invoked by name.
 */
#include "screens/FillTimmer.h"

#include "audio/soundManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/RequiredRefs.h"
#include "engine/ui/Text.h"
#include "gameplay/Manager.h"
#include "gameplay/state/calculation.h"

FillTimmer::FillTimmer() {
  invokable("PlaySound", &FillTimmer::PlaySound);
  invokable("onClickBack", &FillTimmer::onClickBack);
}

void FillTimmer::onEnable() {
  // Taken before the stage is recorded, because the price may depend on the stage of the last
  // offer; BuyPreviouslyLevel below writes through to continueOffer::stageOfLastOffer.
  calculation::Apple_Over = price();
  BuyPreviouslyLevel = calculation::Stage;
  if (engine::present(*this, "Apple", Apple)) Apple->text = std::to_string(calculation::Apple_Over);
  if (engine::present(*this, "BuyPanel", BuyPanel)) BuyPanel->setActive(true);
}

void FillTimmer::onClickBack() {
  if (Manager* manager = Manager::Instance.get()) manager->invoke("SetOn", 0);
  gameObject().setActive(false);
}

// The countdown's beep sounds whatever the sound switch says.
void FillTimmer::PlaySound() {
  if (soundManager* sounds = soundManager::Instance.get())
    if (engine::AudioSource* beep = sounds->Beep.get()) beep->play();
}

void FillTimmer::requiredRefs(engine::RequiredRefs& refs) const {
  refs.need("Apple", Apple);
  refs.need("BuyPanel", BuyPanel);
}
