#pragma once
#include "engine/core/Math.h"
#include "engine/render/ImageMesh.h"

// The interface art the frame's scenes and popups draw: sprite names under assets/art/
// with their natural sizes and 9-slice borders (layout units), as assets/art/manifest.json
// lists them, and the palette the labels use with them.
namespace game::art {

struct Sprite {
    const char* name;
    engine::Vec2 size;
};

// A 9-slice sprite: `border` keeps its size when the image stretches.
struct SlicedSprite {
    const char* name;
    engine::Vec2 size;
    engine::Border border;
};

// --- full-screen backgrounds ---
inline constexpr Sprite SplashBackground{"ui/splash_bg", {1080, 1920}};
inline constexpr Sprite MenuBackground{"ui/menu_bg", {1080, 1920}};
inline constexpr Sprite LoadingBackground{"ui/loading_screen_bg", {1080, 1920}};
inline constexpr Sprite Logo{"ui/logo", {1000, 620}};

// --- panels and bars ---
inline constexpr SlicedSprite Panel{"ui/panel", {640, 640}, {90, 96, 90, 90}};
inline constexpr SlicedSprite PanelHeader{"ui/panel_header", {760, 180}, {170, 40, 170, 40}};
inline constexpr SlicedSprite TabBar{"ui/tab_bar", {1080, 230}, {64, 40, 64, 64}};
inline constexpr SlicedSprite TabSelected{"ui/tab_selected", {210, 200}, {50, 50, 50, 50}};
inline constexpr SlicedSprite ProgressBackground{"ui/progress_bg", {600, 56}, {28, 28, 28, 28}};
inline constexpr SlicedSprite ProgressFill{"ui/progress_fill", {600, 44}, {22, 22, 22, 22}};

// --- buttons ---
inline constexpr SlicedSprite ButtonPink{"ui/button_pink", {360, 140}, {52, 58, 52, 52}};
inline constexpr SlicedSprite ButtonPurple{"ui/button_purple", {360, 140}, {52, 58, 52, 52}};
inline constexpr SlicedSprite ButtonTeal{"ui/button_teal", {360, 140}, {52, 58, 52, 52}};
inline constexpr SlicedSprite ButtonGrey{"ui/button_grey", {360, 140}, {52, 58, 52, 52}};
inline constexpr Sprite CloseButton{"ui/close_button", {110, 110}};
inline constexpr Sprite BackButton{"ui/back_button", {110, 110}};
inline constexpr Sprite SettingsButton{"ui/settings_button", {110, 110}};

// --- icons ---
inline constexpr Sprite AlertIcon{"ui/alert_icon", {128, 128}};
inline constexpr Sprite Coin{"ui/coin", {96, 96}};
inline constexpr Sprite Gem{"ui/gem", {96, 96}};
inline constexpr Sprite Sparkle{"ui/sparkle", {64, 64}};
inline constexpr Sprite Star{"ui/star", {96, 96}};
inline constexpr Sprite TabMap{"ui/tab_map", {128, 128}};
inline constexpr Sprite TabStore{"ui/tab_store", {128, 128}};
inline constexpr Sprite TabTasks{"ui/tab_tasks", {128, 128}};
inline constexpr Sprite TabVote{"ui/tab_vote", {128, 128}};
inline constexpr Sprite TabProfile{"ui/tab_profile", {128, 128}};

// --- palette ---
namespace colors {
inline constexpr engine::Color Ink = engine::Color::Hex(0x3E2558);     // body text on light panels
inline constexpr engine::Color InkSoft = engine::Color::Hex(0x7A5C99); // secondary text
inline constexpr engine::Color White = engine::Color::White();
inline constexpr engine::Color Shadow = engine::Color::Hex(0x3E255866, true); // label drop shadows
inline constexpr engine::Color Dim = engine::Color::Hex(0x1C0F2B);  // popup background (alpha animated)
inline constexpr engine::Color Fade = engine::Color::Hex(0x14091F); // full-screen fade (alpha animated)
inline constexpr engine::Color TabLabel = engine::Color::Hex(0x8A6BB0);
} // namespace colors

} // namespace game::art
