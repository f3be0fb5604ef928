#include "store/XmlElement.h"

#include <QXmlStreamReader>

#include <algorithm>

namespace {

bool isXmlCharacter(char16_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD);
}

// Calls `take` with each character of the text (a surrogate pair as one) and
// whether XML 1.0 can hold it.
template <typename Take> void scanCharacters(const QString &text, Take take)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            take(QStringView(text).mid(i, 2), true);
            ++i;
            continue;
        }
        take(QStringView(text).mid(i, 1), !c.isSurrogate() && isXmlCharacter(c.unicode()));
    }
}

QString escaped(const QString &text, bool inAttribute)
{
    QString writable;
    writable.reserve(text.size());
    scanCharacters(text, [&writable](QStringView character, bool allowed) {
        if (allowed)
            writable += character;
    });
    QString result;
    result.reserve(writable.size());
    for (const QChar c : writable) {
        if (c == QLatin1Char('&'))
            result += QStringLiteral("&amp;");
        else if (c == QLatin1Char('<'))
            result += QStringLiteral("&lt;");
        else if (c == QLatin1Char('>'))
            result += QStringLiteral("&gt;");
        else if (inAttribute && c == QLatin1Char('"'))
            result += QStringLiteral("&quot;");
        else if (c == QLatin1Char('\r') || (inAttribute && (c == QLatin1Char('\t') || c == QLatin1Char('\n'))))
            // A reader turns a raw carriage return into a line feed, and in an
            // attribute a tab or line break into a blank; a reference keeps them.
            result += QStringLiteral("&#%1;").arg(int(c.unicode()));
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
    std::vector<XmlElement> open; // the elements being read, innermost last
    std::optional<XmlElement> root;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            if (root || open.size() >= size_t(maximumDepth))
                return std::nullopt; // a second root element, or nested too deep
            XmlElement element(reader.qualifiedName().toString());
            // The reader gives namespace declarations apart from the attributes;
            // they are kept among them, so that a prefixed name still reads once written back.
            for (const QXmlStreamNamespaceDeclaration &declaration : reader.namespaceDeclarations()) {
                const QString prefix = declaration.prefix().toString();
                element.m_attributes.append(
                    {prefix.isEmpty() ? QStringLiteral("xmlns") : QStringLiteral("xmlns:") + prefix,
                     declaration.namespaceUri().toString()});
            }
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

QList<char32_t> XmlElement::unwritableCharacters(const QString &text)
{
    QList<char32_t> found;
    scanCharacters(text, [&found](QStringView character, bool allowed) {
        if (!allowed)
            found.append(char32_t(character.front().unicode()));
    });
    return found;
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
