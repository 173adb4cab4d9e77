#pragma once

#include <string_view>

namespace Ui::Framework {

// Names a window class by a key that needs only the class's declaration, so that code outside
// the windows can open a window without depending on its definition. Two keys are equal exactly
// when they name the same class.
class WindowType {
 public:
  template <class TWindow>
  [[nodiscard]] static WindowType Of() noexcept {
    return WindowType(&Tag<TWindow>, Name<TWindow>());
  }

  // The class name as the compiler spells it, for log lines.
  [[nodiscard]] std::string_view name() const noexcept { return name_; }

  friend bool operator==(const WindowType& l, const WindowType& r) noexcept { return l.key_ == r.key_; }

 private:
  WindowType(const void* key, std::string_view name) noexcept : key_(key), name_(name) {}

  template <class TWindow>
  static inline const char Tag = 0;

  template <class TWindow>
  static constexpr std::string_view Name() noexcept {
    constexpr std::string_view pretty = __PRETTY_FUNCTION__;
    constexpr std::string_view marker = "TWindow = ";
    constexpr auto start = pretty.find(marker) + marker.size();
    constexpr auto end = pretty.find_first_of(";]", start);
    return pretty.substr(start, end - start);
  }

  const void* key_;
  std::string_view name_;
};

}  // namespace Ui::Framework
