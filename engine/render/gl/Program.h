#pragma once

#include <string>
#include <vector>

#include "engine/math/Vec.h"
#include "engine/render/resources/GlObject.h"

namespace vantoro {

class ShaderValues;

/// One compiled and linked variant of a shader.
class Program {
public:
    /// A vertex input that is fed from each renderer's value block.
    struct BlockInput {
        int id;
        unsigned location;
    };

    /// Throws FatalError, naming the shader, when it does not compile or link.
    Program(const std::string& name, const std::string& source);

    bool Usable() const { return program.Made(); }
    /// Makes it current, with its uniforms taken from `values` or else from the global values.
    void Use(const ShaderValues& values);
    bool HasUniform(int id) const;
    const std::vector<BlockInput>& BlockInputs() const { return blockInputs; }
    /// True only the first time it is asked about this state.
    bool FirstUseIn(unsigned state);

private:
    struct Uniform {
        int id, location;
        unsigned type;
        int unit = 0;  // Samplers only.
        Vec4 sent;
    };

    void Attach(const std::string& name, unsigned stage, const std::string& source);
    void ShedSource();
    void FindUniforms();
    void FindBlockInputs();
    static void SendVector(Uniform& uniform, Vec4 value);

    GlObject program{GlObject::Kind::Program};
    std::vector<Uniform> uniforms;
    std::vector<BlockInput> blockInputs;
    std::vector<unsigned> statesUsed;
};

}  // namespace vantoro
