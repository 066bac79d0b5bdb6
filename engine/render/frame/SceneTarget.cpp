/*
 * Lets a scene be drawn with multisampling without its callers caring where the pixels go. Begin
 * chooses the buffers, CopyDepthTo may take a snapshot midway, and End resolves the samples into
 * the target; the three must come in that order.
 */
#include "engine/render/frame/SceneTarget.h"

#include <GLES3/gl3.h>

#include "engine/render/gl/Device.h"
#include "engine/render/resources/RenderTexture.h"

namespace vantoro {

// The member keeps the count that was asked for, not the capped one. Begin compares against it,
// and would otherwise rebuild the buffers each frame when the driver allows fewer.
SceneTarget::Samples::Samples(PixelSize size, int count) : size(size), count(count) {
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    const auto attach = [&](GlObject& buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer.Name());
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, std::min(count, most), format, size.width,
                                         size.height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Name());
    };
    // Attaching acts on the bound framebuffer, so this comes first.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    attach(color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
}

void SceneTarget::Begin(RenderTexture* newTarget, int count) {
    target = newTarget;
    multisampled = target && count > 1;
    if (!multisampled)
        samples.reset();
    else if (!samples || samples->size != target->Size() || samples->count != count)
        samples = std::make_unique<Samples>(target->Size(), count);
    Bind();
}

void SceneTarget::Bind() {
    Device::Current().DrawInto(target);
    // DrawInto has already set the viewport, which fits because the sample buffers have the
    // target's size.
    if (multisampled) glBindFramebuffer(GL_FRAMEBUFFER, samples->framebuffer.Name());
}

void SceneTarget::CopyTo(RenderTexture& copy, unsigned buffers) {
    const GLuint from = multisampled ? samples->framebuffer.Name() : target->Framebuffer();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, copy.Framebuffer());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
    const auto [width, height] = copy.Size();
    // GL resolves samples only between equal rectangles, and copies depth only with GL_NEAREST.
    glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, buffers, GL_NEAREST);
}

void SceneTarget::CopyDepthTo(RenderTexture& copy) {
    CopyTo(copy, GL_DEPTH_BUFFER_BIT);
    // The copy changed both framebuffer bindings, so drawing could not go on without this.
    Bind();
}

void SceneTarget::End(bool withDepth) {
    if (multisampled) CopyTo(*target, GL_COLOR_BUFFER_BIT | (withDepth ? GL_DEPTH_BUFFER_BIT : 0));
    Device::Current().DrawInto(target);
}

}  // namespace vantoro
