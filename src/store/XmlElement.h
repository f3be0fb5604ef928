// XmlElement: a small XML element tree, read from text and written back compactly.
#pragma once

#include <QList>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

// Written back without declaration, indentation or line breaks; an element
// without content as an open and a close tag ("<PName></PName>"). Names are
// qualified names as written ("p:Name"), and namespace declarations are kept
// as attributes of their element, so a file of namespaces reads again.
class XmlElement
{
public:
    // No settings document needs more levels than this; a deeper one is refused
    // as malformed, which also keeps the tree's recursive copy, writing and
    // destruction shallow.
    static constexpr int maximumDepth = 16;

    explicit XmlElement(const QString &name, const QString &text = {});

    // The text's one root element; none when the text is not one well-formed
    // element or is nested deeper than maximumDepth.
    static std::optional<XmlElement> parse(const QString &text);

    // The characters of the text that XML 1.0 cannot hold (control characters
    // other than tab, line feed and carriage return; U+FFFE, U+FFFF; halves of
    // a surrogate pair standing alone), in order. toXml leaves them out.
    static QList<char32_t> unwritableCharacters(const QString &text);

    QString name() const { return m_name; }

    // All the text inside the element, that of nested elements included.
    QString stringValue() const;

    // The first direct child element of that name (names compare exactly).
    const XmlElement *child(const QString &name) const;

    // Replaces the first direct child element of the element's name, in its place;
    // false (and no change) when there is none.
    bool replaceChild(const XmlElement &element);
    void addChild(const XmlElement &element);

    QString toXml() const;

private:
    struct Node; // a child element or a text between elements

    QString m_name;
    QList<std::pair<QString, QString>> m_attributes;
    std::vector<Node> m_content;
};

struct XmlElement::Node {
    std::optional<XmlElement> element; // absent: a text node
    QString text;
};
