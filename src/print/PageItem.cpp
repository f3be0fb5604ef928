#include "print/PageItem.h"

#include <QTextStream>

void PageItem::dump(QTextStream &out, int depth) const
{
    out << QString(depth * 2, QLatin1Char(' ')) << kindName() << ' ' << dumpText(identifier);
    if (index >= 0)
        out << " #" << index;
    out << " at " << dumpNumber(left()) << ',' << dumpNumber(bottom()) << " size " << dumpNumber(width()) << 'x'
        << dumpNumber(height());
    if (hidden)
        out << " hidden";
    const QString own = details();
    if (!own.isEmpty())
        out << ' ' << own;
    out << '\n';
    dumpChildren(out, depth + 1);
}

void PageItem::dumpChildren(QTextStream &, int) const
{ }

QString dumpNumber(qreal value)
{
    QString text = QString::number(value, 'f', 2);
    if (text == QLatin1String("-0.00"))
        text = QStringLiteral("0.00");
    return text;
}

QString dumpText(const QString &text)
{
    QString escaped = text;
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    escaped.replace(QLatin1Char('"'), QLatin1String("\\\""));
    escaped.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}
