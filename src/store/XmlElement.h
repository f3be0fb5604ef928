// XmlElement: a small XML element tree, read from text and written back compactly.
#pragma once

#include <QList>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

// Written back without declaration, indentation or line breaks; an element
// without content as an open and a close tag ("<PName></PName>").
class XmlElement
{
public:
    explicit XmlElement(const QString &name, const QString &text = {});

    // The text's one root element; none when the text is not one well-formed element.
    static std::optional<XmlElement> parse(const QString &text);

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
    struct Node;   // a child element or a text between elements

    QString m_name;
    QList<std::pair<QString, QString>> m_attributes;
    std::vector<Node> m_content;
};

struct XmlElement::Node {
    std::optional<XmlElement> element;   // absent: a text node
    QString text;
};
