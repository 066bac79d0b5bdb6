/*
 * Parses XML text strictly and offers the look-ups its readers need. One depth-first walk,
 * VisitBelow, serves the checks in Parse, the search by name and the joining of text. Parse walks
 * the whole tree before returning it, so later walks from any of its nodes stay within the depth
 * limit.
 */
#include "core/text/Xml.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/base/Text.h"

namespace vantoro::Xml {
namespace {

constexpr int kDeepestNesting = 16;

template <class Visit>
void VisitBelow(pugi::xml_node parent, const Visit& visit, int depth = 0) {
    // Each node makes this call for itself, text nodes too. Counted from the document, the root's
    // call has depth 1, and a node 16 levels down is the deepest that passes.
    if (depth > kDeepestNesting) throw std::runtime_error("elements are nested too deeply");
    for (pugi::xml_node child : parent.children()) {
        visit(child);
        VisitBelow(child, visit, depth + 1);
    }
}

void CheckSingleRoot(const pugi::xml_document& document) {
    // parse_default drops comments, declarations and doctypes, so they do not count as roots.
    if (document.first_child() != document.last_child()) throw std::runtime_error("more than one root");
}

// A character reference can stand for what is no character, such as half a surrogate pair.
void CheckCharacters(pugi::xml_node node) {
    if (!Text::IsValid(node.value())) throw std::runtime_error("the text is not UTF-8");
}

}  // namespace

pugi::xml_document Parse(std::string_view text) {
    pugi::xml_document document;
    // parse_ws_pcdata keeps text that is only whitespace, such as a space between two elements,
    // which TextOf would otherwise lose.
    const pugi::xml_parse_result result = document.load_buffer(
        text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata, pugi::encoding_utf8);
    if (!result) throw std::runtime_error(fmt::format("{} at byte {}", result.description(), result.offset));
    CheckSingleRoot(document);
    VisitBelow(document, CheckCharacters);
    return document;
}

pugi::xml_node Child(pugi::xml_node parent, const char* name) {
    const pugi::xml_node child = parent.child(name);
    if (!child) throw std::runtime_error(fmt::format("the element \"{}\" is missing", name));
    return child;
}

std::vector<pugi::xml_node> Below(pugi::xml_node parent, std::string_view name) {
    std::vector<pugi::xml_node> found;
    VisitBelow(parent, [&](pugi::xml_node node) {
        if (node.name() == name) found.push_back(node);
    });
    return found;
}

std::string TextOf(pugi::xml_node element) {
    std::string text;
    VisitBelow(element, [&](pugi::xml_node node) { text += node.value(); });
    return text;
}

}  // namespace vantoro::Xml
