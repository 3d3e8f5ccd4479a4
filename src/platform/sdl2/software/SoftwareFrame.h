#pragma once
#include "platform/sdl2/software/PixelCanvas.h"

#include <SDL.h>

namespace platform::software {

// The software renderer's frame, drawn in memory we can write ourselves: a streaming
// texture of the output's size on the output renderer, and a second software renderer on
// its pixels for what SDL still draws (text, meshes, scaled copies). Our own loops and the
// inner renderer take turns on the same pixels; Finish puts the frame on the output with
// one copy.
class SoftwareFrame {
public:
    // Nothing is made unless `output` is a software renderer (Active() is false then).
    explicit SoftwareFrame(SDL_Renderer* output);
    ~SoftwareFrame();
    SoftwareFrame(const SoftwareFrame&) = delete;
    SoftwareFrame& operator=(const SoftwareFrame&) = delete;

    bool Active() const { return m_inner != nullptr; }
    // The renderer that draws into the frame (the output itself when not active).
    SDL_Renderer* Drawing() const { return m_inner ? m_inner : m_output; }

    // Starts a frame of `width` x `height` output pixels. True when the inner renderer had
    // to be made again (a new size): every texture made on the old one is gone, so caches
    // holding them must be emptied before this call (see WillRebuild).
    bool Begin(int width, int height);
    bool WillRebuild(int width, int height);
    // Our own loops' view of the frame, clipped to `clip`. Waits for the inner renderer's
    // queued drawing first.
    const PixelCanvas& Canvas(const SDL_Rect& clip);
    // The inner renderer has queued drawing since the last Canvas call.
    void Queued() { m_queued = true; }
    // Copies the frame onto the output (does not present).
    void Finish();

private:
    void Release();
    SDL_Renderer* m_output;
    SDL_Texture* m_texture = nullptr; // on the output renderer, streaming
    SDL_Surface* m_surface = nullptr; // over the texture's pixels
    SDL_Renderer* m_inner = nullptr;
    int m_w = 0, m_h = 0;
    bool m_software = false;
    bool m_locked = false;
    bool m_queued = false;
    PixelCanvas m_canvas;
};

} // namespace platform::software
