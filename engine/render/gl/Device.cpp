/*
 * Wraps the GL state and calls that the scene drawing shares. Use selects a shader variant and its
 * render state, and the Draw calls after it rely on that variant to know which values each
 * instance carries, so Use has to come first. TakeOver and HandOver mark the borders with code
 * that handles GL by itself. Rehearse goes through the same Use and Draw, to have the driver
 * compile early.
 */
#include "engine/render/gl/Device.h"

#include <GLES3/gl3.h>

#include <cstddef>

#include "engine/render/gl/Program.h"
#include "engine/render/resources/Mesh.h"
#include "engine/render/resources/RenderTexture.h"
#include "engine/render/resources/Shader.h"

namespace vantoro {
namespace {

// Set by the constructor and cleared by the destructor, so Current() may be called only while a
// Device lives.
Device* current = nullptr;

template <class T>
T StateOr(const Material& material, int id, T fallback) {
    // Settings are stored as vectors, so an enum or a bool is read from x by way of int, and a
    // material that lacks the setting gets the fallback.
    const Vec4* value = material.FindVector(id);
    return value ? static_cast<T>(static_cast<int>(value->x)) : fallback;
}

GLenum ToGl(BlendFactor factor) {
    switch (factor) {
        case BlendFactor::Zero: return GL_ZERO;
        case BlendFactor::SourceAlpha: return GL_SRC_ALPHA;
        case BlendFactor::OneMinusSourceColor: return GL_ONE_MINUS_SRC_COLOR;
        case BlendFactor::OneMinusSourceAlpha: return GL_ONE_MINUS_SRC_ALPHA;
        default: return GL_ONE;
    }
}

void Switch(GLenum feature, bool on) { on ? glEnable(feature) : glDisable(feature); }

struct RenderState {
    BlendFactor source, destination;
    DepthTest test;
    bool writesDepth;
    Culling culling;

    static RenderState Of(const Material& material, int pass) {
        using enum BlendFactor;
        // Edges and stars ignore the material's own settings: they blend with premultiplied alpha,
        // respect depth without writing it, and show from both sides.
        if (pass == Shader::kEdgePass || pass == Shader::kStarPass)
            return {One, OneMinusSourceAlpha, DepthTest::LessOrEqual, false, Culling::Off};
        static const int kSource = PropertyId("_BlendSrc"), kDestination = PropertyId("_BlendDst"),
                         kTest = PropertyId("_ZTest"), kWrite = PropertyId("_ZWrite"),
                         kCulling = PropertyId("_Culling");
        return {StateOr(material, kSource, One), StateOr(material, kDestination, Zero),
                StateOr(material, kTest, DepthTest::LessOrEqual), StateOr(material, kWrite, true),
                StateOr(material, kCulling, Culling::Back)};
    }

    // Packs four bits each for source, destination and test, with the depth write at bit 12.
    // Rehearse puts the kind of target from bit 16 up. Culling is not part of the key.
    unsigned Key() const {
        return static_cast<unsigned>(source) | static_cast<unsigned>(destination) << 4 |
               static_cast<unsigned>(test) << 8 | static_cast<unsigned>(writesDepth) << 12;
    }

    void Apply() const {
        // One and Zero simply replace what is there, so blending can stay off.
        Switch(GL_BLEND, source != BlendFactor::One || destination != BlendFactor::Zero);
        // Alpha gathers coverage, which image effects read.
        glBlendFuncSeparate(ToGl(source), ToGl(destination), GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        // Stays on even for Always, because GL writes no depth while the test is disabled.
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(test == DepthTest::Always ? GL_ALWAYS : GL_LEQUAL);
        glDepthMask(writesDepth);
        Switch(GL_CULL_FACE, culling == Culling::Back);
    }
};

// The offset counts bytes into the buffer bound to GL_ARRAY_BUFFER, which must therefore be bound
// first. A divisor of 1 moves the input on once an instance rather than once a vertex.
void PointInstanceInput(GLuint location, int size, int stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
    glVertexAttribDivisor(location, 1);
}

/// A tetrahedron so small that it covers no pixel, and yet has faces and creases to draw.
MeshData Speck() {
    constexpr float kSide = 0.001f;
    return {.vertices = {{}, kRight * kSide, kUp * kSide, kForward * kSide},
            .subMeshes = {{0, 2, 1, 0, 3, 2, 0, 1, 3, 1, 2, 3}}};
}

}  // namespace

// Needs a live GL context, as it asks for the renderer's name.
Device::Device() : speck(Mesh::Create(Speck())) {
    current = this;
    software =
        std::string_view(reinterpret_cast<const char*>(glGetString(GL_RENDERER))).starts_with("llvmpipe");
}
Device::~Device() { current = nullptr; }
Device& Device::Current() { return *current; }

// Restores what the drawing code here takes for granted. Blend factors, the depth test and culling
// are absent because RenderState::Apply sets them at each Use.
void Device::TakeOver() {
    glBindVertexArray(meshInputs.Name());
    for (const GLenum feature : {GL_SCISSOR_TEST, GL_STENCIL_TEST, GL_DITHER}) glDisable(feature);
    glBlendEquation(GL_FUNC_ADD);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
}

void Device::HandOver() {
    for (const GLenum feature : {GL_DEPTH_TEST, GL_CULL_FACE, GL_SCISSOR_TEST}) glDisable(feature);
    // With the vertex array unbound, foreign code cannot change the inputs recorded in meshInputs.
    glBindVertexArray(0);
    glActiveTexture(GL_TEXTURE0);
}

void Device::DrawInto(RenderTexture* target) {
    const PixelSize size = target ? target->Size() : Display::NativeSize();
    glBindFramebuffer(GL_FRAMEBUFFER, target ? target->Framebuffer() : 0);
    glViewport(0, 0, size.width, size.height);
}

// Scales the colour to the destination's size. Both framebuffer bindings are changed, so DrawInto
// is needed before drawing goes on.
void Device::Resample(RenderTexture* source, RenderTexture& destination) {
    const PixelSize from = source ? source->Size() : Display::NativeSize(), to = destination.Size();
    const GLuint read = source ? source->Framebuffer() : 0;
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, destination.Framebuffer());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, read);
    glBlitFramebuffer(0, 0, from.width, from.height, 0, 0, to.width, to.height, GL_COLOR_BUFFER_BIT,
                      GL_LINEAR);
}

void Device::BeginShading() {
    // A software renderer shades on the processor's threads, and flushing lets it start on the
    // pixels while the next vertices are prepared. Elsewhere this does nothing.
    if (software) glFlush();
}

void Device::ClearDepth() {
    // glClear obeys the depth mask, and the last material may have left it off.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void Device::ClearColor(Color color) {
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Device::Use(const Material& material, int pass) {
    program = &material.shader->Variant(material, pass);
    program->Use(material);
    RenderState::Of(material, pass).Apply();
}

void Device::SendInstances(std::span<const Placement> placements) {
    const auto& inputs = program->BlockInputs();
    const std::size_t inputCount = std::min<std::size_t>(inputs.size(), ValueBlock::kCapacity);
    constexpr std::size_t kLargestUsualBatch = 512;
    instances.clear();
    instances.reserve(kLargestUsualBatch);
    for (const auto& [matrix, block] : placements) {
        const auto& [x, y, z, w] = matrix->columns;
        // Sends the matrix as three rows. The fourth is 0, 0, 0, 1 for a placement, so it need not
        // be sent.
        Instance instance{{{x.x, y.x, z.x, w.x}, {x.y, y.y, z.y, w.y}, {x.z, y.z, z.z, w.z}}};
        // Without a block the values keep their defaults. Inputs past the block's capacity are
        // left out, as an Instance has no room for them.
        for (std::size_t i = 0; block && i < inputCount; ++i)
            instance.values[i] = block->GetFloat(inputs[i].id);
        instances.push_back(instance);
    }
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer.Name());
    // Fresh storage for each draw spares the driver from waiting until earlier draws have finished
    // with the old contents.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(Instance)),
                 instances.data(), GL_STREAM_DRAW);
    // The three rows take the locations right after the mesh's own inputs.
    for (GLuint row = 0; row < 3; ++row)
        PointInstanceInput(MeshBuffers::kInputCount + row, 4, sizeof(Instance), row * sizeof(Vec4));
    for (std::size_t i = 0; i < inputCount; ++i)
        PointInstanceInput(inputs[i].location, 1, sizeof(Instance),
                           offsetof(Instance, values) + i * sizeof(float));
}

void Device::Draw(Mesh& mesh, MeshPart part, std::span<const Placement> placements, bool mirrored) {
    const int count = static_cast<int>(placements.size());
    SendInstances(placements);
    // Clockwise faces are the front ones. A mirroring matrix reverses the winding, so without the
    // switch culling would remove the outer faces.
    glFrontFace(mirrored ? GL_CCW : GL_CW);
    statistics.triangles += mesh.Buffers().Draw(part, count) * count;
    statistics.instances += count;
    ++statistics.drawCalls;
}

void Device::Draw(Mesh& mesh, MeshPart part) {
    static constexpr Mat4 kIdentity;
    const Placement once[] = {{&kIdentity, nullptr}};
    Draw(mesh, part, once);
}

void Device::Cover() {
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    // No vertex inputs are bound, so the shader has to place the three corners from the vertex
    // number alone. The mesh inputs are bound again afterwards, since the instance inputs are
    // recorded in them.
    glBindVertexArray(noInputs.Name());
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(meshInputs.Name());
    ++statistics.drawCalls;
}

bool Device::Rehearse(const Material& material, int pass, unsigned targetKind) {
    const unsigned state = RenderState::Of(material, pass).Key() | targetKind << 16;
    // False tells the caller that nothing was compiled, so it can go on to another material in the
    // same frame.
    if (!material.shader->Variant(material, pass).FirstUseIn(state)) return false;
    // Drivers compile for a draw only once something of it reaches the rasteriser.
    auto centred = material;
    // Set on a copy, so the real material is untouched. The default matrix is the identity, which
    // puts the speck at the centre of clip space, where it is not clipped away whatever the camera
    // sees.
    centred.SetMatrix("uViewProjection", {});
    Use(centred, pass);
    Draw(*speck, pass == Shader::kEdgePass ? MeshPart::Edges : MeshPart::All);
    return true;
}

}  // namespace vantoro
