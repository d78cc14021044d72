#pragma once

#include "engine/scene/world.h"
#include "support/driver_test.h"

namespace sous {

/// A running app with nothing in it but an empty scene, for the test to build in.
class AppTest : public DriverTest {
 public:
  static constexpr const char* kSceneName = "Empty";

  explicit AppTest(const HeadlessOptions& options = {});

  static Node& Scene() { return World::Current().Scene(); }
  /// A new node of the scene that covers the screen with a space in reference pixels.
  static Node& AddCanvas();
  /// Destroys the scene and loads a new empty one, which takes a frame.
  void ReloadScene();
};

}  // namespace sous
