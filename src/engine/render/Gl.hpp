#pragma once
// Private to the render module: the GL ES 3.0 headers and the one flag every GL call is guarded by.
#include <GLES3/gl3.h>
// The extensions header needs the core types above it.
#include <GLES2/gl2ext.h>

namespace Engine::Gl {

/// True while a GL ES 3 context is current on this thread. Without one, every drawing call is a no-op.
bool HasContext();
void SetContext(bool current);

/// Anisotropic filtering, when the driver offers it (0 without).
float MaxAnisotropy();

}  // namespace Engine::Gl
