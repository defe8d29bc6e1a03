/*
 * Keeps the account of one run while it is played. Once a frame, follow turns changes of the
 * stored balance into apples collected and checks the stored figures; endAttempt closes the
 * current record and opens the next. Purchases after that are booked back onto the record just
 * closed. The first follow must come before the first endAttempt, since it sets the starting
 * balance and time. checkAgainstStore finally compares the sums with the store.
 */
#include "autoplay/RunBook.h"

#include <algorithm>
#include <cstdio>

#include "engine/prefs/Prefs.h"
#include "gameplay/state/Keys.h"
#include "gameplay/state/StoredNumbers.h"
#include "shop/KnifeCatalogue.h"

namespace autoplay {

RunBook::RunBook(double skill) {
  run_.skill = skill;
  // Knives without an unlock key are left out, as there is no purchase to follow for them. The
  // sprite serves as the knife's name from here on, so knifeBought must be given the same string.
  for (const CatalogueKnife& knife : KnifeCatalogue::knives())
    if (!knife.unlockKey.empty()) run_.knives.push_back({knife.sprite, knife.price, 0, 0});
}

void RunBook::breakInvariant(const std::string& what) {
  // Only the first fault is kept; later ones are often just its consequences.
  if (fault_.empty()) fault_ = what;
}

bool RunBook::follow(double gameSeconds) {
  // Unchanged values would only repeat the last frame's findings.
  if (startBalance_ >= 0 && engine::Prefs::changeCount() == followedChanges_) return fault_.empty();
  followedChanges_ = engine::Prefs::changeCount();
  // As stored, before the game's own reading of them clamps them into range.
  const int balance = engine::Prefs::getInt(Keys::Apple);
  const int highest = engine::Prefs::getInt(Keys::Stage);
  // A negative start balance marks the first call, which takes the stored values as the baseline:
  // apples already owned do not count as collected.
  if (startBalance_ < 0) {
    startBalance_ = balance_ = balance;
    current_.balanceBefore = balance;
    highestStage_ = highest;
    lastEnd_ = gameSeconds;
  }
  // Only a rise is booked here: from 40 to 43 adds 3. A fall is left to whoever books the
  // spending, or it would be counted twice.
  if (balance > balance_) {
    current_.applesCollected += balance - balance_;
    // The first rise that reaches the price fixes the stage, and later ones leave it alone.
    // Between attempts the current stage may still be 0; then the stage that ended last is used,
    // or 1 before any has ended.
    for (KnifeMoment& knife : run_.knives)
      if (knife.affordableAtStage == 0 && balance >= knife.price) knife.affordableAtStage = current_.stage > 0 ? current_.stage : std::max(lastEndedStage_, 1);
  }
  balance_ = balance;
  if (balance < 0) breakInvariant("the balance fell to " + std::to_string(balance));
  if (highest < 1 || highest > 100) breakInvariant("the highest stage is " + std::to_string(highest));
  if (highest < highestStage_)
    breakInvariant("the highest stage fell from " + std::to_string(highestStage_) + " to " + std::to_string(highest));
  // Keeps the highest value seen, so after a fall the comparison is still with the peak.
  highestStage_ = std::max(highestStage_, highest);
  return fault_.empty();
}

// The caller must have set the stage in current() before this, because the counts are kept by
// stage. The returned reference points into a vector and holds only until the next attempt is
// added.
const AttemptRecord& RunBook::endAttempt(bool won, int stars, double gameSeconds) {
  current_.won = won;
  current_.stars = won ? stars : 0;
  if (won && (stars < 1 || stars > 3))
    breakInvariant("stage " + std::to_string(current_.stage) + " was won with " + std::to_string(stars) + " stars");
  current_.attempt = ++attemptsAt_[current_.stage];
  lostInARow_[current_.stage] = won ? 0 : lostInARow_[current_.stage] + 1;
  current_.seconds = gameSeconds - lastEnd_;
  lastEnd_ = gameSeconds;
  // Worked out from the record's own figures rather than copied from the store, so the later check
  // can find a missed booking: 50 before, 8 collected and 5 spent give 53.
  current_.balanceAfter = current_.balanceBefore + current_.applesCollected - current_.applesSpent;
  lastEndedStage_ = current_.stage;
  run_.attempts.push_back(current_);
  current_ = {};
  current_.balanceBefore = run_.attempts.back().balanceAfter;
  return run_.attempts.back();
}

void RunBook::skipPaid(int cost) {
  if (run_.attempts.empty()) return;
  AttemptRecord& last = run_.attempts.back();
  last.skipped = true;
  last.applesSpent += cost;
  last.balanceAfter -= cost;
  // The next record was opened with the balance from before the payment, so it has to be brought
  // in line: 53 less a skip of 20 makes both 33.
  current_.balanceBefore = last.balanceAfter;
}

void RunBook::knifeBought(const std::string& knife, int price) {
  if (run_.attempts.empty()) return;
  AttemptRecord& last = run_.attempts.back();
  // Two purchases after the same attempt are joined, as in "a+b".
  last.knivesBought += (last.knivesBought.empty() ? "" : "+") + knife;
  last.knifeApples += price;
  last.balanceAfter -= price;
  current_.balanceBefore = last.balanceAfter;
  for (KnifeMoment& moment : run_.knives)
    if (moment.knife == knife) moment.boughtAfterStage = lastEndedStage_;
}

int RunBook::lostInARow(int stage) const {
  auto found = lostInARow_.find(stage);
  return found == lostInARow_.end() ? 0 : found->second;
}

std::string RunBook::checkAgainstStore() const {
  std::string faults;
  auto differ = [&](const std::string& what, long long booked, long long stored) {
    if (booked != stored)
      faults += what + ": the report has " + std::to_string(booked) + ", the store " + std::to_string(stored) + "\n";
  };
  long long balance = startBalance_;
  int highest = highestStage_;
  std::map<int, int> stars;
  for (const AttemptRecord& a : run_.attempts) {
    balance += a.applesCollected - a.applesSpent - a.knifeApples;
    // A later win at the same stage replaces the earlier one, so the stars of the latest win are
    // compared.
    if (a.won) stars[a.stage] = a.stars;
  }
  // Apples collected in an attempt still under way count too.
  balance += current_.applesCollected - current_.applesSpent;
  differ("the balance", balance, StoredNumbers::apples());
  // The first check sums from the start balance; this one tests the balance carried from record to
  // record, which can go wrong separately.
  if (!run_.attempts.empty()) differ("the last attempt's balance", run_.attempts.back().balanceAfter + current_.applesCollected - current_.applesSpent, StoredNumbers::apples());
  differ("the highest stage", highest, StoredNumbers::stage());
  for (auto [stage, won] : stars) differ("the stars of stage " + std::to_string(stage), won, engine::Prefs::getInt(Keys::stageStar(stage)));
  for (const KnifeMoment& knife : run_.knives)
    if (knife.boughtAfterStage) differ(knife.knife + " bought", 1, engine::Prefs::hasKey(KnifeCatalogue::find(knife.knife)->unlockKey));
  return faults;
}

}  // namespace autoplay
