#pragma once

#include "engine/render/ShaderProgram.h"
#include "engine/scene/NodeFilter.h"

namespace engine {

/// Shows a node as its negative; what is transparent stays so. Each drawing takes a pass off screen.
class InverseColorFilter : public NodeFilter {
public:
    InverseColorFilter();

    void apply(const std::function<void()>& drawNode) override;

private:
    Ref<ShaderProgram> mProgram;
};

}  // namespace engine
