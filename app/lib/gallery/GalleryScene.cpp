/*
 * Builds a fixed test scene and registers it with the engine under a name. The builder makes an
 * overlay canvas and a base canvas, then fills the base one row by row through small helpers that
 * create a node, place it and attach a component. World sprites, a camera and optional extra stars
 * go directly under the scene root. Positions and colours shared with the pixel tests come from
 * the gallery constants, so moving an element means changing the constant rather than the call.
 * Two small components keep the scene alive: one counts button clicks, the other restarts the
 * particles.
 */
#include "app/lib/gallery/GalleryScene.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace runway {

using namespace engine;
namespace g = gallery;

namespace {

// Counts the clicks of a button into a label.
class ClickCounter : public Component {
public:
    // Both pointers must be set before the component is enabled: OnEnable uses the button and each
    // click uses the label, without a null check.
    Button* button = nullptr;
    Text* label = nullptr;
    int clicks = 0;

protected:
    void OnEnable() override {
        // The connection is kept so that OnDisable can release it; otherwise enabling again would
        // add a second listener and count each click twice. The count itself survives a disable.
        m_click = button->AddListener([this] {
            ++clicks;
            label->text = "Clicks: " + std::to_string(clicks);
        });
    }
    void OnDisable() override { m_click.Release(); }

private:
    Connection m_click;
};

// Plays its particle system again every `period` seconds, so the gallery always shows some.
class BurstLoop : public Component {
public:
    float period = 1.5f;

protected:
    void Update() override {
        // The wait starts at zero, so the first update plays at once. It is then set to the full
        // period, not topped up, so any overshoot is dropped: with frames of 0.4 seconds and a
        // period of 1.5, bursts come 1.6 seconds apart.
        m_wait -= GetEngine().GetTime().deltaTime;
        if (m_wait > 0) return;
        m_wait = period;
        if (auto* particles = GetComponent<ParticleSystem>()) particles->Play();
    }

private:
    float m_wait = 0;
};

// The centre is relative to the parent, so a child of a placed element uses offsets from that
// element, not canvas coordinates.
Node* Place(Node* parent, const char* name, Vec2 centre, Vec2 size) {
    Node* n = parent->CreateChild(name);
    n->SetLocalPosition({centre.x, centre.y, 0});
    n->size = size;
    return n;
}

// Returns the component rather than its node, so callers can set further properties in the same
// expression or reach the node through it.
Image* AddImage(Node* parent, const char* name, Vec2 centre, Vec2 size, unsigned rgb,
                const std::string& sprite = "") {
    Node* n = Place(parent, name, centre, size);
    auto* image = n->AddComponent<Image>();
    image->color = Color::Hex(rgb);
    image->sprite = sprite;
    return image;
}

Text* AddText(Node* parent, const char* name, Vec2 centre, Vec2 size, const std::string& text, float fontSize,
              TextAlign align = TextAlign::MiddleCenter, unsigned rgb = 0xffffff) {
    Node* n = Place(parent, name, centre, size);
    auto* label = n->AddComponent<Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->alignment = align;
    label->color = Color::Hex(rgb);
    // Captions lie on top of buttons and fields, so they must let the pointer through to the
    // element behind them.
    label->raycastTarget = false;
    return label;
}

// The box is 1000 wide and centred on x 0, so the left-aligned text starts at x -500.
void SectionLabel(Node* canvas, const char* name, float y, const std::string& text) {
    AddText(canvas, name, {0, y}, {1000, 40}, text, 28, TextAlign::MiddleLeft, 0xa0a8b8);
}

void ColourRow(Node* canvas) {
    // The row is an empty node at the canvas centre, so the swatch constants, given in canvas
    // coordinates, hold unchanged for its children. It adds a step to their paths. The other rows
    // do the same.
    Node* row = Place(canvas, "Colours", {0, 0}, {0, 0});
    AddImage(row, "Red", g::RedSwatch, {120, 120}, 0xff0000);
    AddImage(row, "Green", g::GreenSwatch, {120, 120}, 0x00ff00);
    AddImage(row, "Blue", g::BlueSwatch, {120, 120}, 0x0000ff);
    AddImage(row, "AlphaBacking", g::AlphaSwatch, {120, 120}, 0x000000);
    // Only the alpha is replaced; the black backing at the same place was added first so that it
    // lies underneath. White at 0.5 over black comes to about 128 in each channel.
    AddImage(row, "HalfWhite", g::AlphaSwatch, {120, 120}, 0xffffff)->color.a = 0.5f;
    AddImage(row, "GroupBacking", g::GroupAlphaSwatch, {120, 120}, 0x000000);
    Node* group = Place(row, "HalfGroup", g::GroupAlphaSwatch, {120, 120});
    group->AddComponent<CanvasGroup>()->alpha = 0.5f;
    // The red image itself is opaque, so any darkening comes from the group's alpha. Its position
    // is zero because the group already stands on the swatch.
    AddImage(group, "Red", {0, 0}, {120, 120}, 0xff0000);
    AddImage(row, "Star", g::StarIcon, {200, 120}, 0xffffff, "gallery/star")->preserveAspect = true;
}

void FillRow(Node* canvas) {
    Node* row = Place(canvas, "Fills", {0, 0}, {0, 0});
    const Vec2 bar{g::FillWidth, g::FillHeight};
    AddImage(row, "HorizontalBacking", g::HorizontalFill, bar, g::Backing);
    Image* h = AddImage(row, "Horizontal", g::HorizontalFill, bar, g::FillGreen);
    h->fillMethod = FillMethod::Horizontal;
    h->fillOrigin = Image::OriginLeft;
    // The bar spans x -440 to -240, so the green covers -440 to -340 and the backing shows in the
    // rest.
    h->fillAmount = 0.5f;
    AddImage(row, "VerticalBacking", g::VerticalFill, bar, g::Backing);
    Image* v = AddImage(row, "Vertical", g::VerticalFill, bar, g::FillGreen);
    v->fillMethod = FillMethod::Vertical;
    v->fillOrigin = Image::OriginBottom;
    // A quarter of the 100 high bar: green from y 510 to 535, backing from there up to 610.
    v->fillAmount = 0.25f;
    const Vec2 square{g::RadialSize, g::RadialSize};
    AddImage(row, "RadialBacking", g::RadialFill, square, g::Backing);
    Image* r = AddImage(row, "Radial", g::RadialFill, square, g::FillGreen);
    r->fillMethod = FillMethod::Radial360;
    r->fillOrigin = Image::Origin360Bottom;
    r->fillClockwise = true;
    // Clockwise from the bottom the fill passes the left, the top and the right side, which leaves
    // the lower right quarter showing the backing.
    r->fillAmount = 0.75f;
    Image* panel = AddImage(row, "Sliced", g::SlicedPanel, {240, 120}, 0xffffff, "gallery/panel");
    panel->type = ImageType::Sliced;
    panel->border = {24, 24, 24, 24};
    AddText(panel->GetNode(), "Label", {0, 0}, {200, 80}, "9-slice", 30, TextAlign::MiddleCenter, 0x5b3f8c);
}

void TransformRow(Node* canvas) {
    Node* row = Place(canvas, "Transforms", {0, 0}, {0, 0});
    // Turned by 45 degrees, the square's corners reach about 71 units from its centre, so it spans
    // roughly x -451 to -309.
    AddImage(row, "Rotated", g::RotatedSquare, {100, 100}, g::Yellow)
        ->GetNode()
        ->SetLocalEulerAngles({0, 0, 45});
    // The size stays 100 and the scale makes it 150 in layout space, from x -235 to -85.
    AddImage(row, "Scaled", g::ScaledSquare, {100, 100}, g::Orange)
        ->GetNode()
        ->SetLocalScale({1.5f, 1.5f, 1});
    // The two escaped bytes are the degree sign in UTF-8.
    AddText(row, "TurnedText", g::RotatedText, {260, 60}, "Turned 30\xC2\xB0", 40)
        ->GetNode()
        ->SetLocalEulerAngles({0, 0, 30});
    // The 400 by 100 box and the 60 px text are both halved, so the label takes up 200 by 50 and
    // looks like 30 px text.
    AddText(row, "HalfSizeText", g::HalfSizeText, {400, 100}, "Half size", 60)
        ->GetNode()
        ->SetLocalScale({0.5f, 0.5f, 1});
}

void TextRow(Node* canvas) {
    Node* row = Place(canvas, "Texts", {0, 0}, {0, 0});
    const struct {
        const char* name;
        Vec2 centre;
        const char* text;
        TextAlign align;
    } boxes[] = {{"UpperLeft", g::UpperLeftBox, "Upper left", TextAlign::UpperLeft},
                 {"Middle", g::MiddleBox, "Middle", TextAlign::MiddleCenter},
                 {"LowerRight", g::LowerRightBox, "Lower right", TextAlign::LowerRight}};
    for (const auto& b : boxes) {
        Image* backing = AddImage(row, b.name, b.centre, g::AlignBoxSize, g::TextBacking);
        // The label has exactly the size of its backing, so the alignment can be judged against
        // the visible edges of the box.
        AddText(backing->GetNode(), "Label", {0, 0}, g::AlignBoxSize, b.text, 36, b.align);
    }
    AddImage(row, "WrapBacking", g::WrapBox, g::WrapBoxSize, g::TextBacking);
    AddText(row, "Wrapped", g::WrapBox, g::WrapBoxSize,
            "A longer label wraps inside its box, line after line, at the width of the box.", 34,
            TextAlign::UpperLeft);
    AddImage(row, "BestFitBacking", g::BestFitBox, g::BestFitBoxSize, g::TextBacking);
    Text* fit = AddText(row, "BestFit", g::BestFitBox, g::BestFitBoxSize, "Best fit shrinks me to fit", 60);
    // Best fit may choose a size from 10 to 60. Wrapping is off, so the text has to shrink to fit
    // the 300 wide box instead of breaking into lines.
    fit->bestFit = true;
    fit->minSize = 10;
    fit->maxSize = 60;
    fit->wrap = false;
    // The two samples share a line: this box runs from x -520 to -20 and the next from 20 to 520,
    // with their texts aligned to the outer ends.
    AddText(row, "Bold", {-270, -95}, {500, 40}, "Bold DejaVu Sans", 34, TextAlign::MiddleLeft)->bold = true;
    AddText(row, "Regular", {270, -95}, {500, 40}, "Regular DejaVu Sans", 34, TextAlign::MiddleRight);
}

void ButtonRow(Node* canvas) {
    Node* row = Place(canvas, "Buttons", {0, 0}, {0, 0});
    Image* tap = AddImage(row, "TapButton", g::TapButton, {320, 150}, 0xffffff, "gallery/button");
    auto* button = tap->GetNode()->AddComponent<Button>();
    AddText(tap->GetNode(), "Label", {0, 4}, {280, 100}, "Tap me", 44)->bold = true;
    Image* off = AddImage(row, "DisabledButton", g::DisabledButton, {320, 150}, 0xffffff, "gallery/button");
    // Uses the same picture and size as the active button, so the two differ in their state and
    // caption.
    off->GetNode()->AddComponent<Button>()->interactable = false;
    AddText(off->GetNode(), "Label", {0, 4}, {280, 100}, "Disabled", 44)->bold = true;
    // The starting text must match the format that ClickCounter writes, as it stays until the
    // first click.
    Text* clicks = AddText(row, "Clicks", {360, -210}, {300, 80}, "Clicks: 0", 40);
    auto* counter = row->AddComponent<ClickCounter>();
    counter->button = button;
    counter->label = clicks;
}

void ListRow(Node* canvas) {
    Node* row = Place(canvas, "Lists", {0, 0}, {0, 0});
    Image* viewBack = AddImage(row, "ScrollView", g::ScrollViewCentre, g::ScrollViewSize, 0x181b22);
    Node* view = viewBack->GetNode();
    auto* scroll = view->AddComponent<ScrollView>();
    Node* content = view->CreateChild("Content");
    // With the pivot at the top centre, placing the content at half the view's height (130) puts
    // its top edge on the view's top edge. The content is 80 x 12 = 960 high, which leaves 700 to
    // scroll in a view of 260.
    content->pivot = {0.5f, 1};
    content->size = {g::ScrollViewSize.x, g::RowHeight * g::RowCount};
    content->SetLocalPosition({0, g::ScrollViewSize.y / 2, 0});
    for (int i = 0; i < g::RowCount; ++i) {
        const std::string name = "Row" + std::to_string(i);
        // Rows hang down from the content's top: row 0 is centred at -40 and row 11 at -920. Each
        // is 76 high, leaving a gap of 4. Node names count from 0 and captions from 1, so Row0
        // reads "Row 1".
        Image* r = AddImage(content, name.c_str(), {0, -(float(i) + 0.5f) * g::RowHeight},
                            {540, g::RowHeight - 4}, i % 2 == 0 ? g::RowPink : g::RowBlue);
        AddText(r->GetNode(), "Label", {0, 0}, {500, 60}, "Row " + std::to_string(i + 1), 32,
                TextAlign::MiddleLeft);
    }
    scroll->content = content;
    scroll->vertical = true;
    scroll->horizontal = false;

    Image* fieldBack = AddImage(row, "NameField", g::InputFieldCentre, {360, 150}, 0xf0f0f0);
    auto* field = fieldBack->GetNode()->AddComponent<InputField>();
    field->characterLimit = 16;
    // The text and the placeholder share one box, so typed text appears where the grey hint stood.
    field->textComponent =
        AddText(fieldBack->GetNode(), "Text", {0, 0}, {320, 110}, "", 40, TextAlign::MiddleLeft, 0x202020);
    field->placeholder = AddText(fieldBack->GetNode(), "Placeholder", {0, 0}, {320, 110}, "Your name", 40,
                                 TextAlign::MiddleLeft, 0x909090);

    Image* maskBack = AddImage(row, "Mask", g::MaskCentre, g::MaskSize, g::Backing);
    // The mask clips to the backing's own 200 by 100 rectangle, so the 300 wide bar below loses 50
    // units at each end.
    maskBack->GetNode()->AddComponent<RectMask>();
    AddImage(maskBack->GetNode(), "WideBar", {0, 0}, {300, 60}, g::Cyan);
}

void WorldAndParticles(Scene& scene, Node* canvas, const GalleryOptions& options) {
    Node* cameraNode = scene.Root().CreateChild("Main Camera");
    // The camera stands back along z from the sprites, which lie at z 0.
    cameraNode->SetLocalPosition({0, 0, -10});
    auto* camera = cameraNode->AddComponent<Camera>();
    camera->orthographicSize = 5;
    camera->backgroundColor = Color::Hex(g::Background);

    // Gives 1920 / 10 = 192 layout units to a world unit. Dividing by it lets world sprites be
    // placed with layout constants: x 40 becomes about 0.21. A change of orthographicSize carries
    // through to the positions.
    const float unitsPerWorld = 1920.0f / (2 * camera->orthographicSize);
    auto worldSprite = [&](const char* name, Vec2 layout, const std::string& sprite, unsigned rgb) {
        Node* n = scene.Root().CreateChild(name);
        n->SetLocalPosition({layout.x / unitsPerWorld, layout.y / unitsPerWorld, 0});
        auto* s = n->AddComponent<SpriteRenderer>();
        s->sprite = sprite;
        s->color = Color::Hex(rgb);
        return s;
    };
    worldSprite("WorldSquare", g::WorldSquare, "", g::Orange);
    worldSprite("WorldStar", g::WorldStar, "gallery/star", 0xffffff);

    // The benchmark's load: stars scattered over the screen by a fixed sequence.
    uint32_t seed = 12345;
    // A linear congruential generator whose unsigned arithmetic wraps at 32 bits. The upper 24
    // bits are kept, which a float holds exactly, so the result is at least 0 and below 1.
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return float(seed >> 8) / float(1u << 24);
    };
    Node* crowd = options.extraSprites > 0 ? scene.Root().CreateChild("Crowd") : nullptr;
    for (int i = 0; i < options.extraSprites; ++i) {
        Node* n = crowd->CreateChild("Star" + std::to_string(i));
        // Spreads the stars over x -2.6 to 2.6 and y -4.8 to 4.8 in world units. Braces evaluate
        // from left to right, so x takes the first number and y the second.
        n->SetLocalPosition({(next() - 0.5f) * 5.2f, (next() - 0.5f) * 9.6f, 0});
        // The angle is drawn even when it is not used, so the stars keep the same positions with
        // turning on or off.
        const float angle = next() * 360;
        if (options.turnExtraSprites) n->SetLocalEulerAngles({0, 0, angle});
        auto* s = n->AddComponent<SpriteRenderer>();
        s->sprite = "gallery/star";
        s->size = {0.5f, 0.5f};
        s->sortingOrder = 1;
    }

    Node* burst = Place(canvas, "Particles", g::Particles, {10, 10});
    auto* particles = burst->AddComponent<ParticleSystem>();
    particles->burstCount = 30;
    particles->lifetimeMin = 1.2f;
    particles->lifetimeMax = 1.8f;
    particles->startSpeedMin = 30;
    particles->startSpeedMax = 90;
    particles->startSize = 22;
    particles->endSize = 4;
    particles->startColor = Color::Hex(0xffd21f);
    particles->endColor = Color::Hex(0xff5aa0).WithAlpha(0);
    particles->randomSeed = 7;
    // BurstLoop starts the system on its first update, so it must not also start by itself.
    particles->playOnEnable = false;
    burst->AddComponent<BurstLoop>();
}

} // namespace

void BuildGallery(Scene& scene, Engine&, const GalleryOptions& options) {
    // The overlay comes first in the tree but sorts above the base canvas.
    Node* overlay = Place(&scene.Root(), "Overlay", {0, 0}, {Engine::LayoutWidth, Engine::LayoutHeight});
    overlay->AddComponent<Canvas>()->sortingOrder = 5;
    AddImage(overlay, "Magenta", g::MagentaSquare, {140, 140}, g::Magenta);

    // This node's name and the row names make up the path constants in the gallery namespace;
    // renaming one here breaks lookups by those paths.
    Node* canvas = Place(&scene.Root(), "Canvas", {0, 0}, {Engine::LayoutWidth, Engine::LayoutHeight});
    canvas->AddComponent<Canvas>()->sortingOrder = 0;
    AddText(canvas, "Title", {0, 900}, {1000, 80}, "Widget gallery", 56)->bold = true;
    SectionLabel(canvas, "ColoursLabel", 820, "Colour, alpha, group alpha, SVG art");
    ColourRow(canvas);
    SectionLabel(canvas, "FillsLabel", 650, "Fills: horizontal, vertical, radial; 9-slice");
    FillRow(canvas);
    SectionLabel(canvas, "TransformsLabel", 480, "Rotation and scale");
    TransformRow(canvas);
    SectionLabel(canvas, "TextsLabel", 280, "Text: alignment, wrapping, best fit, bold");
    TextRow(canvas);
    ButtonRow(canvas);
    SectionLabel(canvas, "ListsLabel", -315, "Scroll view, input field, RectMask");
    ListRow(canvas);
    SectionLabel(canvas, "WorldLabel", -690, "Sorting order, world sprites, particles");
    AddImage(canvas, "Cyan", g::CyanSquare, {140, 140}, g::Cyan);
    WorldAndParticles(scene, canvas, options);
}

void RegisterGalleryScene(Engine& engine, const std::string& name, GalleryOptions options) {
    // The options are captured by value, so the builder does not depend on the caller's object
    // when the scene is loaded later.
    engine.Scenes().Register(name, [options](Scene& scene, Engine& e) { BuildGallery(scene, e, options); });
}

void RegisterGalleryScene(Engine& engine) {
    RegisterGalleryScene(engine, gallery::SceneName, {});
}

} // namespace runway
