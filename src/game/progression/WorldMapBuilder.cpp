#include "game/progression/WorldMapBuilder.h"

#include "engine/core/Engine.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TweenManager.h"
#include "game/progression/Camera2DController.h"
#include "game/progression/GameStartPanelOpenScript.h"
#include "game/progression/LevelContent.h"
#include "game/progression/LevelManagerScript.h"
#include "game/progression/LevelMapScript.h"
#include "game/progression/LevelPanelOpenScript.h"
#include "game/progression/MainLevelShowScript.h"
#include "game/progression/MapArt.h"
#include "game/progression/MapLabelFollowScript.h"
#include "game/progression/MapTiles.h"
#include "game/ui/Widgets.h"

#include <string>

namespace game::progression {

namespace {
using engine::Vec2;
using engine::Vec3;

// One world unit per layout unit: the camera's view is the 1080 x 1920 layout.
constexpr float CameraSize = engine::Engine::LayoutHeight / 2;
// The meadow of the map, shown only where the map does not reach.
constexpr engine::Color MapGround = engine::Color::Hex(0xDFF5D8);
// Markers draw over the map: the current level's light under every marker, the
// current marker over its neighbours.
constexpr int MapOrder = 0, LightOrder = 1, MarkerOrder = 2, FlagOrder = 3, CurrentOrder = 4;
constexpr float MarkerTapRadius = 62;
constexpr Vec3 FlagPosition{34, 44, 0};
// The current marker breathes so that it cannot be missed.
constexpr float PulseScale = 1.12f, PulseTime = 0.6f;

// City-name plates beside the markers, on the side away from the route's middle.
constexpr Vec2 PlateSize{270, 60};
constexpr float PlateOffset = 190;
constexpr Vec2 PlateNumberPosition{-100, 2};
constexpr Vec2 PlateNumberSize{60, 50};
constexpr Vec2 PlateCityPosition{28, 2};
constexpr Vec2 PlateCitySize{190, 50};

// The play control above the bottom bar, the level-list button beside it.
constexpr Vec2 PlayButtonPosition{0, -620};
constexpr Vec2 PlayButtonSize{420, 160};
constexpr Vec2 LevelBadgePosition{200, 60};
constexpr Vec2 LevelBadgeSize{96, 96};
constexpr Vec2 LevelListButtonPosition{-340, -620};
// Tap targets are at least 144 units (48 dp) on each side.
constexpr Vec2 LevelListButtonSize{150, 150};

engine::SpriteRenderer* AddSprite(engine::Node& parent, const std::string& name, const art::Sprite& sprite,
                                  int order, Vec3 position = {}) {
    engine::Node* node = parent.CreateChild(name);
    node->SetLocalPosition(position);
    auto* renderer = node->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = sprite.name;
    renderer->size = sprite.size;
    renderer->sortingOrder = order;
    return renderer;
}

LevelMapScript* BuildMarker(engine::Node& markers, int index, Vec2 position) {
    engine::Node* node = markers.CreateChild("Level" + std::to_string(index));
    node->SetLocalPosition({position.x, position.y, 0});
    auto* collider = node->AddComponent<engine::Collider2D>();
    collider->shape = engine::ColliderShape::Circle;
    collider->radius = MarkerTapRadius;
    collider->layer = MarkerLayer;
    auto* marker = node->AddComponent<LevelMapScript>();

    marker->LockedMark = AddSprite(*node, "Locked", art::MarkerLocked, MarkerOrder)->GetNode();
    engine::Node* flag = AddSprite(*node, "GreenFlag", art::MarkerDone, MarkerOrder)->GetNode();
    AddSprite(*flag, "Flag", art::MarkerFlag, FlagOrder, FlagPosition);
    marker->GreenFlag = flag;
    engine::Node* light = node->CreateChild("PointLight");
    AddSprite(*light, "Light", art::MarkerLight, LightOrder);
    AddSprite(*light, "Pin", art::MarkerCurrent, CurrentOrder);
    marker->PointLight = light;
    // Until the level manager fills it: locked.
    flag->SetActive(false);
    light->SetActive(false);
    return marker;
}

engine::Node* BuildPlate(engine::Node& canvas, LevelMapScript& marker, int index) {
    engine::Image* plate =
        widgets::AddSliced(canvas, "Plate" + std::to_string(index), art::NamePlate, {0, 0}, PlateSize, 0.9f);
    plate->raycastTarget = false;
    engine::Node& node = *plate->GetNode();
    widgets::LabelStyle numberStyle;
    numberStyle.fontSize = 34;
    numberStyle.color = art::colors::Ink;
    marker.LevelText = widgets::AddLabel(node, "Number", "", PlateNumberPosition, PlateNumberSize, numberStyle);
    widgets::LabelStyle cityStyle;
    cityStyle.fontSize = 30;
    cityStyle.bold = false;
    cityStyle.color = art::colors::InkSoft;
    cityStyle.alignment = engine::TextAlign::MiddleLeft;
    marker.CityName = widgets::AddLabel(node, "CityName", "", PlateCityPosition, PlateCitySize, cityStyle);
    return &node;
}

void AddPulse(engine::Node& pin) {
    // Started on the first frame the pin shows (tweens need the live scene).
    struct Pulse : engine::Component {
        void Start() override {
            GetEngine()
                .Tweens()
                .Scale(*GetNode(), Vec3{PulseScale, PulseScale, 1}, PulseTime)
                .SetEase(engine::Ease::InOutSine)
                .SetLoops(-1, engine::LoopType::Yoyo);
        }
    };
    pin.AddComponent<Pulse>();
}

void BuildMenuButtons(engine::Node& canvas, WorldMapParts& parts) {
    engine::Button* play =
        widgets::AddTextButton(canvas, "PlayButton", art::ButtonPink, PlayButtonPosition, PlayButtonSize, "Play", 64);
    engine::Node& playNode = *play->GetNode();
    auto* start = playNode.AddComponent<GameStartPanelOpenScript>();
    // Kept by the button's node: the connection ends with it.
    struct Listener : engine::Component {
        engine::Connection connection;
    };
    playNode.AddComponent<Listener>()->connection = play->AddListener([start] { start->GameStartPanelOpen(); });
    engine::Image* badge = widgets::AddImage(playNode, "LevelBadge", art::LevelBadge, LevelBadgePosition,
                                             LevelBadgeSize);
    badge->raycastTarget = false;
    widgets::LabelStyle badgeStyle;
    badgeStyle.fontSize = 36;
    auto* show = badge->GetNode()->AddComponent<MainLevelShowScript>();
    show->LevelText = widgets::AddLabel(*badge->GetNode(), "LevelText", "", {0, 0}, {70, 50}, badgeStyle);

    engine::Button* list = widgets::AddIconButton(canvas, "LevelListButton", art::LevelListButton,
                                                  LevelListButtonPosition, LevelListButtonSize);
    engine::Node& listNode = *list->GetNode();
    auto* opener = listNode.AddComponent<LevelPanelOpenScript>();
    listNode.AddComponent<Listener>()->connection = list->AddListener([opener] { opener->levelPanelOpen(); });
    // Both sit just above the bottom bar, which keeps to the bottom edge.
    widgets::AnchorBottom(playNode);
    widgets::AnchorBottom(listNode);
    parts.playButton = &playNode;
    parts.levelListButton = &listNode;
}

} // namespace

WorldMapParts BuildWorldMap(engine::Node& root, engine::Node& canvas) {
    WorldMapParts parts;
    LevelContentData& content = LevelContent::Instance().Data();
    const WorldMapData& mapData = content.map;

    // The picture is its tiles; the map's own renderer draws nothing (no sprite, no
    // alpha) and stands for the whole picture's extent, which bounds the camera.
    engine::Node* map = root.CreateChild("WorldMap");
    auto* mapRenderer = map->AddComponent<engine::SpriteRenderer>();
    mapRenderer->size = mapData.Size;
    mapRenderer->color = engine::Color{1, 1, 1, 0};

    // Starts over the middle of the map; the level manager's first frame glides it to
    // the current level.
    engine::Node* cameraNode = root.CreateChild("MapCamera");
    auto* camera = cameraNode->AddComponent<engine::Camera>();
    camera->orthographicSize = CameraSize;
    camera->backgroundColor = MapGround;

    BuildMapTiles(*map, mapData, camera, MapOrder);
    engine::Node* markers = map->CreateChild("Markers");

    engine::Node* labelCanvas = widgets::AddCanvas(root, "MapLabelCanvas", MapLabelCanvasOrder);
    auto* follow = labelCanvas->AddComponent<MapLabelFollowScript>();
    follow->Cam = camera;

    auto* managerNode = root.CreateChild("LevelManager");
    auto* manager = managerNode->AddComponent<LevelManagerScript>();
    manager->levelDataContainer = &content.levels;
    manager->CityName = &content.cities;
    for (size_t i = 0; i < mapData.Markers.size(); ++i) {
        const Vec2 p = mapData.Markers[i];
        LevelMapScript* marker = BuildMarker(*markers, int(i), p);
        AddPulse(*marker->PointLight->Find("Pin"));
        manager->LevelMap.push_back(marker);
        engine::Node* plate = BuildPlate(*labelCanvas, *marker, int(i));
        follow->labels.push_back({marker->GetNode(), plate, {p.x < 0 ? -PlateOffset : PlateOffset, 0}});
    }

    // Added after the map, so its edges are known when it wakes.
    auto* controller = cameraNode->AddComponent<Camera2DController>();
    controller->Cam = camera;
    controller->MapRenderer = mapRenderer;
    controller->LevelLayerMask = engine::Physics2D::LayerToMask(MarkerLayer);
    controller->ComputeMapEdges();
    cameraNode->SetLocalPosition(controller->ClampPosition({0, 0, 0}));

    parts.camera = controller;
    parts.levelManager = manager;
    BuildMenuButtons(canvas, parts);
    return parts;
}

} // namespace game::progression
