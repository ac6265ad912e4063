/*
 * Joins the layout, the pointer router and the glyph atlas behind one object. A callback in the
 * Pointers phase routes the input, Paint turns the layout's items into a draw list for each canvas
 * that shows something, and VisibleTexts and UsableControls read the same items without painting.
 * These last three refresh the shared layout first, so pointers to its items must not be kept
 * across the calls.
 */
#include "engine/ui/Ui.h"

#include "engine/render/Screen.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiPainter.h"

namespace courier {

namespace {

constexpr float kFaintestAlpha = 1.0f / 255;
constexpr float kSmallestLegibleEm = 4;  // Pixels.

/// A surface's size on the screen changes all the time, so its lettering is made in a few steps of size only.
/// 0 for a surface that cannot be seen.
float PixelsPerUnit(const Canvas& canvas) {
    if (!canvas.onSurface) return canvas.Scale();
    const auto middle = canvas.LocalToScreen({0, 0}), right = canvas.LocalToScreen({1, 0}),
               up = canvas.LocalToScreen({0, 1});
    if (!middle || !right || !up) return 0;
    const float exact = std::max(glm::distance(*middle, *right), glm::distance(*middle, *up));
    // Rounds up to half powers of two: 1.2 gives 2 to the power 0.5, about 1.41. The clamp also
    // keeps the logarithm away from 0.
    return std::exp2(std::ceil(2 * std::log2(std::clamp(exact, 0.1f, 4.0f))) / 2);
}

// `items` must hold at least one item, and all of them must belong to one canvas.
void PaintCanvas(std::span<const UiLayout::Item> items, float pixelsPerUnit, GlyphAtlas& atlas, DrawList& list) {
    const Canvas& canvas = *items.front().canvas;
    Transform2 toList;
    list.toWorld.reset();
    if (canvas.onSurface) {
        // Points on a surface stay in canvas units and this matrix places them in the world; a
        // screen canvas has its scale and origin worked into its points instead.
        list.toWorld = canvas.GetNode().WorldMatrix();
    } else {
        toList = {{pixelsPerUnit, 0}, {0, pixelsPerUnit}, *canvas.LocalToScreen({0, 0})};
    }

    UiPainter painter(list, atlas, pixelsPerUnit);
    for (const UiLayout::Item& item : items) {
        if (item.alpha < kFaintestAlpha) continue;
        std::optional<Rect> clip;
        if (item.clip && !canvas.onSurface) clip = toList.Bounds(*item.clip);
        painter.Begin(toList * item.toCanvas, item.alpha, clip);
        item.graphic->Paint(painter, item.rect);
    }
}

}  // namespace

// The router keeps a reference to `layout`, so a State must stay where it was built.
struct Ui::State {
    explicit State(World& owner) : world(owner), router(owner, layout) {}

    World& world;
    UiLayout layout;
    PointerRouter router;
    GlyphAtlas atlas;
    std::vector<DrawList> lists;  ///< Kept from frame to frame for their memory.
};

Ui::Ui(World& world) : state_(std::make_unique<State>(world)) {
    world.At(Phase::Pointers).Add(*this, [this] { state_->router.Route(tappableLayers); });
}

// Defined here because destroying the unique_ptr needs the whole of State, which the header only
// declares.
Ui::~Ui() = default;

void Ui::Register(Canvas& canvas) {
    state_->layout.Register(canvas);
}

void Ui::Register(Button& button) {
    state_->router.Register(button);
}

std::span<const DrawList> Ui::Paint() {
    state_->atlas.Trim();
    std::vector<DrawList>& lists = state_->lists;
    size_t count = 0;
    for (auto rest = state_->layout.Refresh().Items(); !rest.empty();) {
        const Canvas* canvas = rest.front().canvas;
        // The layout collects one canvas after another, so the items of a canvas form a single
        // run.
        const auto end = std::ranges::find_if(rest, [&](const UiLayout::Item& item) { return item.canvas != canvas; });
        if (const float pixelsPerUnit = PixelsPerUnit(*canvas); pixelsPerUnit > 0) {
            if (count == lists.size()) lists.emplace_back();
            PaintCanvas({rest.begin(), end}, pixelsPerUnit, state_->atlas, lists[count]);
            // A canvas that drew nothing leaves its slot to the next one.
            if (!lists[count].indices.empty()) ++count;
        }
        rest = {end, rest.end()};
    }
    return {lists.data(), count};
}

std::vector<std::string> Ui::VisibleTexts() {
    const Rect screen{Vec2(0), state_->world.Use<Screen>().size};
    std::vector<std::string> texts;
    for (const UiLayout::Item& item : state_->layout.Refresh().Items()) {
        const auto* label = dynamic_cast<const Text*>(item.graphic);
        if (!label || label->text.empty() || item.alpha * label->color.a < kFaintestAlpha) continue;
        const Rect bounds = item.toCanvas.Bounds(item.rect);
        if (item.clip && !item.clip->Overlaps(bounds)) continue;
        const auto middle = item.canvas->LocalToScreen(bounds.Center());
        // Legibility is judged by projecting a stretch of one font size: 28 units at 0.1 pixels
        // each make 2.8 pixels, too small to count.
        const auto emAbove = item.canvas->LocalToScreen(bounds.Center() + Vec2(0, label->fontSize));
        if (!middle || !emAbove || glm::distance(*middle, *emAbove) < kSmallestLegibleEm) continue;
        if (screen.Contains(*middle)) texts.push_back(label->text);
    }
    return texts;
}

std::vector<Ui::Control> Ui::UsableControls() {
    // Only what catches touches can lead to a control, and the topmost come last.
    std::vector<Control> controls;
    const NamedControl* previous = nullptr;
    for (const UiLayout::Item& item : state_->layout.Refresh().Items()) {
        if (!item.graphic->catchesTouches) continue;
        const auto* named = item.graphic->GetNode().GetInParents<NamedControl>();
        // Graphics in a row may share one control, which is then tested once for the run. An item
        // from Reach also proves that the node has the UiRect used below.
        if (!named || named == std::exchange(previous, named) || !state_->router.Reach(named->GetNode())) continue;
        std::erase_if(controls, [&](const Control& control) { return control.name == named->name; });
        controls.push_back({named->name, named->GetNode().Get<UiRect>()->ScreenBounds()});
    }
    return controls;
}

}  // namespace courier
