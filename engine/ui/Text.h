#pragma once

#include "engine/ui/Graphic.h"

#include <string>

namespace Engine::Ui {

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

// A line (or lines) of text laid in the rectangle by the alignment; the font size is in canvas
// units.
class Text final : public Graphic {
public:
    Text() = default;
    Text(const Text&) = default;

    [[nodiscard]] const std::string& text() const noexcept { return text_; }
    void text(std::string value) { text_ = std::move(value); }
    [[nodiscard]] int fontSize() const noexcept { return fontSize_; }
    void fontSize(int value) noexcept { fontSize_ = value; }
    [[nodiscard]] TextAnchor alignment() const noexcept { return alignment_; }
    void alignment(TextAnchor value) noexcept { alignment_ = value; }
    [[nodiscard]] bool bold() const noexcept { return bold_; }
    void bold(bool value) noexcept { bold_ = value; }

    [[nodiscard]] std::shared_ptr<Core::Component> Clone() const override { return std::make_shared<Text>(*this); }

private:
    std::string text_;
    int fontSize_ = 32;
    TextAnchor alignment_ = TextAnchor::MiddleCenter;
    bool bold_ = false;
};

}  // namespace Engine::Ui
