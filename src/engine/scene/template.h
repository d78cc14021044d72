#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace sous {

class JsonReader;
class Node;

/// Ends the name of every node made from a template.
inline constexpr std::string_view kCloneSuffix = "(Clone)";

/// A recipe for a node: a name and a function that fills an empty node. Cheap to copy.
class Template {
 public:
  using Builder = std::function<void(Node&)>;

  Template() = default;
  Template(std::string name, Builder build);

  explicit operator bool() const { return recipe != nullptr; }
  const std::string& Name() const;

  /// Builds a new last child of `parent`, then runs its creation hooks. A builder that throws
  /// leaves nothing behind.
  Node& Instantiate(Node& parent) const;

 private:
  struct Recipe {
    std::string name;
    Builder build;
  };

  const Recipe& GetRecipe() const;

  std::shared_ptr<const Recipe> recipe;
};

/// Lets settings assets name the template; call it before they are read.
void RegisterTemplate(const Template& named);
/// From the name of a registered template; an empty text is no template.
void ReadJson(const JsonReader& reader, Template& named);

/// A template whose root node carries a `T`.
template <class T>
class TemplateOf : public Template {
 public:
  using Template::Template;

  template <class Parent>
  T& Instantiate(Parent& parent) const {
    Parent& instance = Template::Instantiate(parent);
    return *instance.template Get<T>();
  }
};

}  // namespace sous
