/*
 * Builds the gameplay stage, with its camera, backdrop and spotlight, and the component that moves
 * the character between the stage's places. BuildStage fills a detached "Stage" node and attaches
 * it last, so the background picker has its renderer and sprite list before it is first enabled.
 * Both functions return null when they have no parent to build under.
 */
#include "game/wardrobe/rig/StageBuilder.h"

#include "engine/render/Camera.h"
#include "engine/render/CoverCameraView.h"
#include "engine/render/SpriteRenderer.h"
#include "game/match/CharacterMoveController.h"
#include "game/wardrobe/rig/BackgroundSelectManagerScript.h"

#include <string>

namespace game {

namespace {
constexpr int BackgroundCount = 4;
constexpr engine::Color SpotlightTint{1, 1, 1, 0.85f};
} // namespace

engine::Node* BuildStage(engine::Node* sceneRoot) {
    if (!sceneRoot) return nullptr;
    auto stageNode = engine::Node::Create("Stage");

    engine::Node* camNode = stageNode->CreateChild("StageCamera");
    // The stage's sprites lie at z 0 and the camera stands 10 units off that plane. The projection
    // is orthographic, so this distance does not affect their drawn size.
    camNode->SetLocalPosition({0, 0, -10});
    auto* cam = camNode->AddComponent<engine::Camera>();
    cam->orthographicSize = stage::CameraOrthographicSize;
    cam->backgroundColor = engine::Color::Hex(0x2A1840);

    // The backdrop hangs from its floor line, so the characters stay on the floor while
    // it grows to cover a taller or wider screen.
    engine::Node* bgNode = stageNode->CreateChild("Background");
    bgNode->SetLocalPosition({0, stage::FloorY, 0});
    auto* bg = bgNode->AddComponent<engine::SpriteRenderer>();
    bg->size = {engine::Engine::LayoutWidth, engine::Engine::LayoutHeight};
    // Puts the pivot on the art's floor line. With a height of 1920 it is 1 - 1350 / 1920, about
    // 0.297 from the bottom; the node stands at y -390, so the picture spans -960 to 960 and fills
    // the layout.
    bg->pivot = {0.5f, 1 - stage::FloorFromTop / engine::Engine::LayoutHeight};
    bgNode->AddComponent<engine::CoverCameraView>();
    bg->sortingOrder = stage::BackgroundOrder;
    bg->sprite = "stage/background_0";
    auto* picker = bgNode->AddComponent<BackgroundSelectManagerScript>();
    picker->Background = bg;
    // Makes the names background_0 to background_3; BackgroundCount has to match the art that
    // exists.
    for (int i = 0; i < BackgroundCount; ++i)
        picker->BackgroundSprites.push_back("stage/background_" + std::to_string(i));

    engine::Node* lightNode = stageNode->CreateChild("Spotlight");
    lightNode->SetLocalPosition(stage::SpotlightPosition);
    auto* light = lightNode->AddComponent<engine::SpriteRenderer>();
    light->sprite = stage::SpotlightSprite;
    light->size = stage::SpotlightSize;
    light->color = SpotlightTint;
    light->sortingOrder = stage::SpotlightOrder;

    return sceneRoot->AddChild(std::move(stageNode));
}

CharacterMoveController* AddCharacterMover(engine::Node* parent, engine::Node* character) {
    if (!parent) return nullptr;
    auto* mover = parent->CreateChild("CharacterMover")->AddComponent<CharacterMoveController>();
    // The character is stored as given, without a null check here. RivalPosition is not among the
    // places handed over, as this mover handles one character.
    mover->Character = character;
    mover->DefaultPosition = stage::DefaultPosition;
    mover->PreviewPosition = stage::PreviewPosition;
    mover->MakeupPosition = stage::MakeupPosition;
    mover->ResultShowPosition = stage::ResultShowPosition;
    mover->SingleResultShowPosition = stage::SingleResultShowPosition;
    return mover;
}

} // namespace game
