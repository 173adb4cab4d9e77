/*
 * Shows page i by placing the strip at x = -i times the page width. A drag shifts the strip
 * directly; a release or a button click chooses a page in GoToPage, and Update then eases the
 * strip there over several frames. current_ changes when the target is chosen, not when the strip
 * arrives, so quick clicks each advance from the latest target.
 */
#include "engine/ui/ScrollSnap.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Button.h"

#include <algorithm>
#include <cmath>

namespace Engine::Ui {

// Only the starting page is carried over; the copy begins with no strip, pages, buttons or
// page-changed subscribers of the original.
ScrollSnap::ScrollSnap(const ScrollSnap& other)
    : Core::Behaviour(other), IBeginDragHandler(other), IDragHandler(other), IEndDragHandler(other),
      startingPage_(other.startingPage_) {}

ScrollSnap::~ScrollSnap() { buttons_.Dispose(); }

RectTransform& ScrollSnap::content() {
    if (RectTransform* existing = content_.Get()) return *existing;
    RectTransform::Of(sceneObject());
    Core::SceneObject& strip = sceneObject().engine().CreateObject("Content");
    strip.transform().SetParent(&transform(), false);
    RectTransform& rect = RectTransform::Of(strip);
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetSize(RectTransform::Of(sceneObject()).size());
    rect.anchoredPosition({0.0f, 0.0f});
    content_ = rect;
    return rect;
}

float ScrollSnap::PageWidth() const {
    auto* own = sceneObject().GetComponent<RectTransform>();
    return own ? own->size().x : 0.0f;
}

void ScrollSnap::AddPage(Core::SceneObject& page) {
    RectTransform& strip = content();
    page.transform().SetParent(&strip.transform(), false);
    pages_.emplace_back(page);
    Layout();
}

void ScrollSnap::Layout() {
    RectTransform& strip = content();
    const Vector2 size = RectTransform::Of(sceneObject()).size();
    strip.SetSize(size);
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        Core::SceneObject* page = pages_[i].Get();
        // An empty handle still uses up its index, so the pages after it keep their places.
        if (!page) continue;
        RectTransform& rect = RectTransform::Of(*page);
        rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rect.SetSize(size);
        rect.anchoredPosition({static_cast<float>(i) * size.x, 0.0f});
    }
}

void ScrollSnap::Place(float x) { content().anchoredPosition({x, 0.0f}); }

void ScrollSnap::startingPage(int page) {
    startingPage_ = page;
    if (started_) {
        // The inner max keeps the upper bound at 0 when there are no pages, since clamp needs
        // bounds in order.
        current_ = std::clamp(page, 0, std::max(pageCount() - 1, 0));
        snapping_ = false;
        // Page 2 with a width of 300 puts the strip at -600.
        Place(-static_cast<float>(current_) * PageWidth());
        UpdateButtons(current_);
    }
}

void ScrollSnap::Start() {
    started_ = true;
    Layout();
    startingPage(startingPage_);
}

void ScrollSnap::previousButton(Button* button) {
    previous_ = button;
    SubscribeButtons();
}

void ScrollSnap::nextButton(Button* button) {
    next_ = button;
    SubscribeButtons();
}

void ScrollSnap::SubscribeButtons() {
    // Both buttons are subscribed again below, so the old subscriptions go first; otherwise
    // setting one button would make the other page twice per click.
    buttons_.Clear();
    // The callbacks hold a handle instead of this, so a click that arrives after the pager is gone
    // does nothing.
    Core::Handle<ScrollSnap> self(this);
    if (Button* previous = previous_.Get())
        buttons_.Add(previous->onClick().Subscribe([self](const Rx::Unit&) {
            if (ScrollSnap* pager = self.Get()) pager->PreviousPage();
        }));
    if (Button* next = next_.Get())
        buttons_.Add(next->onClick().Subscribe([self](const Rx::Unit&) {
            if (ScrollSnap* pager = self.Get()) pager->NextPage();
        }));
}

void ScrollSnap::UpdateButtons(int page) {
    if (Button* previous = previous_.Get()) previous->interactable(page > 0);
    // With three pages the next button goes off at page 2; with none, both are off.
    if (Button* next = next_.Get()) next->interactable(page < pageCount() - 1);
}

void ScrollSnap::GoToPage(int page, bool animate) {
    if (pageCount() == 0) return;
    const int target = std::clamp(page, 0, pageCount() - 1);
    const float x = -static_cast<float>(target) * PageWidth();
    if (animate) {
        snapping_ = true;
        snapFrom_ = content().anchoredPosition().x;
        snapTo_ = x;
        snapElapsed_ = 0;
    } else {
        snapping_ = false;
        Place(x);
    }
    // Comes after the snap is set up, so a swipe too short to change page still eases back,
    // without a report.
    if (target == current_) return;
    current_ = target;
    UpdateButtons(current_);
    // Sent last, so subscribers already see the new current page and button states.
    onPageChanged_.OnNext(current_);
}

void ScrollSnap::Update() {
    if (!snapping_) return;
    // Unscaled time keeps the snap moving while game time is slowed or paused.
    snapElapsed_ += sceneObject().engine().time().unscaledDeltaTime();
    // Capped at 1 so that a long frame cannot carry the strip past its target.
    const float t = std::min(snapElapsed_ / SnapSeconds, 1.0f);
    Place(snapFrom_ + (snapTo_ - snapFrom_) * Tween::Evaluate(Tween::Ease::OutCubic, t));
    if (t >= 1.0f) snapping_ = false;
}

void ScrollSnap::OnBeginDrag(PointerEventData&) {
    // Otherwise Update would keep pulling the strip away from the finger. A strip caught in
    // mid-snap measures the swipe from where it was caught.
    snapping_ = false;
    dragStart_ = content().anchoredPosition().x;
}

void ScrollSnap::OnDrag(PointerEventData& eventData) {
    // Screen pixels to the strip's units: divide by the pager's world scale.
    const float scale = transform().lossyScale().x;
    // Skips the move when the scale is too near zero to divide by. At a scale of 2, a 30 pixel
    // move shifts the strip by 15.
    if (!(std::fabs(scale) > 1e-6f)) return;
    Place(content().anchoredPosition().x + eventData.delta.x / scale);
}

void ScrollSnap::OnEndDrag(PointerEventData&) {
    const float width = PageWidth();
    const float moved = content().anchoredPosition().x - dragStart_;
    int target = current_;
    // With a width of 300 the threshold is 45: a strip moved by -60 goes to the next page, by 60
    // to the previous one, by -30 back. GoToPage clamps the target, so a swipe beyond either end
    // returns to the end page.
    if (moved < -width * SwipeFraction) target = current_ + 1;
    else if (moved > width * SwipeFraction) target = current_ - 1;
    GoToPage(target);
}

}  // namespace Engine::Ui
