/*
 * Gives OpenGL names owners that can be moved but not copied, with helpers for textures, vertex
 * inputs and buffers. The `GlNames` functions bring the differing GL calls to one shape, so that
 * they can serve as template arguments. The helpers work through GL's current bindings:
 * `BindTexture` comes before `SetSampling`, and a vertex array and an array buffer are bound
 * before `SetAttribute`.
 */
#pragma once

#include <utility>

#include <epoxy/gl.h>

/// Owns one OpenGL name. Made and destroyed only while the context is current.
template <void (*Make)(GLuint&), void (*Release)(GLuint)>
class GlObject {
public:
    // A default-made object already holds a name; only one that was moved from holds 0.
    GlObject() { Make(_name); }
    ~GlObject() {
        if (_name) Release(_name);
    }
    // Leaves 0 behind, which the destructor skips, so that each name is released once.
    GlObject(GlObject&& other) noexcept : _name(std::exchange(other._name, 0)) {}
    // The name held until now passes to `other` and is released when that is destroyed, not here.
    GlObject& operator=(GlObject&& other) noexcept {
        std::swap(_name, other._name);
        return *this;
    }

    // Lends the name to GL calls; ownership stays here.
    operator GLuint() const { return _name; }

private:
    GLuint _name = 0;
};

namespace GlNames {

inline void MakeBuffer(GLuint& name) { glGenBuffers(1, &name); }
inline void ReleaseBuffer(GLuint name) { glDeleteBuffers(1, &name); }
inline void MakeTexture(GLuint& name) { glGenTextures(1, &name); }
inline void ReleaseTexture(GLuint name) { glDeleteTextures(1, &name); }
inline void MakeVertexArray(GLuint& name) { glGenVertexArrays(1, &name); }
inline void ReleaseVertexArray(GLuint name) { glDeleteVertexArrays(1, &name); }
inline void MakeFramebuffer(GLuint& name) { glGenFramebuffers(1, &name); }
inline void ReleaseFramebuffer(GLuint name) { glDeleteFramebuffers(1, &name); }
inline void MakeRenderbuffer(GLuint& name) { glGenRenderbuffers(1, &name); }
inline void ReleaseRenderbuffer(GLuint name) { glDeleteRenderbuffers(1, &name); }
inline void MakeProgram(GLuint& name) { name = glCreateProgram(); }
inline void ReleaseProgram(GLuint name) { glDeleteProgram(name); }

}  // namespace GlNames

using GlBuffer = GlObject<GlNames::MakeBuffer, GlNames::ReleaseBuffer>;
using GlTexture = GlObject<GlNames::MakeTexture, GlNames::ReleaseTexture>;
using GlVertexArray = GlObject<GlNames::MakeVertexArray, GlNames::ReleaseVertexArray>;
using GlFramebuffer = GlObject<GlNames::MakeFramebuffer, GlNames::ReleaseFramebuffer>;
using GlRenderbuffer = GlObject<GlNames::MakeRenderbuffer, GlNames::ReleaseRenderbuffer>;
using GlProgram = GlObject<GlNames::MakeProgram, GlNames::ReleaseProgram>;

/// Each sampler of the shaders has a unit to itself.
enum class TextureUnit { Main, Matrices, Shadow, LightMap, Grain };

// Leaves the unit active, so that uploads and sampling calls that follow reach this texture.
inline void BindTexture(TextureUnit unit, GLuint texture) {
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    glBindTexture(GL_TEXTURE_2D, texture);
}

/// For the texture bound last.
inline void SetSampling(GLint minify, GLint magnify, GLint wrap) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, minify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, magnify);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

/// Feeds a shader input from the array buffer bound last. Bytes are scaled to 0..1 when `normalised`.
inline void SetAttribute(GLuint location, GLint size, GLenum type, size_t stride, size_t offset,
                         bool normalised = false) {
    glEnableVertexAttribArray(location);
    // With an array buffer bound, the last argument is a byte offset into it, not an address. The
    // shader receives floats: a byte of 255 arrives as 1 when normalised, otherwise as 255.
    glVertexAttribPointer(location, size, type, normalised, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}

// Replaces the buffer's whole store and leaves it bound. The items must lie in one contiguous
// block; an empty range is fine, as `sizeof` does not evaluate its operand.
template <class Range>
void FillBuffer(GLenum target, GLuint buffer, const Range& items, GLenum usage = GL_STREAM_DRAW) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(*items.data())), items.data(), usage);
}

inline void SetCapability(GLenum capability, bool isOn) { (isOn ? glEnable : glDisable)(capability); }
