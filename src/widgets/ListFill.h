// ListFill: reads a long list's rows a turn of the event loop at a time, so that its window keeps answering.
#pragma once

#include "store/SQLiteReader.h"

#include <QObject>

#include <functional>
#include <memory>

// Each turn reads chunks of rows for a few tens of milliseconds and hands
// each chunk on as it is read; the first turn runs in start() itself, so a
// short list is whole when start() returns.
class ListFill : public QObject
{
    Q_OBJECT

public:
    using Chunk = std::function<void(DataTable)>;

    // The rows of one turn come in chunks of this many (the last may be shorter).
    static constexpr int chunkRows = 256;

    using QObject::QObject;

    // Gives up a fill under way and starts reading this one.
    void start(std::unique_ptr<SQLiteReader> reader, Chunk chunk);
    // Gives up the fill under way: no more of its rows come.
    void stop();
    bool running() const { return m_reader != nullptr; }

Q_SIGNALS:
    // The last rows of the fill were handed on.
    void finished();
    // A read failed; the fill is over.
    void failed(const SQLiteError &error);

private:
    void readTurn();

    std::unique_ptr<SQLiteReader> m_reader;
    Chunk m_chunk;
    quint64 m_fill = 0; // counts the fills, so that a turn of a fill given up does nothing
};
