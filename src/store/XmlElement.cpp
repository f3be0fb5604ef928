#include "store/XmlElement.h"

#include <QXmlStreamReader>

#include <algorithm>

namespace {

QString escaped(const QString &text, bool inAttribute)
{
    QString result;
    result.reserve(text.size());
    for (const QChar c : text) {
        if (c == QLatin1Char('&'))
            result += QStringLiteral("&amp;");
        else if (c == QLatin1Char('<'))
            result += QStringLiteral("&lt;");
        else if (c == QLatin1Char('>'))
            result += QStringLiteral("&gt;");
        else if (inAttribute && c == QLatin1Char('"'))
            result += QStringLiteral("&quot;");
        else
            result += c;
    }
    return result;
}

} // namespace

XmlElement::XmlElement(const QString &name, const QString &text)
    : m_name(name)
{
    if (!text.isEmpty())
        m_content.push_back(Node{std::nullopt, text});
}

std::optional<XmlElement> XmlElement::parse(const QString &text)
{
    QXmlStreamReader reader(text);
    std::vector<XmlElement> open;   // the elements being read, innermost last
    std::optional<XmlElement> root;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            if (root)
                return std::nullopt;   // a second root element
            XmlElement element(reader.qualifiedName().toString());
            for (const QXmlStreamAttribute &attribute : reader.attributes())
                element.m_attributes.append({attribute.qualifiedName().toString(), attribute.value().toString()});
            open.push_back(std::move(element));
            break;
        }
        case QXmlStreamReader::EndElement: {
            XmlElement done = std::move(open.back());
            open.pop_back();
            if (open.empty())
                root = std::move(done);
            else
                open.back().m_content.push_back(Node{std::move(done), {}});
            break;
        }
        case QXmlStreamReader::Characters:
            if (!open.empty())
                open.back().m_content.push_back(Node{std::nullopt, reader.text().toString()});
            break;
        default:
            break;
        }
    }
    if (reader.hasError() || !root)
        return std::nullopt;
    return root;
}

QString XmlElement::stringValue() const
{
    QString text;
    for (const Node &node : m_content)
        text += node.element ? node.element->stringValue() : node.text;
    return text;
}

const XmlElement *XmlElement::child(const QString &name) const
{
    for (const Node &node : m_content) {
        if (node.element && node.element->m_name == name)
            return &*node.element;
    }
    return nullptr;
}

bool XmlElement::replaceChild(const XmlElement &element)
{
    const auto found = std::find_if(m_content.begin(), m_content.end(), [&element](const Node &node) {
        return node.element && node.element->m_name == element.m_name;
    });
    if (found == m_content.end())
        return false;
    found->element = element;
    return true;
}

void XmlElement::addChild(const XmlElement &element)
{
    m_content.push_back(Node{element, {}});
}

QString XmlElement::toXml() const
{
    QString xml = QLatin1Char('<') + m_name;
    for (const auto &[name, value] : m_attributes)
        xml += QLatin1Char(' ') + name + QStringLiteral("=\"") + escaped(value, true) + QLatin1Char('"');
    xml += QLatin1Char('>');
    for (const Node &node : m_content)
        xml += node.element ? node.element->toXml() : escaped(node.text, false);
    return xml + QStringLiteral("</") + m_name + QLatin1Char('>');
}
