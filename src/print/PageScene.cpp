#include "print/PageScene.h"

#include <QTextStream>

PageScene::PageScene(QSizeF size)
    : m_root(std::make_unique<PageGroup>())
{
    m_root->frame = QRectF(QPointF(0, 0), size);
}

PageItem *PageScene::find(const QString &identifier) const
{
    return m_root->find(identifier);
}

void PageScene::setHeightKeepingTop(qreal height)
{
    m_root->moveChildren(0, height - m_root->height());
    m_root->frame.setHeight(height);
}

QString PageScene::dump() const
{
    QString text;
    QTextStream out(&text);
    out << "page size " << dumpNumber(width()) << 'x' << dumpNumber(height()) << '\n';
    for (const auto &child : m_root->children())
        child->dump(out, 0);
    out.flush();
    return text;
}
