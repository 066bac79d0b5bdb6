/*
 * Gathers quads by kind and draws each kind with one call. Claim comes before Add, and decides
 * whether the quads that wait can go on waiting or must be drawn first. Flush draws the kinds in
 * the order of QuadKind, which puts masks over boxes and boxes over plain quads. Within a kind,
 * quads keep the order they came in.
 */
#include "engine/ui/draw/QuadBatcher.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstddef>

#include "engine/assets/Assets.h"
#include "engine/base/Errors.h"

namespace vantoro {
namespace {

constexpr char kShaderAsset[] = "ui/interface.glsl";
constexpr const char* kKindDefines[] = {"#define PLAIN\n", "#define BOX\n", "#define MASK\n"};

struct Attribute {
    int count;
    GLenum type;
    std::size_t offset;
};
// An index in this table is the location that the shader gives the attribute.
constexpr Attribute kAttributes[] = {
    {2, GL_FLOAT, offsetof(QuadVertex, position)},     {2, GL_FLOAT, offsetof(QuadVertex, local)},
    {4, GL_FLOAT, offsetof(QuadVertex, outline)},      {2, GL_FLOAT, offsetof(QuadVertex, widths)},
    {4, GL_UNSIGNED_BYTE, offsetof(QuadVertex, fill)}, {4, GL_UNSIGNED_BYTE, offsetof(QuadVertex, border)},
    {4, GL_UNSIGNED_BYTE, offsetof(QuadVertex, glow)},
};

void Link(GLuint program, const char* kindDefine) {
    const std::string source = Assets::Read(kShaderAsset);
    char log[400] = "";
    for (const GLenum stage : {GL_VERTEX_SHADER, GL_FRAGMENT_SHADER}) {
        const char* parts[] = {"#version 300 es\n", stage == GL_VERTEX_SHADER ? "#define VERTEX\n" : "",
                               kindDefine, source.c_str()};
        const GLuint shader = glCreateShader(stage);
        glShaderSource(shader, std::size(parts), parts, nullptr);
        glCompileShader(shader);
        // The first log that says something is kept for the error. Linking fails when either stage
        // did not compile, so that one check is enough.
        if (!log[0]) glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        glAttachShader(program, shader);
        // Just marks the shader for deletion: it stays for as long as it is attached.
        glDeleteShader(shader);
    }
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) throw FatalError(std::string("The shader ") + kShaderAsset + " failed: " + log);
}

}  // namespace

void QuadBatcher::Claim(QuadKind kind, const Area& bounds) {
    // Later kinds are drawn on top, so if one has claimed an overlapping area, it must be drawn
    // first. Text over a box joins the batch, while a box over text flushes. Flush clears the
    // claims, so the new one is noted after it.
    const auto batch = batches.begin() + static_cast<int>(kind);
    const auto overlaps = [&](const Area& claim) { return !claim.Within(bounds).Empty(); };
    if (std::any_of(batch + 1, batches.end(),
                    [&](const Batch& above) { return std::ranges::any_of(above.claims, overlaps); }))
        Flush();
    batch->claims.push_back(bounds);
}

void QuadBatcher::Add(QuadKind kind, const std::array<QuadVertex, 4>& corners) {
    for (const int corner : {0, 1, 2, 2, 1, 3})
        batches[static_cast<int>(kind)].vertices.push_back(corners[corner]);
}

void QuadBatcher::Flush() {
    BindBuffer();
    for (std::size_t kind = 0; kind < batches.size(); ++kind) {
        auto& [vertices, claims, program] = batches[kind];
        claims.clear();
        // Ahead of the check for quads, so that the first flush links the programs of kinds not
        // yet in use too.
        if (!program.Made()) Link(program.Name(), kKindDefines[kind]);
        if (vertices.empty()) continue;
        glUseProgram(program.Name());
        glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices) * sizeof(QuadVertex), vertices.data(),
                     GL_STREAM_DRAW);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
        vertices.clear();
    }
}

void QuadBatcher::BindBuffer() {
    const bool made = vertexArray.Made();
    glBindVertexArray(vertexArray.Name());
    glBindBuffer(GL_ARRAY_BUFFER, buffer.Name());
    // The vertex array remembers the layout and its buffer, so once is enough.
    for (GLuint i = 0; !made && i < std::size(kAttributes); ++i) {
        const auto& [count, type, offset] = kAttributes[i];
        glEnableVertexAttribArray(i);
        glVertexAttribPointer(i, count, type, type == GL_UNSIGNED_BYTE, sizeof(QuadVertex),
                              reinterpret_cast<const void*>(offset));
    }
}

}  // namespace vantoro
