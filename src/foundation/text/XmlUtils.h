#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace pugi {
class xml_node;
}

/// Edits the child elements of a pugixml node; text, comments and the like are passed over. An empty node is null.
namespace KorviEngine::XmlUtils {

using Element = pugi::xml_node;
/// An empty one matches any element.
using Finder = std::function<bool(Element)>;
/// Makes an element under `workspace`, from where it is copied to its parent.
using Creator = std::function<Element(Element workspace)>;
using Setter = std::function<void(Element)>;

/// By the xmlns declarations in scope; empty for an element in no namespace.
std::string_view NamespaceUri(Element element);

Element FindXmlChild(Element parentElem, const Finder& match);
/// Follows names that are separated by slashes or backslashes, in any letter case.
Element FindXmlElement(Element parentElem, std::string_view elementPath);
/// Visits the children that were there at the start, unless `action` has removed them since.
void ForEachXmlChild(Element parentElem, const Setter& action);

/// Raises InvalidOperationError when the creator gives nothing.
void AddXmlChild(Element parentElem, const Creator& createFunc, const Setter& setAction = nullptr);
/// The child shares its parent's namespace.
void AddXmlChild(Element parentElem, const std::string& childName, const Setter& setAction = nullptr);

/// Applies the setter to the first match, or to a new child when there is none.
void SetXmlChild(Element parentElem, const Finder& findPred, const Creator& createFunc, const Setter& setAction);
/// A new child is in no namespace.
void SetXmlChild(Element parentElem, const std::string& childName, const Setter& setAction);

/// Removes the first match only.
void RemoveXmlChild(Element parentElem, const Finder& findPred);
void RemoveXmlChild(Element parentElem, std::string_view childName);

}  // namespace KorviEngine::XmlUtils
