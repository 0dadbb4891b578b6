/*
 * Creates OpenGL objects and pairs each name with the function that deletes it.
 */
#include "engine/render/GlObject.h"

#include <GLES2/gl2.h>

namespace engine {
namespace {

GLuint generated(void (*generate)(GLsizei, GLuint*)) {
    GLuint name = 0;
    generate(1, &name);
    return name;
}

}  // namespace

GlObject GlObject::texture() {
    // glDeleteTextures wants a count and an array, so a lambda without captures fits it to
    // Destroy.
    return {generated(glGenTextures), [](GLuint name) { glDeleteTextures(1, &name); }};
}

GlObject GlObject::buffer() {
    return {generated(glGenBuffers), [](GLuint name) { glDeleteBuffers(1, &name); }};
}

GlObject GlObject::framebuffer() {
    return {generated(glGenFramebuffers), [](GLuint name) { glDeleteFramebuffers(1, &name); }};
}

// glDeleteProgram already takes a single name and needs no wrapper.
GlObject GlObject::program() { return {glCreateProgram(), glDeleteProgram}; }

GlObject GlObject::shader(unsigned type) { return {glCreateShader(type), glDeleteShader}; }

}  // namespace engine
