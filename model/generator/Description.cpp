/*
 * Turns description text into a type table and component lists, and checks that the lists agree
 * with the numbering rule. ParseTypes comes first, since ParseContext looks up field types in its
 * table; ParseContext only records the indices as written. CheckIndices then compares them with
 * RuleOrder and sorts the components, and CheckSharedClasses compares the contexts with one
 * another. The first fault found ends the work through Fail, as a DescriptionError that carries
 * file and line.
 */
#include "model/generator/Description.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <set>
#include <sstream>

namespace EntityGen {

namespace {

// The number counts from 1 in the raw text, dropped lines included, so that an error points at the
// line an editor shows.
struct Line {
  int number = 0;
  std::vector<std::string> tokens;
};

// Non-empty lines split at blanks, with "#" comments dropped.
std::vector<Line> SplitLines(std::string_view text) {
  std::vector<Line> lines;
  std::istringstream stream{std::string(text)};
  std::string raw;
  int number = 0;
  while (std::getline(stream, raw)) {
    ++number;
    const std::size_t comment = raw.find('#');
    if (comment != std::string::npos) raw.erase(comment);
    std::istringstream words(raw);
    Line line{number, {}};
    // Stream extraction treats a carriage return as a blank, so text with CRLF line ends yields
    // the same tokens.
    for (std::string word; words >> word;) line.tokens.push_back(word);
    if (!line.tokens.empty()) lines.push_back(std::move(line));
  }
  return lines;
}

// Being noreturn, it lets callers use the checked value straight after the test, with no else
// branch.
[[noreturn]] void Fail(const std::string& file, int line, const std::string& what) {
  throw DescriptionError(file + ":" + std::to_string(line) + ": " + what);
}

// from_chars must consume the whole token: "12x" stops at the x and fails, "+3" fails because a
// plus sign is not accepted, "-3" parses but is below zero, and a number too large for int sets
// the error.
int ParseIndex(const std::string& token, const std::string& file, int line) {
  int value = -1;
  const auto [end, error] = std::from_chars(token.data(), token.data() + token.size(), value);
  if (error != std::errc() || end != token.data() + token.size() || value < 0) {
    Fail(file, line, "'" + token + "' is not a component index");
  }
  return value;
}

// "Ecs.Game.Components.CardKeyComponent" gives the namespace "Ecs.Game.Components", the class
// "CardKeyComponent" and the name "CardKey". A class called just "Component" keeps its name,
// because the suffix is cut only from something longer.
void SetNames(Component& component, const std::string& fullName) {
  component.fullName = fullName;
  const std::size_t dot = fullName.rfind('.');
  component.nameSpace = dot == std::string::npos ? "" : fullName.substr(0, dot);
  component.className = dot == std::string::npos ? fullName : fullName.substr(dot + 1);
  static constexpr std::string_view Suffix = "Component";
  const std::string& cls = component.className;
  const bool suffixed = cls.size() > Suffix.size() && cls.ends_with(Suffix);
  component.name = suffixed ? cls.substr(0, cls.size() - Suffix.size()) : cls;
}

// Options after the class: "unique", "text", "after <Kind>" and, for data, "name:type" fields.
void ParseOptions(Component& component, const Line& line, std::size_t first, const std::string& file,
                  const TypeTable& types) {
  for (std::size_t i = first; i < line.tokens.size(); ++i) {
    const std::string& token = line.tokens[i];
    const std::size_t colon = token.find(':');
    // A word that does not fit the kind falls through to the last branch and is an error: "text"
    // or a field on a flag, "after" with nothing behind it, or ":int" without a name.
    if (token == "unique") {
      component.unique = true;
    } else if (token == "text" && component.kind == ComponentKind::Data) {
      component.textFromValue = true;
    } else if (token == "after" && i + 1 < line.tokens.size()) {
      component.after = line.tokens[++i];
    } else if (colon != std::string::npos && colon > 0 && component.kind == ComponentKind::Data) {
      Field field{token.substr(0, colon), token.substr(colon + 1)};
      if (!types.contains(field.type)) {
        Fail(file, line.number, "unknown type '" + field.type + "' of field " + field.name);
      }
      component.fields.push_back(std::move(field));
    } else {
      Fail(file, line.number, "unexpected '" + token + "'");
    }
  }
  if (component.kind == ComponentKind::Data && component.fields.empty()) {
    Fail(file, line.number, "data component " + component.name + " has no field");
  }
  // Tested after the loop because "text" may stand before or after the field it refers to.
  if (component.textFromValue && (component.fields.size() != 1 || component.fields[0].name != "Value")) {
    Fail(file, line.number, "'text' needs the one field Value");
  }
}

Component ParseComponent(const Line& line, const std::string& file, const TypeTable& types) {
  if (line.tokens.size() < 3) Fail(file, line.number, "expected: index kind class ...");
  Component component;
  component.line = line.number;
  component.index = ParseIndex(line.tokens[0], file, line.number);
  const std::string& kind = line.tokens[1];
  // A listener line has its own form and never reaches ParseOptions: "7 listener Position removed"
  // becomes the class PositionRemovedListenerComponent, without a namespace, of the kind
  // PositionRemovedListener. Whether Position exists is left to CheckIndices, as it may be
  // described further down.
  if (kind == "listener") {
    if (line.tokens.size() != 4 || (line.tokens[3] != "added" && line.tokens[3] != "removed")) {
      Fail(file, line.number, "expected: index listener <kind> added|removed");
    }
    component.kind = ComponentKind::Listener;
    component.eventOf = line.tokens[2];
    component.removedEvent = line.tokens[3] == "removed";
    SetNames(component, component.eventOf + (component.removedEvent ? "Removed" : "") + "ListenerComponent");
    component.fields.push_back(Field{"value", ""});
    return component;
  }
  if (kind == "flag") {
    component.kind = ComponentKind::Flag;
  } else if (kind == "data") {
    component.kind = ComponentKind::Data;
  } else {
    Fail(file, line.number, "unknown component kind '" + kind + "' (flag, data or listener)");
  }
  SetNames(component, line.tokens[2]);
  ParseOptions(component, line, 3, file, types);
  return component;
}

}  // namespace

// The pointer refers to a slot of components, so adding to the list or sorting it makes the
// pointer stale.
const Component* ContextDescription::Find(std::string_view kindName) const {
  for (const Component& component : components) {
    if (component.name == kindName) return &component;
  }
  return nullptr;
}

TypeTable ParseTypes(std::string_view text, const std::string& file) {
  static const std::map<std::string, TypeKind, std::less<>> Kinds = {
      {"scalar", TypeKind::Scalar}, {"value", TypeKind::Value}, {"shared", TypeKind::Shared}, {"pointer", TypeKind::Pointer}};
  TypeTable types;
  for (const Line& line : SplitLines(text)) {
    const auto& t = line.tokens;
    if (t.size() < 4 || t.size() > 5 || t[0] != "type") {
      Fail(file, line.number, "expected: type <name> scalar|value|shared|pointer <C++ type> [<header>]");
    }
    const auto kind = Kinds.find(t[2]);
    if (kind == Kinds.end()) Fail(file, line.number, "unknown holding '" + t[2] + "'");
    TypeInfo info{t[1], kind->second, t[3], t.size() == 5 ? t[4] : "", line.number};
    // emplace leaves an existing entry alone and reports false, so a second declaration cannot
    // replace the first.
    if (!types.emplace(info.name, info).second) Fail(file, line.number, "type " + info.name + " declared twice");
  }
  return types;
}

ContextDescription ParseContext(std::string_view text, const std::string& file, const TypeTable& types) {
  ContextDescription context;
  context.file = file;
  const std::vector<Line> lines = SplitLines(text);
  if (lines.empty() || lines[0].tokens.size() != 2 || lines[0].tokens[0] != "context") {
    Fail(file, lines.empty() ? 1 : lines[0].number, "expected: context <Name>");
  }
  context.name = lines[0].tokens[1];
  std::set<std::string, std::less<>> names;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    Component component = ParseComponent(lines[i], file, types);
    // Kinds are compared by short name, so A.FooComponent and B.Foo clash here; Find and "after"
    // look kinds up by that name and need it to be unique.
    if (!names.insert(component.name).second) {
      Fail(file, component.line, "kind " + component.name + " is described twice");
    }
    context.components.push_back(std::move(component));
  }
  return context;
}

// Names that differ only in case are neither less nor greater, and a name sorts before a longer
// one that starts with it: "Ab", then "ab.C", then "Aba".
bool FullNameLess(std::string_view a, std::string_view b) noexcept {
  // Lower-casing both sides keeps the dot (0x2E) below every letter.
  const auto lower = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                      [&](char x, char y) { return lower(x) < lower(y); });
}

// The returned pointers point into context.components and hold only while that list is left
// unchanged.
std::vector<const Component*> RuleOrder(const ContextDescription& context) {
  std::vector<const Component*> order;
  std::vector<const Component*> placedAfter;
  for (const Component& component : context.components) {
    (component.after.empty() ? order : placedAfter).push_back(&component);
  }
  std::stable_sort(order.begin(), order.end(),
                   [](const Component* a, const Component* b) { return FullNameLess(a->fullName, b->fullName); });
  // Each kind is placed in description order into a list that already holds those before it, so an
  // anchor that is itself placed "after" must be described earlier. Two kinds after the same
  // anchor end up reversed: with B and then C after A, the order is A, C, B.
  for (const Component* moved : placedAfter) {
    const auto anchor = std::find_if(order.begin(), order.end(),
                                     [&](const Component* c) { return c->name == moved->after; });
    if (anchor == order.end()) {
      Fail(context.file, moved->line, moved->name + " is placed after " + moved->after + ", which is not described");
    }
    order.insert(anchor + 1, moved);
  }
  return order;
}

void CheckIndices(ContextDescription& context) {
  const std::vector<const Component*> order = RuleOrder(context);
  for (std::size_t position = 0; position < order.size(); ++position) {
    const Component& component = *order[position];
    // Position and index must match one for one, which leaves only 0 to n-1 without gaps or
    // repeats. Three kinds numbered 0, 1, 1 in rule order fail at the third, whose position is 2.
    if (component.index != static_cast<int>(position)) {
      Fail(context.file, component.line,
           component.name + " is numbered " + std::to_string(component.index) + ", but the order of full type names " +
               (component.after.empty() ? "" : "(placed after " + component.after + ") ") + "gives it " +
               std::to_string(position));
    }
    if (component.kind == ComponentKind::Listener) {
      // Another listener does not count as an event source, even when the context has it.
      const Component* event = context.Find(component.eventOf);
      if (event == nullptr || event->kind == ComponentKind::Listener) {
        Fail(context.file, component.line, "listener " + component.name + " serves " + component.eventOf +
                                               ", which is not a component of " + context.name);
      }
    }
  }
  // Sorting comes last, since order holds pointers into this same list and the sort moves other
  // components under them.
  std::sort(context.components.begin(), context.components.end(),
            [](const Component& a, const Component& b) { return a.index < b.index; });
}

// The first description of a full class name becomes the reference for later contexts. Only the
// kind, the fields in their order and the text flag must agree; index, unique and after may differ
// from one context to another.
void CheckSharedClasses(const std::vector<ContextDescription>& contexts) {
  std::map<std::string, std::pair<const ContextDescription*, const Component*>, std::less<>> seen;
  for (const ContextDescription& context : contexts) {
    for (const Component& component : context.components) {
      const auto [found, added] = seen.try_emplace(component.fullName, &context, &component);
      if (added) continue;
      const Component& first = *found->second.second;
      // With both end iterators given, std::equal also returns false for lists of different
      // length.
      const bool sameFields = std::equal(first.fields.begin(), first.fields.end(), component.fields.begin(),
                                         component.fields.end(), [](const Field& a, const Field& b) {
                                           return a.name == b.name && a.type == b.type;
                                         });
      if (first.kind != component.kind || !sameFields || first.textFromValue != component.textFromValue) {
        Fail(context.file, component.line,
             component.fullName + " differs from its description in " + found->second.first->file);
      }
    }
  }
}

}  // namespace EntityGen
