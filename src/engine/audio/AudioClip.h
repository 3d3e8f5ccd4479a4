#pragma once
#include <string>

namespace engine {

// A sound asset as the game holds it: its asset name and its length. Plain data, shared
// by every backend: a backend keeps its decoded samples apart, looked up by `name`, so a
// clip loaded before the backend changed still plays on the new one.
struct AudioClip {
    // Asset name: "button" is sounds/button.wav (or .ogg) under the assets folder.
    std::string name;
    // Seconds of sound at normal speed; 0 when unknown.
    float length = 0;
    // The file it came from; "" for clips made in code (tests).
    std::string path;
};

} // namespace engine
