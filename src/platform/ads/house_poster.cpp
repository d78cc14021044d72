#include "platform/ads/house_poster.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/app.h"

namespace sous {

void HousePoster::Advance(float seconds) {
  // As on a phone, the game gets one more frame, in which it can store what the opening has earned.
  if (Time().frame > openedInFrame && !std::exchange(suspendsApp, true)) App::Current().Suspend();

  age += seconds;
  const bool justWatched = age >= kWatchTime && !std::exchange(watched, true);
  Refresh();
  if (justWatched) onWatched.Invoke();
}

void HousePoster::OnCreate() {
  CloseAdButton->onClick.Add({this, &HousePoster::Close});
  Refresh();
}

void HousePoster::OnDestroy() {
  // Also when the app ends under the poster: the device's sound must not stay suspended.
  if (suspendsApp) App::Current().Resume();
}

void HousePoster::Refresh() {
  countdown->SetActive(!watched);
  CloseAdButton->GetNode().SetActive(watched);
  if (!watched) secondsLeft->SetText(std::to_string(std::lround(std::ceil(kWatchTime - age))));
  animate(age);
}

void HousePoster::Close() {
  GetNode().Destroy();
  onClosed.Invoke();
}

}  // namespace sous
