#pragma once
#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace engine {

// A component that draws itself inside a canvas (interface particle bursts, for example).
// Derive a Component from it as well; while the component is enabled and its node active,
// the canvas walk calls AppendCanvasDraw at the node's place in tree order, inside the
// clips active there.
class ICanvasDrawable {
public:
    virtual ~ICanvasDrawable() = default;
    // `nodeToLayout`: the node's full world transform (local rectangle coordinates to
    // layout space). `alpha`: the product of the canvas groups above, to multiply into
    // the colours. Append commands to `out`; never remove any.
    virtual void AppendCanvasDraw(const Mat4& nodeToLayout, float alpha, DrawList& out) = 0;
};

} // namespace engine
