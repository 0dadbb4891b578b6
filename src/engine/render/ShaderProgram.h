#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "engine/render/GlObject.h"

#include <string>
#include <string_view>

namespace engine {

class Texture2D;
struct Transform;

/// A linked pair of shaders. Every program gets the attributes `a_position`, `a_color` and `a_texCoord`, the matrix
/// `GL_MVPMatrix`, and the texture being drawn as the sampler `GL_Texture0`.
class ShaderProgram : public Object {
public:
    enum Attribute : unsigned { Position = 0, Color = 1, TexCoord = 2 };

    /// The vertex shader of ordinary drawing. It hands `v_color` and `v_texCoord` on.
    static const std::string_view kPositionTextureColorVertex;

    /// Null, with the compiler's message in the log under `name`, when the sources do not compile or link.
    static Ref<ShaderProgram> build(const std::string& name, std::string_view vertexSource,
                                    std::string_view fragmentSource);

    explicit ShaderProgram(GlObject linked);

    /// -1 for a name that the shaders do not use; the setters ignore that location.
    int uniformLocation(const char* name) const;

    /// Makes this the current program, which the setters need.
    void use() const;
    void setProjection(const Transform& projection) const;
    void setUniform(int location, float value) const;
    void setUniform(int location, float x, float y) const;
    void setUniform(int location, float x, float y, float z) const;
    void setUniform(int location, Color4F color) const;
    /// Binds `texture` on `unit` and points the sampler there.
    void setSampler(int location, int unit, const Texture2D& texture) const;

private:
    GlObject mProgram;
    int mMatrixLocation;
};

}  // namespace engine
