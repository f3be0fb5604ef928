// SilentRows: the rows of a list or outline that a screen reader would read as nothing.
#pragma once

#include <QModelIndex>

#include <vector>

class QAbstractItemView;

// The rows of the view, its children's too, whose accessible text and shown
// text are both blank; none when the view has no model.
std::vector<QModelIndex> silentRows(const QAbstractItemView &view);
