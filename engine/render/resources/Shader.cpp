#include "engine/render/resources/Shader.h"

#include <algorithm>
#include <sstream>

#include "engine/assets/Assets.h"
#include "engine/base/Errors.h"
#include "engine/render/gl/Program.h"
#include "engine/render/gl/Shared.h"
#include "engine/render/resources/ShaderValues.h"

namespace vantoro {

std::shared_ptr<Shader> Shader::Load(const std::string& name) {
    return Shared::Once(Shared::Get().shaders, name, [&] {
        return std::make_shared<Shader>(name, Assets::Read("shaders/" + name + ".glsl"));
    });
}

Shader::Shader(std::string name, const std::string& text) : name(std::move(name)) { Append(text, 0); }
Shader::~Shader() = default;

void Shader::Append(const std::string& text, int depth) {
    constexpr int kDeepestInclude = 8;
    constexpr std::string_view kInclude = "#include \"";
    if (depth > kDeepestInclude) throw FatalError("Shader " + name + " includes itself");
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(kInclude))
            Append(Assets::Read("shaders/" + line.substr(kInclude.size(), line.rfind('"') - kInclude.size())),
                   depth + 1);
        else if (line.starts_with("#pragma"))
            ReadPragma(line);
        else
            source += line + '\n';
    }
}

void Shader::ReadPragma(const std::string& line) {
    std::istringstream words(line);
    std::string word;
    words >> word >> word;
    if (word == "edges")
        edges = true;
    else if (word == "stars")
        stars = true;
    else if (word == "screen")
        screen = true;
    else if (word == "keywords")
        while (words >> word) keywords.push_back({word, PropertyId(word)});
    else if (word == "overrides")
        overrides.push_back({BitOfNext(words), BitOfNext(words)});
    else
        throw FatalError("Shader " + name + " has an unknown line: " + line);
}

// A keyword's bit is its place in order of declaration: the third gives 1 << 2 = 4. An override is
// looked up as it is read, so its keywords must be declared above it.
unsigned Shader::BitOfNext(std::istream& words) const {
    std::string word;
    words >> word;
    const auto found = std::ranges::find(keywords, word, &Keyword::name);
    if (found == keywords.end()) throw FatalError("Shader " + name + " has no keyword " + word);
    return 1u << (found - keywords.begin());
}

Program& Shader::Variant(const ShaderValues& values, int pass) {
    unsigned bits = 0;
    // Either source can switch a keyword on, so switching it off in values does not hide a global
    // one that is on.
    for (std::size_t i = 0; i < keywords.size(); ++i)
        if (values.HasKeyword(keywords[i].id) || GlobalValues().HasKeyword(keywords[i].id)) bits |= 1u << i;
    // With A as bit 1 and B as bit 2, a mask of 3 under "overrides A B" becomes 1. They apply in
    // order, so a keyword already cleared overrides nothing further.
    for (const auto [winner, loser] : overrides)
        if (bits & winner) bits &= ~loser;
    // A program that is no longer usable is passed over, and compiled anew below.
    for (const Compiled& variant : variants)
        if (variant.keywordBits == bits && variant.pass == pass && variant.program->Usable())
            return *variant.program;

    std::string defines = "#define PASS " + std::to_string(pass) + '\n';
    if (pass == kEdgePass) defines += "#define EDGE_PASS\n";
    if (pass == kStarPass) defines += "#define STAR_PASS\n";
    for (std::size_t i = 0; i < keywords.size(); ++i)
        if (bits >> i & 1) defines += "#define " + keywords[i].name + '\n';
    variants.push_back({bits, pass, std::make_unique<Program>(name, defines + source)});
    // The vector may grow later, but the program stays where it is, as the vector holds only a
    // pointer to it.
    return *variants.back().program;
}

}  // namespace vantoro
