/*
 * Builds nodes from shared recipes and keeps an app-wide table through which JSON can name them.
 * Registering copies a template into the table under its own name, reading looks the name up
 * there, and instantiating runs the recipe's builder on a fresh child.
 */
#include "engine/scene/template.h"

#include <map>
#include <stdexcept>
#include <utility>

#include "engine/core/app_state.h"
#include "engine/core/json_reader.h"
#include "engine/scene/node.h"

namespace sous {
namespace {

struct RegisteredTemplates {
  std::map<std::string, Template> byName{{"", Template()}};
};

}  // namespace

Template::Template(std::string name, Builder build)
    : recipe(std::make_shared<const Recipe>(std::move(name), std::move(build))) {}

const std::string& Template::Name() const { return GetRecipe().name; }

Node& Template::Instantiate(Node& parent) const {
  // `Name()` throws for an empty template, and does so before a child is added.
  Node& node = parent.AddChild(Name() + std::string(kCloneSuffix));
  node.origin = *this;
  node.building = true;
  try {
    GetRecipe().build(node);
  } catch (...) {
    node.Destroy();
    throw;
  }
  // A node made inside another builder skips this while its parent is still building, so only the
  // outermost call finishes.
  if (!parent.building) node.FinishBuilding();
  return node;
}

const Template::Recipe& Template::GetRecipe() const {
  if (!recipe) throw std::logic_error("An empty template was used");
  return *recipe;
}

void RegisterTemplate(const Template& named) {
  AppState<RegisteredTemplates>().byName[named.Name()] = named;
}

void ReadJson(const JsonReader& reader, Template& named) {
  const auto name = reader.As<std::string>();
  if (name.empty()) {
    named = {};
    return;
  }
  const auto& templates = AppState<RegisteredTemplates>().byName;
  const auto found = templates.find(name);
  if (found == templates.end()) reader.Fail("unknown template");
  named = found->second;
}

}  // namespace sous
