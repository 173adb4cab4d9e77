#pragma once

// The entity model's descriptions as the generator reads them, and the rule that numbers the
// component kinds of a context. The format is in model/descriptions/README.md.

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace EntityGen {

// How a field of this type is held and passed.
enum class TypeKind {
  Scalar,   // held whole, passed by value (numbers, bools, enumerations)
  Value,    // held whole, passed by const reference (strings, vectors, CardKey, ...)
  Shared,   // a reference object: std::shared_ptr, so a change made in place shows through
  Pointer,  // a plain pointer to an object someone else owns (entities, views, transforms)
};

struct TypeInfo {
  std::string name;    // as the descriptions write it
  TypeKind kind = TypeKind::Scalar;
  std::string cpp;     // fully qualified C++ type, without the shared_ptr or pointer around it
  std::string header;  // what Components.h includes for it ("<cstdint>", "\"shell/types/Uid.h\""), or empty
  int line = 0;
};

using TypeTable = std::map<std::string, TypeInfo, std::less<>>;

enum class ComponentKind { Data, Flag, Listener };

struct Field {
  std::string name;
  std::string type;  // a TypeTable name; empty for a listener list
};

struct Component {
  int line = 0;
  int index = -1;  // as the description numbers it
  ComponentKind kind = ComponentKind::Data;
  std::string fullName;   // namespace, a dot, class name; the bare class name without a namespace
  std::string nameSpace;  // "Ecs.Game.Components", or empty
  std::string className;  // "CardKeyComponent"
  std::string name;       // the kind's name: the class name without a trailing "Component"
  std::vector<Field> fields;
  bool unique = false;
  bool textFromValue = false;  // the component's text form is that of its Value
  std::string after;           // placed directly after this kind instead of by name
  // Listener components: the kind whose event they serve, and whether it is the removal event.
  std::string eventOf;
  bool removedEvent = false;
};

struct ContextDescription {
  std::string file;
  std::string name;
  std::vector<Component> components;  // in index order once checked

  [[nodiscard]] const Component* Find(std::string_view kindName) const;
};

// "file:line: what is wrong".
class DescriptionError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

[[nodiscard]] TypeTable ParseTypes(std::string_view text, const std::string& file);
[[nodiscard]] ContextDescription ParseContext(std::string_view text, const std::string& file, const TypeTable& types);

// The order of full type names the numbering follows: letters compared without regard to case,
// a dot before every letter.
[[nodiscard]] bool FullNameLess(std::string_view a, std::string_view b) noexcept;

// The kinds of a context in the order the rule gives them: by full type name, then each kind
// marked "after X" moved to directly after X.
[[nodiscard]] std::vector<const Component*> RuleOrder(const ContextDescription& context);

// Throws DescriptionError when an index of the description differs from the rule's, when an
// index is missing or doubled, or when a listener names a kind the context lacks. On success the
// components are sorted by index.
void CheckIndices(ContextDescription& context);

// Throws when one class appears in several contexts with different kinds or fields.
void CheckSharedClasses(const std::vector<ContextDescription>& contexts);

}  // namespace EntityGen
