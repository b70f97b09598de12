#pragma once
// Private to the render module: the GL ES 3.0 headers and the one flag every GL call is guarded by.
#include <GLES3/gl3.h>
// The extensions header needs the core types above it.
#include <GLES2/gl2ext.h>
#include <cstdint>

namespace Engine::Gl {

/// True while a GL ES 3 context is current on this thread. Without one, every drawing call is a no-op.
bool HasContext();
void SetContext(bool current);

/// Anisotropic filtering, when the driver offers it (0 without).
float MaxAnisotropy();

/// GL objects made and not yet deleted, kept by the calls below, so a leak shows as a count that grows.
void CountMade(int count);
void CountFreed(int count);
int64_t LiveObjects();

}  // namespace Engine::Gl

// Every call that makes or deletes a GL object counts it, wherever it is written: a new call site cannot be
// missed. Deleting name 0 deletes nothing, so it is not counted.
#define MORWICK_GL_MADE(call, n) (::Engine::Gl::CountMade(n), call)
#define glGenTextures(n, ids) MORWICK_GL_MADE(glGenTextures(n, ids), n)
#define glGenBuffers(n, ids) MORWICK_GL_MADE(glGenBuffers(n, ids), n)
#define glGenVertexArrays(n, ids) MORWICK_GL_MADE(glGenVertexArrays(n, ids), n)
#define glGenFramebuffers(n, ids) MORWICK_GL_MADE(glGenFramebuffers(n, ids), n)
#define glGenRenderbuffers(n, ids) MORWICK_GL_MADE(glGenRenderbuffers(n, ids), n)
#define glCreateShader(stage) MORWICK_GL_MADE(glCreateShader(stage), 1)
#define glCreateProgram() MORWICK_GL_MADE(glCreateProgram(), 1)
#define MORWICK_GL_FREED(call, n, ids) (::Engine::Gl::CountFreed(::Engine::Gl::Detail::Named(n, ids)), call)
#define glDeleteTextures(n, ids) MORWICK_GL_FREED(glDeleteTextures(n, ids), n, ids)
#define glDeleteBuffers(n, ids) MORWICK_GL_FREED(glDeleteBuffers(n, ids), n, ids)
#define glDeleteVertexArrays(n, ids) MORWICK_GL_FREED(glDeleteVertexArrays(n, ids), n, ids)
#define glDeleteFramebuffers(n, ids) MORWICK_GL_FREED(glDeleteFramebuffers(n, ids), n, ids)
#define glDeleteRenderbuffers(n, ids) MORWICK_GL_FREED(glDeleteRenderbuffers(n, ids), n, ids)
#define glDeleteShader(id) MORWICK_GL_FREED(glDeleteShader(id), 1, &(id))
#define glDeleteProgram(id) MORWICK_GL_FREED(glDeleteProgram(id), 1, &(id))

namespace Engine::Gl::Detail {
/// How many of `ids` name an object.
inline int Named(GLsizei count, const GLuint* ids) {
    int named = 0;
    for (GLsizei i = 0; i < count; ++i) named += ids[i] != 0 ? 1 : 0;
    return named;
}
}  // namespace Engine::Gl::Detail
