#pragma once

#include "engine/scene/singleton.h"
#include "game/ads/firebase_event_config.h"

namespace sous {

/// Starts the outside services and the shop, in order, once the stored records are ready.
class PeristentMananger : public PersistentSingleton<PeristentMananger> {
 public:
  Ref<FirebaseEventConfig> firebaseEventConfig;

 private:
  void OnStart() override { Launch(StartServices()); }
  Task<> StartServices();
};

}  // namespace sous
