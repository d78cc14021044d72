/*
 * Implements the journal, the probe's noting of hooks and the loading of a scene built by a test.
 */
#include "engine/engine_test.h"

#include <fmt/format.h>

namespace sous {

std::string Journal::Take() const {
  // Copies share the lines, so this empties them for every copy.
  return fmt::format("{}", fmt::join(std::exchange(*lines, {}), " "));
}

void Probe::Run(const std::string& hook) {
  journal.Note(name + "." + hook);
  // Copied before the call, so the action stays whole even if it changes the list.
  if (const auto action = on[hook]) action();
}

void Probe::RunIfListed(const std::string& hook) {
  if (on.contains(hook)) Run(hook);
}

void EngineTest::Load(Template::Builder build) {
  World::Current().RegisterScene("Built", std::move(build));
  World::Current().RequestScene("Built");
  Frames();
}

}  // namespace sous
