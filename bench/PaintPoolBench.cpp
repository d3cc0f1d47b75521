// What Qt's pool of painting threads buys the game. Nearly all its painting
// that reaches the pool is the record box's scroll bar, whose gradients Qt
// splits among the pool's threads once they are 96 rows or more. Timed
// here: that scroll bar's paint at the normal window's height and at a 4K
// screen's, with the pool at Qt's default size (one thread per core) and
// at one thread.
#include <QCoreApplication>
#include <QImage>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QThread>
#include <QThreadPool>
#include <benchmark/benchmark.h>

namespace {

// Arguments: the pool's threads (0: Qt's default), the record box's height.
void BM_RecordScrollBarPaint(benchmark::State& state)
{
    QThreadPool& pool = *QThreadPool::globalInstance();
    const int before = pool.maxThreadCount();
    pool.setMaxThreadCount(state.range(0) > 0 ? int(state.range(0)) : QThread::idealThreadCount());

    QPlainTextEdit record;
    record.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    record.resize(153, int(state.range(1)));
    for (int move = 1; move <= 31; ++move)
        record.appendPlainText(QStringLiteral("%1: 4-2 → 4-4").arg(move));
    record.show();
    QCoreApplication::processEvents();
    QScrollBar& bar = *record.verticalScrollBar();
    QImage target(bar.size(), QImage::Format_ARGB32_Premultiplied);
    target.fill(Qt::white);
    state.counters["rows"] = bar.height();
    for (auto _ : state) {
        QPainter painter(&target);
        bar.render(&painter);
        painter.end();
        benchmark::ClobberMemory();
    }
    pool.setMaxThreadCount(before);
}
BENCHMARK(BM_RecordScrollBarPaint)
    ->ArgNames({"threads", "height"})
    ->Args({0, 535})
    ->Args({1, 535})
    ->Args({0, 2100})
    ->Args({1, 2100})
    ->Unit(benchmark::kMicrosecond);

} // namespace
