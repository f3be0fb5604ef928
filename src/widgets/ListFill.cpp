#include "widgets/ListFill.h"

#include <QElapsedTimer>
#include <QTimer>

namespace {

// Long enough to read thousands of rows, short enough that typing and
// scrolling go on while a list fills.
constexpr qint64 turnMilliseconds = 40;

} // namespace

void ListFill::start(std::unique_ptr<SQLiteReader> reader, Chunk chunk)
{
    stop();
    m_reader = std::move(reader);
    m_chunk = std::move(chunk);
    readTurn();
}

void ListFill::stop()
{
    ++m_fill;
    m_reader.reset();
    m_chunk = {};
}

void ListFill::readTurn()
{
    QElapsedTimer turn;
    turn.start();
    const quint64 fill = m_fill;
    try {
        do {
            m_chunk(m_reader->next(chunkRows));
            // What the rows were handed to may have started another fill.
            if (fill != m_fill)
                return;
        } while (!m_reader->atEnd() && !turn.hasExpired(turnMilliseconds));
    } catch (const SQLiteError &error) {
        stop();
        Q_EMIT failed(error);
        return;
    }
    if (m_reader->atEnd()) {
        stop();
        Q_EMIT finished();
        return;
    }
    QTimer::singleShot(0, this, [this, fill] {
        if (fill == m_fill)
            readTurn();
    });
}
