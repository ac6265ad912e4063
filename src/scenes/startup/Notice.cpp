/*
 * Shows a hidden plate for a few seconds of real time. AddNotice builds the plate and switches it
 * off, and puts the Notice on the canvas, which stays active while the plate comes and goes.
 */
#include "scenes/startup/Notice.h"

#include "scenes/ui/PopIn.h"
#include "scenes/ui/Widgets.h"

namespace courier {

void Notice::Show() {
    // The earlier routine must stop first, or its end would hide the plate too soon.
    lingering_.Stop();
    // Off and on again, so that a plate already showing is activated afresh.
    plate->SetActive(false);
    lingering_ = StartRoutine(Linger());
}

Routine Notice::Linger() {
    plate->SetActive(true);
    co_await RealSeconds(seconds);
    plate->SetActive(false);
}

Notice& AddNotice(Node& canvas, std::string symbol, std::string text) {
    Node& plate = AddPanel(canvas, {Anchor::kTop, {0, -16}, {660, 72}}, Palette::kAmber, Style::kPill).GetNode();
    AddIcon(plate, std::move(symbol), {Anchor::kLeft, {28, 0}, Vec2(40)}, Palette::kPanel);
    AddLabel(plate, std::move(text), {Anchor::kRight, {-28, 0}, {552, 48}}, Style::kBodySize, Palette::kPanel);
    plate.Add<PopIn>();
    plate.SetActive(false);

    auto& notice = canvas.Add<Notice>();
    notice.plate = plate;
    return notice;
}

}  // namespace courier
