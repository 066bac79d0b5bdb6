#pragma once

#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace vantoro {

class Program;
class ShaderValues;

/// The source of a vertex and a fragment stage, compiled for each pass and set of keywords when first
/// drawn with. docs/rendering.md describes the file. One that fails to compile is a FatalError naming it.
class Shader {
public:
    /// The one shared instance of shaders/NAME.glsl.
    static std::shared_ptr<Shader> Load(const std::string& name);
    Shader(std::string name, const std::string& text);
    ~Shader();

    /// Passes that the renderer asks of a shader that declares them with `#pragma edges` or `#pragma stars`.
    static constexpr int kEdgePass = 100, kStarPass = 101;
    bool HasEdgePass() const { return edges; }
    bool HasStarPass() const { return stars; }
    /// `#pragma screen`: it covers the screen or the sky, and is not for meshes.
    bool IsForScreen() const { return screen; }

    const std::string& Name() const { return name; }
    /// For the renderer: the program for the keywords that are on in `values` or globally.
    Program& Variant(const ShaderValues& values, int pass);

private:
    struct Keyword {
        std::string name;
        int id;
    };
    /// `#pragma overrides A B`: with A on, B counts as off, which spares compiling the same program twice.
    struct Override {
        unsigned winner, loser;
    };
    struct Compiled {
        unsigned keywordBits;
        int pass;
        std::unique_ptr<Program> program;
    };

    void Append(const std::string& text, int depth);
    void ReadPragma(const std::string& line);
    unsigned BitOfNext(std::istream& words) const;

    std::string name, source;
    std::vector<Keyword> keywords;
    std::vector<Override> overrides;
    std::vector<Compiled> variants;
    bool edges = false, stars = false, screen = false;
};

}  // namespace vantoro
