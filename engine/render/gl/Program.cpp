/*
 * Builds a GL program from a single source text, compiled once for each stage, and then lists its
 * active uniforms and block inputs. Use walks that list at each call and looks every value up by
 * property id, first in the given values and then in the global ones. Locations and texture units
 * belong to the program object, so they are gathered only once the final object is settled.
 */
#include "engine/render/gl/Program.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/base/Errors.h"
#include "engine/render/gl/Device.h"
#include "engine/render/resources/ShaderValues.h"
#include "engine/render/resources/Texture.h"

namespace vantoro {
namespace {

// GLSL ES gives fragment shaders no default precision for floats, and neither stage one for shadow
// samplers.
constexpr char kPrecisions[] =
    "precision highp float;\nprecision highp int;\nprecision highp sampler2DShadow;\n";
// Room for 127 characters and the closing null; GL cuts off what is longer.
constexpr int kLongestName = 128;

// Shaders and programs have log readers of the same signature, so the caller passes the one that
// fits `object`. Only the log's first line is kept, or all of it if it has no line break.
[[noreturn]] void Fail(const std::string& name, GLuint object, decltype(glGetShaderInfoLog) readLog) {
    char text[512] = {};
    readLog(object, sizeof text, nullptr, text);
    const std::string log = text;
    throw FatalError("Shader " + name + " failed: " + log.substr(0, log.find('\n')));
}

// A sampler type has to be listed here to be given a texture unit.
bool IsSampler(GLenum type) {
    return type == GL_SAMPLER_2D || type == GL_SAMPLER_2D_SHADOW || type == GL_SAMPLER_CUBE;
}

// Returns null when neither the given values nor the global ones have the property. The member
// pointer lets textures, matrices and vectors share this order of search.
template <class T>
T* Lookup(const ShaderValues& values, T* (ShaderValues::*find)(Property) const, int id) {
    T* own = (values.*find)(id);
    return own ? own : (GlobalValues().*find)(id);
}

}  // namespace

Program::Program(const std::string& name, const std::string& source) {
    // A line "VARYING vec2 uv;" thus becomes an output of the vertex stage and an input of the
    // fragment stage.
    Attach(name, GL_VERTEX_SHADER, "#define VERTEX\n#define VARYING out\n" + source);
    Attach(name, GL_FRAGMENT_SHADER, "#define FRAGMENT\n#define VARYING in\n" + source);
    glLinkProgram(program.Name());
    GLint linked = 0;
    glGetProgramiv(program.Name(), GL_LINK_STATUS, &linked);
    if (!linked) Fail(name, program.Name(), glGetProgramInfoLog);
    // This may put another program object in place, so it has to come before the locations are
    // asked for and the sampler units set.
    ShedSource();
    FindUniforms();
    FindBlockInputs();
    ++Device::Current().statistics.shadersCompiled;
}

void Program::Attach(const std::string& name, unsigned stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    // The version has to be the first line of the text, ahead of the defines that the constructor
    // adds.
    const char* parts[] = {"#version 300 es\n", kPrecisions, source.c_str()};
    glShaderSource(shader, 3, parts, nullptr);
    glCompileShader(shader);
    glAttachShader(program.Name(), shader);
    glDeleteShader(shader);  // It now goes with the program.
    // While it is attached, the shader can still be asked for its status and log. If Fail throws,
    // the destructor of `program` frees both.
    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) Fail(name, shader, glGetShaderInfoLog);
}

/// A driver may keep all it parsed, a megabyte or so, for as long as a program lives. One that is loaded from
/// its own binary has none of that.
void Program::ShedSource() {
    GLint size = 0, linked = 0;
    glGetProgramiv(program.Name(), GL_PROGRAM_BINARY_LENGTH, &size);
    // No binary is to be had, so the linked program stays as it is.
    if (size == 0) return;
    std::vector<char> binary(size);
    GLenum format = 0;
    glGetProgramBinary(program.Name(), size, nullptr, &format, binary.data());
    GlObject lean(GlObject::Kind::Program);
    glProgramBinary(lean.Name(), format, binary.data(), size);
    glGetProgramiv(lean.Name(), GL_LINK_STATUS, &linked);
    // If the driver refuses the binary, the first program stays in use. Otherwise `lean` now holds
    // that one and deletes it on return.
    if (linked) program.Swap(lean);
}

void Program::FindUniforms() {
    GLint count = 0, units = 0, size = 0;
    glGetProgramiv(program.Name(), GL_ACTIVE_UNIFORMS, &count);
    // glUniform1i below acts on the current program.
    glUseProgram(program.Name());
    for (int i = 0; i < count; ++i) {
        char name[kLongestName];
        GLenum type = 0;
        glGetActiveUniform(program.Name(), i, sizeof name, nullptr, &size, &type, name);
        Uniform uniform{PropertyId(name), glGetUniformLocation(program.Name(), name), type};
        // Units count samplers only: for a vector, a sampler, a matrix and a sampler they are 0
        // and 1. They are set once, and Use binds textures to match.
        if (IsSampler(type)) glUniform1i(uniform.location, uniform.unit = units++);
        uniforms.push_back(uniform);
    }
}

void Program::FindBlockInputs() {
    GLint count = 0, size = 0;
    glGetProgramiv(program.Name(), GL_ACTIVE_ATTRIBUTES, &count);
    for (int i = 0; i < count; ++i) {
        char name[kLongestName];
        GLenum type = 0;
        glGetActiveAttrib(program.Name(), i, sizeof name, nullptr, &size, &type, name);
        // The underscore marks an input fed from value blocks; other inputs are passed over.
        if (name[0] != '_') continue;
        blockInputs.push_back(
            {PropertyId(name), static_cast<unsigned>(glGetAttribLocation(program.Name(), name))});
    }
}

void Program::Use(const ShaderValues& values) {
    glUseProgram(program.Name());
    for (Uniform& uniform : uniforms) {
        if (IsSampler(uniform.type)) {
            // The unit is chosen first because binding acts on the active one. Without a texture
            // the unit is cleared, so that none from an earlier draw shows up.
            glActiveTexture(GL_TEXTURE0 + uniform.unit);
            if (Texture* texture = Lookup(values, &ShaderValues::FindTexture, uniform.id))
                texture->Bind();
            else
                glBindTexture(uniform.type == GL_SAMPLER_CUBE ? GL_TEXTURE_CUBE_MAP : GL_TEXTURE_2D, 0);
        } else if (uniform.type == GL_FLOAT_MAT4) {
            const Mat4* matrix = Lookup(values, &ShaderValues::FindMatrix, uniform.id);
            glUniformMatrix4fv(uniform.location, 1, GL_FALSE, (matrix ? *matrix : Mat4{}).Floats());
        } else {
            const Vec4* vector = Lookup(values, &ShaderValues::FindVector, uniform.id);
            SendVector(uniform, vector ? *vector : Vec4{});
        }
    }
}

void Program::SendVector(Uniform& uniform, Vec4 value) {
    // A program keeps its uniform values while others are in use, so an equal one need not be sent
    // again. This holds only as long as vectors are set nowhere else.
    if (uniform.sent == value) return;
    uniform.sent = value;
    switch (uniform.type) {
        case GL_FLOAT: glUniform1f(uniform.location, value.x); break;
        case GL_FLOAT_VEC2: glUniform2f(uniform.location, value.x, value.y); break;
        case GL_FLOAT_VEC3: glUniform3f(uniform.location, value.x, value.y, value.z); break;
        default: glUniform4f(uniform.location, value.x, value.y, value.z, value.w);
    }
}

// Uniforms that the linker dropped as unused do not count.
bool Program::HasUniform(int id) const { return std::ranges::count(uniforms, id, &Uniform::id) > 0; }

bool Program::FirstUseIn(unsigned state) {
    // Asking also records the state: for 3, 3 and 5 the answers are true, false and true.
    if (std::ranges::count(statesUsed, state) > 0) return false;
    statesUsed.push_back(state);
    return true;
}

}  // namespace vantoro
