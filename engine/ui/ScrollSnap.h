#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/IObservable.h"
#include "engine/rx/Subject.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

#include <vector>

namespace Engine::Ui {



// A horizontal pager: pages side by side in a content strip, one filling the pager's own
// rectangle at a time. A swipe drags the strip; on release it snaps to the next or previous
// page when the strip moved more than SwipeFraction of a page, else back. The previous and next
// buttons page too and are made usable only where there is a page to go to. The page-changed
// stream reports the newly selected page (0-based, in the order pages were added) after a
// swipe or a button; the starting page is shown without a report when the pager starts.
// The pager needs a raycast target on its object (a transparent image) to be swiped.
class ScrollSnap final : public Core::Behaviour, public IBeginDragHandler, public IDragHandler, public IEndDragHandler {
public:
    static constexpr float SwipeFraction = 0.15f;
    static constexpr float SnapSeconds = 0.25f;

    ScrollSnap() = default;
    ScrollSnap(const ScrollSnap& other);
    ~ScrollSnap() override;

    // The strip the pages are placed in; made on first use as a child named "Content".
    [[nodiscard]] RectTransform& content();
    // Appends a page as the last one.
    void AddPage(Core::SceneObject& page);
    [[nodiscard]] int pageCount() const noexcept { return static_cast<int>(pages_.size()); }
    [[nodiscard]] int currentPage() const noexcept { return current_; }

    [[nodiscard]] int startingPage() const noexcept { return startingPage_; }
    // Shown at start; once started, shown at once (without a report).
    void startingPage(int page);

    void previousButton(Button* button);
    void nextButton(Button* button);
    // Makes the previous button usable when page > 0 and the next one when a page follows.
    void UpdateButtons(int page);

    // Snaps to the page (clamped), animated or at once; reports it when it differs.
    void GoToPage(int page, bool animate = true);
    void NextPage() { GoToPage(current_ + 1); }
    void PreviousPage() { GoToPage(current_ - 1); }

    [[nodiscard]] Rx::IObservable<int> onPageChanged() const { return onPageChanged_.AsObservable(); }
    [[nodiscard]] bool isSnapping() const noexcept { return snapping_; }

    void Start() override;
    void Update() override;
    void OnDestroy() override { buttons_.Clear(); }
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;

    [[nodiscard]] std::shared_ptr<Core::Component> Clone() const override { return std::make_shared<ScrollSnap>(*this); }

private:
    [[nodiscard]] float PageWidth() const;
    void Layout();
    void Place(float x);
    void SubscribeButtons();

    Core::Handle<RectTransform> content_;
    std::vector<Core::Handle<Core::SceneObject>> pages_;
    int startingPage_ = 0;
    int current_ = 0;
    bool started_ = false;
    Core::Handle<Button> previous_;
    Core::Handle<Button> next_;
    Rx::CompositeDisposable buttons_;
    bool snapping_ = false;
    float snapFrom_ = 0;
    float snapTo_ = 0;
    float snapElapsed_ = 0;
    float dragStart_ = 0;
    Rx::Subject<int> onPageChanged_;
};

}  // namespace Engine::Ui
