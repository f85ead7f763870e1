#include "foundation/text/XmlUtils.h"

#include <vector>

#include <pugixml.hpp>

#include "engine/core/Errors.h"
#include "engine/core/Text.h"

namespace KorviEngine::XmlUtils {
namespace {

constexpr const char* kDefaultDeclaration = "xmlns";

/// The attribute that declares the namespace of a qualified name.
std::string DeclarationOf(std::string_view name) {
    const size_t colon = name.find(':');
    return colon == name.npos ? kDefaultDeclaration : "xmlns:" + std::string(name.substr(0, colon));
}

const char* Resolve(Element scope, const std::string& declaration) {
    while (scope && !scope.attribute(declaration.c_str())) scope = scope.parent();
    return scope.attribute(declaration.c_str()).value();
}

/// Declares the namespace only where the element would inherit another. XML cannot take a prefix out of its namespace.
Creator MakeNamed(Element parent, const std::string& name, std::string_view uri) {
    return [parent, name, uri = std::string(uri)](Element workspace) {
        if (name.empty()) return Element();
        Element element = workspace.append_child(name.c_str());
        const std::string declaration = DeclarationOf(name);
        const bool canDeclare = !uri.empty() || declaration == kDefaultDeclaration;
        if (canDeclare && uri != Resolve(parent, declaration)) {
            element.append_attribute(declaration.c_str()) = uri.c_str();
        }
        return element;
    };
}

Finder Named(std::string_view name) {
    return [name](Element element) { return element.name() == name; };
}

}  // namespace

std::string_view NamespaceUri(Element element) { return Resolve(element, DeclarationOf(element.name())); }

Element FindXmlChild(Element parentElem, const Finder& match) {
    return parentElem.find_child(
        [&match](Element child) { return child.type() == pugi::node_element && (!match || match(child)); });
}

Element FindXmlElement(Element parentElem, std::string_view elementPath) {
    if (elementPath.empty()) return {};
    Element element = parentElem;
    for (const std::string& name : Text::SplitAny(elementPath, "/\\")) {
        element = FindXmlChild(element, [&name](Element child) { return Text::EqualsIgnoreCase(child.name(), name); });
    }
    return element;
}

void ForEachXmlChild(Element parentElem, const Setter& action) {
    if (!action) return;
    for (const Element listed : std::vector<Element>(parentElem.begin(), parentElem.end())) {
        // A removed node is freed, so it may be compared but not read.
        if (FindXmlChild(parentElem, [listed](Element child) { return child == listed; })) action(listed);
    }
}

void AddXmlChild(Element parentElem, const Creator& createFunc, const Setter& setAction) {
    pugi::xml_document workspace;
    const Element child = parentElem.append_copy(createFunc(workspace));
    if (!child) throw InvalidOperationError("Failed to create child element");
    if (setAction) setAction(child);
}

void AddXmlChild(Element parentElem, const std::string& childName, const Setter& setAction) {
    AddXmlChild(parentElem, MakeNamed(parentElem, childName, NamespaceUri(parentElem)), setAction);
}

void SetXmlChild(Element parentElem, const Finder& findPred, const Creator& createFunc, const Setter& setAction) {
    const Element child = FindXmlChild(parentElem, findPred);
    if (!child) return AddXmlChild(parentElem, createFunc, setAction);
    if (setAction) setAction(child);
}

void SetXmlChild(Element parentElem, const std::string& childName, const Setter& setAction) {
    SetXmlChild(parentElem, Named(childName), MakeNamed(parentElem, childName, ""), setAction);
}

void RemoveXmlChild(Element parentElem, const Finder& findPred) {
    parentElem.remove_child(FindXmlChild(parentElem, findPred));
}

void RemoveXmlChild(Element parentElem, std::string_view childName) { RemoveXmlChild(parentElem, Named(childName)); }

}  // namespace KorviEngine::XmlUtils
