#pragma once

#include "engine/rx/IObservable.h"
#include "engine/rx/Subject.h"
#include "engine/ui/Graphic.h"

#include <memory>
#include <string>

namespace Engine::Ui {

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

// A line (or lines) of text laid in the rectangle by the alignment; the font size is in canvas
// units. Setting a different text announces it (what a text filled in from a pattern listens
// to); a copy has no listeners of its own.
class Text final : public Graphic {
public:
    Text() = default;
    Text(const Text& other)
        : Graphic(other), text_(other.text_), fontSize_(other.fontSize_), alignment_(other.alignment_),
          bold_(other.bold_) {}

    [[nodiscard]] const std::string& text() const noexcept { return text_; }
    void text(std::string value) {
        if (value == text_) return;
        text_ = std::move(value);
        if (textChanged_) textChanged_->OnNext(Rx::Unit{});
    }
    // Sent after every change of the text, while the widget lives.
    [[nodiscard]] Rx::IObservable<Rx::Unit> TextChanged() {
        if (!textChanged_) textChanged_ = std::make_shared<Rx::Subject<Rx::Unit>>();
        return textChanged_->AsObservable();
    }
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
    std::shared_ptr<Rx::Subject<Rx::Unit>> textChanged_;
};

}  // namespace Engine::Ui
