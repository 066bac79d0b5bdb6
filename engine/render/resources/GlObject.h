#pragma once

namespace vantoro {

/// Owns one GL object, made when first asked for. It may outlive its context: it then counts as not made.
class GlObject {
public:
    enum class Kind { Buffer, Texture, Framebuffer, Renderbuffer, VertexArray, Program };

    explicit GlObject(Kind kind) : kind(kind) {}
    GlObject(const GlObject&) = delete;
    ~GlObject();

    bool Made() const;
    unsigned Name();
    void Swap(GlObject& other);
    /// Called when the context goes.
    static void ForgetAll();

private:
    Kind kind;
    unsigned name = 0, context = 0;
};

}  // namespace vantoro
