// PageItem: one item of a page scene (label, box, lines, image or group), placed in points.
#pragma once

#include <QRectF>
#include <QString>

#include <memory>

class QTextStream;

// Coordinates are those of the printed page: points, the origin at the bottom-left
// corner of the parent (the scene or a group), y growing upwards. `frame` holds
// the item's bottom-left corner as its x and y and the item's width and height;
// use the edge functions below rather than QRectF's top() and bottom().
class PageItem
{
public:
    enum class Kind { Label, Box, Lines, Image, Group };

    virtual ~PageItem() = default;
    PageItem &operator=(const PageItem &) = delete;

    // A copy of the item; a group's holds copies of its children.
    virtual std::unique_ptr<PageItem> clone() const = 0;

    Kind kind() const { return m_kind; }

    QString identifier;  // found by PageScene::find; may be empty
    int index = -1;      // the item's place in the list it was made for (-1: none)
    QRectF frame;        // origin = bottom-left corner, in the parent's coordinates
    bool hidden = false; // a hidden item is kept and dumped, but neither drawn nor hit

    qreal left() const { return frame.x(); }
    qreal right() const { return frame.x() + frame.width(); }
    qreal bottom() const { return frame.y(); }
    qreal top() const { return frame.y() + frame.height(); }
    qreal width() const { return frame.width(); }
    qreal height() const { return frame.height(); }
    void setOrigin(qreal x, qreal y) { frame.moveTo(x, y); }
    void setSize(qreal width, qreal height) { frame.setSize({width, height}); }

    // Where the item draws, in its parent's coordinates (origin bottom-left):
    // its frame, and more for a kind that may draw outside it.
    virtual QRectF drawnBounds() const { return frame; }

    // One line of the scene dump: kind, identifier, index, frame, then the kind's
    // own details; a group then dumps its children one level deeper.
    void dump(QTextStream &out, int depth) const;

protected:
    explicit PageItem(Kind kind)
        : m_kind(kind)
    { }
    // For the kinds' copies (clone); a bare PageItem is never copied, as that would lose the kind's fields.
    PageItem(const PageItem &) = default;
    virtual QString kindName() const = 0;
    virtual QString details() const = 0;
    virtual void dumpChildren(QTextStream &out, int depth) const;

private:
    Kind m_kind;
};

// Numbers of the dump: two decimals, so goldens do not move with noise.
QString dumpNumber(qreal value);
// A text of the dump: in double quotes, with \" \\ and \n escaped.
QString dumpText(const QString &text);
