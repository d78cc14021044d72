#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include <fmt/core.h>

#include "support/app_test.h"

namespace sous {

/// What has happened, in order. Copies share their lines, so it is safe in anything that outlasts
/// the test's body.
class Journal {
 public:
  void Note(std::string line) const { lines->push_back(std::move(line)); }
  Action Noting(std::string line) const {
    return Action::Unowned([*this, line = std::move(line)] { Note(line); });
  }
  /// The lines since the last call, with a space between them.
  std::string Take() const;

 private:
  std::shared_ptr<std::vector<std::string>> lines = std::make_shared<std::vector<std::string>>();
};

/// Notes its hooks as "name.hook".
class Probe : public Component {
 public:
  Probe(std::string name, Journal journal) : name(std::move(name)), journal(std::move(journal)) {}

  /// What else to do in a hook. "update", "late" and "layout" are noted only when listed here.
  std::map<std::string, std::function<void()>> on;

 private:
  void OnCreate() override { Run("create"); }
  void OnEnable() override { Run("enable"); }
  void OnStart() override { Run("start"); }
  void OnUpdate() override { RunIfListed("update"); }
  void OnLateUpdate() override { RunIfListed("late"); }
  void OnLayout() override { RunIfListed("layout"); }
  void OnDisable() override { Run("disable"); }
  void OnDestroy() override { Run("destroy"); }
  void OnPress() override { Run("press"); }
  void OnDrag() override { Run("drag"); }
  void OnRelease() override { Run("release"); }
  void Run(const std::string& hook);
  void RunIfListed(const std::string& hook);

  std::string name;
  Journal journal;
};

class EngineTest : public AppTest {
 public:
  /// On a new child of the same name.
  Probe& AddProbe(Node& parent, const std::string& name) const {
    return parent.AddChild(name).Add<Probe>(name, journal);
  }

  /// Replaces the scene, which takes a frame.
  void Load(Template::Builder build);

  /// The items of one kind in the present frame, back to front.
  template <class Item>
  std::vector<Item> Drawn() {
    std::vector<Item> items;
    for (const auto& entry : Draw()) {
      if (const auto* item = std::get_if<Item>(&entry)) items.push_back(*item);
    }
    return items;
  }

  Journal journal;
};

MATCHER_P2(IsNear, x, y, fmt::format("is about ({}, {})", x, y)) {
  constexpr float kTolerance = 0.01f;
  *result_listener << fmt::format("which is ({}, {})", arg.x, arg.y);
  return glm::distance(arg, Vec2(x, y)) < kTolerance;
}

}  // namespace sous
