/*
 * Compiles and links shader pairs and sets their uniforms. build attaches both shaders, fixes the
 * attribute locations and links, and gives a ShaderProgram only when each step succeeded. The
 * setters act on whichever program is current, so use has to come first. Since every program built
 * here has the same attribute locations, one description of the vertices serves them all.
 */
#include "engine/render/ShaderProgram.h"

#include "engine/base/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/render/Transform.h"

#include <GLES2/gl2.h>
#include <algorithm>

namespace engine {
namespace {

/// Whether compiling or linking went well; if not, logs the driver's message as one line.
bool succeeded(const std::string& name, GLuint object, GLenum status, PFNGLGETSHADERIVPROC getValue,
               PFNGLGETSHADERINFOLOGPROC getLog) {
    // Should the query itself fail, this value stays and counts as failure.
    GLint value = GL_FALSE;
    getValue(object, status, &value);
    if (value == GL_TRUE) return true;

    // A longer message is cut to 1023 characters and the terminating zero.
    char message[1024] = "";
    getLog(object, sizeof message, nullptr, message);
    std::replace(std::begin(message), std::end(message), '\n', ' ');
    log("%s: the shader cannot be built: %s", name.c_str(), message);
    return false;
}

bool attachShader(const GlObject& program, const std::string& name, GLenum type, std::string_view source) {
    // This handle ends with the function, but OpenGL keeps a shader that is attached to a program
    // even after its deletion, so build can still link it.
    const GlObject shader = GlObject::shader(type);
    const char* text = source.data();
    // The length is passed because a string_view need not end in a zero.
    const auto length = static_cast<GLint>(source.size());
    glShaderSource(shader.name(), 1, &text, &length);
    glCompileShader(shader.name());
    glAttachShader(program.name(), shader.name());
    return succeeded(name, shader.name(), GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog);
}

}  // namespace

// Positions arrive as three floats and OpenGL sets the missing w to 1; with w at 0 the translation
// in the matrix's last column would have no effect.
const std::string_view ShaderProgram::kPositionTextureColorVertex = R"(
    attribute vec4 a_position;
    attribute vec4 a_color;
    attribute vec2 a_texCoord;
    uniform mat4 GL_MVPMatrix;
    varying lowp vec4 v_color;
    varying highp vec2 v_texCoord;

    void main() {
        gl_Position = GL_MVPMatrix * a_position;
        v_color = a_color;
        v_texCoord = a_texCoord;
    }
)";

Ref<ShaderProgram> ShaderProgram::build(const std::string& name, std::string_view vertexSource,
                                        std::string_view fragmentSource) {
    GlObject program = GlObject::program();
    if (!attachShader(program, name, GL_VERTEX_SHADER, vertexSource)) return nullptr;
    if (!attachShader(program, name, GL_FRAGMENT_SHADER, fragmentSource)) return nullptr;

    // Locations bound by name take effect at the next link, so these calls must precede
    // glLinkProgram.
    glBindAttribLocation(program.name(), Position, "a_position");
    glBindAttribLocation(program.name(), Color, "a_color");
    glBindAttribLocation(program.name(), TexCoord, "a_texCoord");
    glLinkProgram(program.name());
    if (!succeeded(name, program.name(), GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog)) return nullptr;
    return makeRef<ShaderProgram>(std::move(program));
}

// mProgram is declared before mMatrixLocation and so is initialised first, which uniformLocation
// relies on.
ShaderProgram::ShaderProgram(GlObject linked)
    : mProgram(std::move(linked)), mMatrixLocation(uniformLocation("GL_MVPMatrix")) {}

int ShaderProgram::uniformLocation(const char* name) const { return glGetUniformLocation(mProgram.name(), name); }

void ShaderProgram::use() const { glUseProgram(mProgram.name()); }

void ShaderProgram::setProjection(const Transform& projection) const {
    // Each inner row is a column of the matrix, giving x' = a * x + c * y + tx and y' = b * x + d
    // * y + ty. OpenGL ES 2 accepts only GL_FALSE for transposing, so the order has to be right
    // here.
    const GLfloat columns[4][4] = {{projection.a, projection.b, 0, 0},
                                   {projection.c, projection.d, 0, 0},
                                   {0, 0, 1, 0},
                                   {projection.tx, projection.ty, 0, 1}};
    glUniformMatrix4fv(mMatrixLocation, 1, GL_FALSE, &columns[0][0]);
}

void ShaderProgram::setUniform(int location, float value) const { glUniform1f(location, value); }

void ShaderProgram::setUniform(int location, float x, float y) const { glUniform2f(location, x, y); }

void ShaderProgram::setUniform(int location, float x, float y, float z) const { glUniform3f(location, x, y, z); }

void ShaderProgram::setUniform(int location, Color4F color) const {
    glUniform4f(location, color.r, color.g, color.b, color.a);
}

// A sampler's value is the number of a unit, not the name of a texture. `unit` stays the active
// one afterwards.
void ShaderProgram::setSampler(int location, int unit, const Texture2D& texture) const {
    texture.bind(unit);
    glUniform1i(location, unit);
}

}  // namespace engine
