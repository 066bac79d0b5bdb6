/*
 * Makes GL objects on demand and deletes them with their owner. Each one remembers the number of
 * the context it was made in, and ForgetAll moves that number on, so that all objects made before
 * count as not made without being visited.
 */
#include "engine/render/resources/GlObject.h"

#include <GLES3/gl3.h>

#include <utility>

namespace vantoro {
namespace {
// Starts above the 0 of a new GlObject, which therefore counts as not made.
unsigned currentContext = 1;
}

GlObject::~GlObject() {
    // A name from a lost context may by now belong to another object, so it must not be deleted.
    if (!Made()) return;
    switch (kind) {
        case Kind::Buffer: glDeleteBuffers(1, &name); break;
        case Kind::Texture: glDeleteTextures(1, &name); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &name); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &name); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &name); break;
        case Kind::Program: glDeleteProgram(name); break;
    }
}

bool GlObject::Made() const { return context == currentContext; }

unsigned GlObject::Name() {
    if (Made()) return name;
    switch (kind) {
        case Kind::Buffer: glGenBuffers(1, &name); break;
        case Kind::Texture: glGenTextures(1, &name); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &name); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &name); break;
        case Kind::VertexArray: glGenVertexArrays(1, &name); break;
        case Kind::Program: name = glCreateProgram(); break;
    }
    // An object from context 1 that is asked for in context 2 gets a new name here, but its
    // content has to be supplied again.
    context = currentContext;
    return name;
}

// Touches no GL state; each name goes on with its kind and context, so that it is later deleted
// rightly.
void GlObject::Swap(GlObject& other) {
    std::swap(kind, other.kind);
    std::swap(name, other.name);
    std::swap(context, other.context);
}

void GlObject::ForgetAll() { ++currentContext; }

}  // namespace vantoro
