/*
 * Starts a timer at each enabling that destroys or hides the node when it runs out.
 */
#include "game/common/pools/object_auto_disable.h"

#include "engine/scene/node.h"

namespace sous {

void ObjectAutoDisable::OnEnable() { RunAfter(lifeTime, {this, &ObjectAutoDisable::EndLife}); }

void ObjectAutoDisable::EndLife() {
  if (lifeType == LifeType::AutoDestroy) {
    GetNode().Destroy();
  } else {
    GetNode().SetActive(false);
  }
}

}  // namespace sous
