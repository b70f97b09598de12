/*
 * Gathers the interface's quads into as few draw calls as their overlaps allow and draws them with
 * one shared set of GL buffers. DrawInterface runs the passes, whose BeginList and AddQuad calls
 * fill the active batch, and then flushes it to the screen. RenderInto makes its own batch active
 * while its callback runs and flushes that into a texture at once. Changes to the passes made
 * during the loop take full effect after it: removed ones are emptied and erased later, new ones
 * wait in a second list.
 */
#include "engine/render/InterfaceBatch.hpp"

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/platform/Screen.hpp"
#include "engine/render/DriverAllocations.hpp"
#include "engine/render/Gl.hpp"
#include "engine/render/InterfaceDraw.hpp"
#include "engine/render/Pipeline.hpp"
#include "engine/render/ShaderLibrary.hpp"
#include "engine/render/Texture.hpp"

namespace Engine {

namespace {

struct Pass {
    int id;
    int order;
    // Null marks a removed pass, which DrawInterface skips and then erases.
    std::function<void()> run;
};

struct List {
    Matrix4 toClip;
    bool depthTest;
};

/// The extent of quads in their list's plane. A quad off that plane gets the whole plane, so that nothing
/// is ever drawn out of order past it.
struct Bounds {
    float minX, minY, maxX, maxY;
    // The comparisons are strict, so quads that only share an edge do not overlap: x ranges 0 to
    // 10 and 10 to 20 fail on 10 < 10.
    bool Overlaps(const Bounds& other) const {
        return minX < other.maxX && other.minX < maxX && minY < other.maxY && other.minY < maxY;
    }
    void Add(const Bounds& other) {
        minX = std::min(minX, other.minX);
        minY = std::min(minY, other.minY);
        maxX = std::max(maxX, other.maxX);
        maxY = std::max(maxY, other.maxY);
    }
};

/// A run of quads drawn with one call: same list, texture and clip. Its quads are chained through
/// `Batch::nextQuad` in the order they were added, and laid out one after another when the batch is drawn.
struct Run {
    int list;
    // A GL name; 0 means plain colour, for which Flush binds the white texture.
    uint32_t texture;
    std::optional<ClipRect> clip;
    // An index in the order added, until LayOutRuns replaces it with the place in the laid out
    // vertices.
    int firstQuad;
    int lastQuad;
    int quadCount;
    Bounds bounds;
};

struct Batch {
    std::vector<InterfaceVertex> vertices;  ///< Four per quad, in the order added.
    std::vector<int> nextQuad;              ///< The next quad of the same run, or -1.
    std::vector<Bounds> quadBounds;
    std::vector<List> lists;
    std::vector<Run> runs;
    void Clear() {
        vertices.clear();
        nextQuad.clear();
        quadBounds.clear();
        lists.clear();
        runs.clear();
    }
};

// Shared by the screen batch and RenderInto. `vertexCapacity` counts bytes and `indexQuads` counts
// quads; both only grow until ReleaseInterface resets them.
struct Device {
    GLuint vertexArray = 0, vertexBuffer = 0, indexBuffer = 0;
    size_t vertexCapacity = 0;
    int indexQuads = 0;
} device;

std::vector<Pass> passes;
std::vector<Pass> added;  ///< Passes added while the passes run; they join after.
bool running = false;
int nextPassId = 1;

void SortPasses() {
    // The sort is stable, so passes of equal order run in the order they were added.
    std::stable_sort(passes.begin(), passes.end(), [](const Pass& a, const Pass& b) { return a.order < b.order; });
}
Batch frameBatch;
// Where BeginList and AddQuad write; RenderInto redirects it while its callback runs.
Batch* active = &frameBatch;
int lastQuads = 0;

Bounds QuadBounds(const std::array<InterfaceVertex, 4>& corners) {
    constexpr float far = std::numeric_limits<float>::max();
    // Starts inside out, so the first corner sets all four sides.
    Bounds bounds{far, far, -far, -far};
    for (const InterfaceVertex& corner : corners) {
        if (corner.position.z != 0.0f) return {-far, -far, far, far};
        bounds.Add({corner.position.x, corner.position.y, corner.position.x, corner.position.y});
    }
    return bounds;
}

/// True when a quad of `run` overlaps `bounds`. Quads far apart share a run, so its extent alone says little.
bool Covers(const Batch& batch, const Run& run, const Bounds& bounds) {
    if (!run.bounds.Overlaps(bounds)) return false;
    for (int quad = run.firstQuad; quad >= 0; quad = batch.nextQuad[static_cast<size_t>(quad)]) {
        if (batch.quadBounds[static_cast<size_t>(quad)].Overlaps(bounds)) return true;
    }
    return false;
}

bool SameClip(const std::optional<ClipRect>& a, const std::optional<ClipRect>& b) {
    // No clip matches only no clip, even if the other rectangle would cover the whole target.
    if (a.has_value() != b.has_value()) return false;
    return !a || (a->x == b->x && a->y == b->y && a->width == b->width && a->height == b->height);
}

// Makes the objects on first use, then grows the index buffer when `quads` exceeds what it covers.
// Vertex storage is left to Flush.
void EnsureDevice(int quads) {
    if (!device.vertexArray) {
        glGenVertexArrays(1, &device.vertexArray);
        glGenBuffers(1, &device.vertexBuffer);
        glGenBuffers(1, &device.indexBuffer);
        glBindVertexArray(device.vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, device.vertexBuffer);
        // The vertex array remembers this index buffer and the attribute pointers, but not the
        // array buffer binding, so Flush binds the vertex buffer again before it uploads.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, device.indexBuffer);
        constexpr GLsizei stride = sizeof(InterfaceVertex);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(InterfaceVertex, position)));
        glEnableVertexAttribArray(2);
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(InterfaceVertex, uv)));
        glEnableVertexAttribArray(4);
        glVertexAttribPointer(4, 4, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(offsetof(InterfaceVertex, color)));
        glBindVertexArray(0);
    }
    if (quads > device.indexQuads) {
        // At least doubles, so an interface that grows slowly seldom rebuilds the indices: the
        // first quad makes room for 1024, and the 1025th raises that to 2048.
        const int capacity = std::max(quads, std::max(1024, device.indexQuads * 2));
        std::vector<uint32_t> indices(static_cast<size_t>(capacity) * 6);
        for (uint32_t q = 0; q < static_cast<uint32_t>(capacity); ++q) {
            // The pattern depends on the quad's number alone, so it serves every batch. Quad 1
            // gets the triangles 4, 5, 6 and 4, 6, 7.
            const uint32_t v = q * 4;
            const uint32_t quad[6] = {v, v + 1, v + 2, v, v + 2, v + 3};
            std::copy(quad, quad + 6, indices.begin() + q * 6);
        }
        // The index buffer binding belongs to the vertex array, so that must be bound for the
        // upload to reach our buffer.
        glBindVertexArray(device.vertexArray);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)),
                     indices.data(), GL_STATIC_DRAW);
        glBindVertexArray(0);
        device.indexQuads = capacity;
    }
}

/// Draws a batch into the bound framebuffer of `width` x `height`; into a texture, rows run from the top.
/// Lays each run's quads out one after another, runs in order, so that a run is one range of indices.
/// Returns the vertices to upload; each run's `firstQuad` then indexes them.
const std::vector<InterfaceVertex>& LayOutRuns(Batch& batch) {
    // Kept between calls for its capacity, so the returned reference holds its contents only until
    // the next call.
    static std::vector<InterfaceVertex> laidOut;
    laidOut.clear();
    for (Run& run : batch.runs) {
        const int first = static_cast<int>(laidOut.size() / 4);
        for (int quad = run.firstQuad; quad >= 0; quad = batch.nextQuad[static_cast<size_t>(quad)]) {
            const auto corners = batch.vertices.begin() + static_cast<std::ptrdiff_t>(quad) * 4;
            laidOut.insert(laidOut.end(), corners, corners + 4);
        }
        // With quads 0 and 2 in the first run and 1 in the second, the order becomes 0, 2, 1 and
        // the runs start at 0 and 2. This overwrites the head of the chain, so a batch is laid out
        // once and then has to be cleared.
        run.firstQuad = first;
    }
    return laidOut;
}

// The caller binds the framebuffer first. A null `stats` leaves the draws uncounted, as RenderInto
// wants. On the way out, scissor and blending are off, and depth testing and depth writes are on,
// for whatever draws next.
void Flush(Batch& batch, int width, int height, bool intoTexture, FrameStats* stats) {
    if (batch.runs.empty()) return;
    Detail::Program* program = Detail::GetProgram("interface", 0);
    if (!program) return;
    const std::vector<InterfaceVertex>& vertices = LayOutRuns(batch);
    const int quads = static_cast<int>(vertices.size() / 4);
    EnsureDevice(quads);
    glBindVertexArray(device.vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, device.vertexBuffer);
    const size_t bytes = vertices.size() * sizeof(InterfaceVertex);
    // The storage is replaced only when the data outgrows it; smaller batches overwrite the front
    // of it.
    if (bytes > device.vertexCapacity) {
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), vertices.data(), GL_STREAM_DRAW);
        device.vertexCapacity = bytes;
    } else {
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), vertices.data());
    }
    glUseProgram(program->id);
    Detail::ResetDrawCache();
    glUniform1f(program->Location(Detail::Std::OutputSrgb), intoTexture ? 0.0f : 1.0f);
    glViewport(0, 0, width, height);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Alpha takes ONE for its source so that coverage adds up in a texture: 0.5 over an empty
    // pixel stays 0.5, where SRC_ALPHA would square it to 0.25.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    glActiveTexture(GL_TEXTURE1);
    // Negating y in clip space puts the top of the interface into the texture's first row. It also
    // reverses the winding, which is harmless with culling off.
    const Matrix4 flip = glm::scale(Matrix4(1.0f), Vector3(1.0f, intoTexture ? -1.0f : 1.0f, 1.0f));
    int boundList = -1;
    for (const Run& run : batch.runs) {
        // Quads only ever go to the newest list, so the runs of one list are neighbours and its
        // matrix and depth test are set once.
        if (run.list != boundList) {
            const List& list = batch.lists[static_cast<size_t>(run.list)];
            const Matrix4 toClip = flip * list.toClip;
            glUniformMatrix4fv(program->Location(Detail::Std::ViewProj), 1, GL_FALSE, &toClip[0][0]);
            if (list.depthTest)
                glEnable(GL_DEPTH_TEST);
            else
                glDisable(GL_DEPTH_TEST);
            boundList = run.list;
        }
        if (run.clip) {
            glEnable(GL_SCISSOR_TEST);
            // The scissor is in pixels and does not pass through `flip`, so it is mirrored here:
            // in a target 100 high, a clip at y 10 with height 20 moves to 70.
            const int y = intoTexture ? height - run.clip->y - run.clip->height : run.clip->y;
            // GL refuses a negative size and would keep the previous rectangle; 0 draws nothing
            // instead.
            glScissor(run.clip->x, y, std::max(run.clip->width, 0), std::max(run.clip->height, 0));
        } else {
            glDisable(GL_SCISSOR_TEST);
        }
        glBindTexture(GL_TEXTURE_2D, run.texture ? run.texture : Detail::Pipeline::WhiteTexture());
        // Six indices of four bytes per quad: a run that starts at quad 3 starts at index 18, byte
        // 72.
        glDrawElements(GL_TRIANGLES, run.quadCount * 6, GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(static_cast<size_t>(run.firstQuad) * 6 * sizeof(uint32_t)));
        if (stats) {
            ++stats->drawCalls;
            stats->triangles += run.quadCount * 2;
        }
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

}  // namespace

int InterfaceBatch::AddPass(int order, std::function<void()> pass) {
    const int id = nextPassId++;
    // DrawInterface is looping over `passes`, and adding to it or sorting it now would invalidate
    // that loop.
    if (running) {
        added.push_back({id, order, std::move(pass)});
        return id;
    }
    passes.push_back({id, order, std::move(pass)});
    SortPasses();
    return id;
}

void InterfaceBatch::RemovePass(int id) {
    for (auto& pass : passes) {
        if (pass.id == id) pass.run = nullptr;  // Emptied, not erased: a pass may remove itself while running.
    }
    // A pass added and removed while the passes run is still waiting here, and goes before it ever
    // runs.
    std::erase_if(added, [id](const Pass& pass) { return pass.id == id; });
}

void InterfaceBatch::BeginList(const Matrix4& toClip, bool depthTest) {
    // Canvases on the same screen share one list, so that their runs can join.
    std::vector<List>& lists = active->lists;
    // Only the newest list is compared. Going back to an earlier matrix opens a new list, which
    // keeps the drawing order.
    if (!lists.empty() && lists.back().toClip == toClip && lists.back().depthTest == depthTest) return;
    lists.push_back({toClip, depthTest});
}

void InterfaceBatch::AddQuad(const std::array<InterfaceVertex, 4>& corners, const Texture* texture,
                             const std::optional<ClipRect>& clip) {
    Batch& batch = *active;
    // Quads added before any list is opened are taken as screen pixels, without a depth test.
    if (batch.lists.empty()) {
        const Matrix4 screen = glm::ortho(0.0f, static_cast<float>(Screen::Width()), 0.0f,
                                          static_cast<float>(Screen::Height()), -1.0f, 1.0f);
        batch.lists.push_back({screen, false});
    }
    const int list = static_cast<int>(batch.lists.size()) - 1;
    // The batch keeps only the name, so the texture has to stay alive until the flush.
    const uint32_t id = texture ? texture->NativeId() : 0;
    const int quad = static_cast<int>(batch.vertices.size() / 4);
    batch.vertices.insert(batch.vertices.end(), corners.begin(), corners.end());
    batch.nextQuad.push_back(-1);
    batch.quadBounds.push_back(QuadBounds(corners));
    const Bounds& bounds = batch.quadBounds.back();
    // The quad may join an earlier run of its texture and clip when nothing drawn since covers any of it:
    // quads that do not overlap look the same in either order, and each run is a draw call.
    for (auto run = batch.runs.rbegin(); run != batch.runs.rend() && run->list == list; ++run) {
        // This test comes before the overlap test because a quad may overlap its own run: it goes
        // to the end of the chain and is still drawn last.
        if (run->texture == id && SameClip(run->clip, clip)) {
            batch.nextQuad[static_cast<size_t>(run->lastQuad)] = quad;
            run->lastQuad = quad;
            ++run->quadCount;
            run->bounds.Add(bounds);
            return;
        }
        // A run with another texture or clip lies under this quad and must be drawn before it, so
        // no earlier run will do. After runs A and B, a new A quad clear of B's quads joins A; one
        // touching them starts a third run.
        if (Covers(batch, *run, bounds)) break;
    }
    batch.runs.push_back({list, id, clip, quad, quad, 1, bounds});
}

void InterfaceBatch::RenderInto(RenderTexture& target, Color clear, const std::function<void()>& submit) {
    if (!Gl::HasContext() || target.NativeFramebuffer() == 0) return;
    const Detail::DriverAllocations driver;
    // Static to keep its capacity. The callback must not call RenderInto itself, as the inner call
    // would clear the quads gathered so far.
    static Batch local;
    local.Clear();
    // Put back afterwards, so a pass can render into a texture midway and go on adding to the
    // screen's batch.
    Batch* previous = active;
    active = &local;
    submit();
    active = previous;
    glBindFramebuffer(GL_FRAMEBUFFER, target.NativeFramebuffer());
    glViewport(0, 0, target.Width(), target.Height());
    // glClear obeys the scissor, so a clip left on would keep part of the target uncleared.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(clear.r, clear.g, clear.b, clear.a);
    glClear(GL_COLOR_BUFFER_BIT);
    Flush(local, target.Width(), target.Height(), true, nullptr);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

int InterfaceBatch::LastQuadCount() { return lastQuads; }

namespace Detail {

void DrawInterface(FrameStats& stats) {
    frameBatch.Clear();
    active = &frameBatch;
    running = true;
    for (auto& pass : passes) {
        // An earlier pass in this same loop may have removed this one.
        if (pass.run) pass.run();
    }
    running = false;
    std::erase_if(passes, [](const Pass& pass) { return !pass.run; });
    // These passes first run on the next drawn frame.
    if (!added.empty()) {
        for (auto& pass : added) passes.push_back(std::move(pass));
        added.clear();
        SortPasses();
    }
    lastQuads = static_cast<int>(frameBatch.vertices.size() / 4);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    Flush(frameBatch, Screen::Width(), Screen::Height(), false, &stats);
}

// Needs the context still current, as the names mean nothing without it.
void ReleaseInterface() {
    if (device.vertexArray) glDeleteVertexArrays(1, &device.vertexArray);
    if (device.vertexBuffer) glDeleteBuffers(1, &device.vertexBuffer);
    if (device.indexBuffer) glDeleteBuffers(1, &device.indexBuffer);
    // The sizes must go with the names: a stale `vertexCapacity` would make Flush write into a new
    // buffer that has no storage yet.
    device = {};
}

}  // namespace Detail
}  // namespace Engine
